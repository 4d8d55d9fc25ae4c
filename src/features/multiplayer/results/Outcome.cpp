#include "features/multiplayer/results/Outcome.h"

#include "contracts/chess/ChessTypes.h"

namespace Quorvex::Multiplayer {
namespace {

using enum GameEndReason;

struct Ending {
    bool isDraw;
    const char* key;
    const char* winnersKey = key;
};

Ending EndingOf(GameEndReason reason) {
    switch (reason) {
    case CHECKMATE: return {false, "resultReasonCheckmate"};
    case TIMER_EXPIRED: return {false, "resultReasonTimeExpired"};
    case RESIGNATION: return {false, "resultReasonResignation", "resultReasonOpponentResigned"};
    case PLAYER_DISCONNECTED: return {false, "resultReasonPlayerDisconnected", "resultReasonOpponentLeft"};
    case DECLINED: return {false, "resultReasonPlayerDeclined"};
    case STALEMATE: return {true, "resultReasonStalemate"};
    case DRAW_BY_INSUFFICIENT_MATERIAL: return {true, "resultReasonDrawInsufficientMaterial"};
    case DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE:
    case DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE: return {true, "resultReasonDrawFiftyMoveRule"};
    case DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE:
    case DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE: return {true, "resultReasonDrawThreefoldRepeatRule"};
    case DRAW_BY_DRAW_OFFERED: return {true, "resultReasonAgreement"};
    default: return {false, "resultsDropPanelUnknownReason"};
    }
}

} // namespace

bool IsDraw(const ResultsVO& results) {
    return EndingOf(results.reason).isDraw;
}

std::int64_t CoinsAtStake(const ResultsVO& results) {
    if (!results.playerWins) return results.betValue;
    return static_cast<std::int64_t>(results.coinsMultiplyer * static_cast<float>(results.betValue));
}

LocalizedText ReasonText(const ResultsVO& results) {
    const Ending ending = EndingOf(results.reason);
    return Tr("MultiplayerTable", results.playerWins ? ending.winnersKey : ending.key);
}

LocalizedText ResultLine(const ResultsVO& results) {
    if (IsDraw(results)) return Tr("MultiplayerTable", "resultsDropPanelDrawn");
    return Tr("DynamicTable", "globalPlayerWon", results.playerWins ? results.playerName : results.opponentName);
}

LocalizedText ReasonLine(const ResultsVO& results) {
    const std::string& loser = results.playerWins ? results.opponentName : results.playerName;
    if (results.reason == RESIGNATION) return Tr("DynamicTable", "globalPlayerResigned", loser);
    if (results.reason == PLAYER_DISCONNECTED) return Tr("DynamicTable", "globalPlayerLeft", loser);
    return ReasonText(results);
}

} // namespace Quorvex::Multiplayer
