/*
 * Puts a game's results into words and numbers. The wording and the draw test are left to
 * GameEndText, and the coins are worked out here.
 */
#include "features/multiplayer/results/Outcome.h"

#include "widgets/board/GameEndText.h"

namespace Quorvex::Multiplayer {
namespace {

GameEndText TextOf(const ResultsVO& results) {
    return {results.reason, results.playerWins, results.playerName, results.opponentName, results.isCalledOff};
}

} // namespace

bool IsDraw(const ResultsVO& results) {
    return TextOf(results).IsDraw();
}

std::int64_t CoinsAtStake(const ResultsVO& results) {
    if (!results.playerWins) return results.betValue;
    // The fraction is cut off: a bet of 25 with a multiplier of 1.5 gives 37.5 and so 37.
    return static_cast<std::int64_t>(results.coinsMultiplyer * static_cast<float>(results.betValue));
}

LocalizedText ReasonText(const ResultsVO& results) {
    return TextOf(results).Reason();
}

LocalizedText ResultLine(const ResultsVO& results) {
    return TextOf(results).ResultLine();
}

LocalizedText ReasonLine(const ResultsVO& results) {
    return TextOf(results).ReasonLine();
}

} // namespace Quorvex::Multiplayer
