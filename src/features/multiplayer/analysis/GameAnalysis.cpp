/*
 * Keeps the moves of one online game with their grades, fed by signals. A move is reported first
 * without a tally, which appends it, and again with one, which grades it; its advantage may be
 * settled later still. Reports for another challenge are dropped.
 */
#include "features/multiplayer/analysis/GameAnalysis.h"

namespace Quorvex::Multiplayer {
namespace {

bool IsSameMove(const AnalysedMove& move, const MoveAnalysis& analysis) {
    return move.analysis.playerMove.MoveToString() == analysis.playerMove.MoveToString();
}

} // namespace

std::optional<float> AnalysedMove::Advantage() const {
    // The largest float stands for an advantage that is not known yet, and becomes an empty result
    // here.
    if (!isGraded || analysis.playerAdvantage == std::numeric_limits<float>::max()) return std::nullopt;
    return analysis.playerAdvantage;
}

void GameAnalysis::PostConstruct() {
    Listen(setupChessboardSignal, &GameAnalysis::OnSetup);
    Listen(moveAnalysiedSignal, &GameAnalysis::OnMoveAnalysed);
    Listen(updateAnalysedMoveAdvantageSignal, &GameAnalysis::OnAdvantageSettled);
    Listen(updateResultDialogSignal, &GameAnalysis::OnResults);
    Listen(updateRVTimerSignal, [this](std::int64_t coolDownEnd, bool videosEnabled) {
        offer.coolDownTime = coolDownEnd;
        // This can only turn the video offer off; OnResults is what turns it on.
        offer.showRV &= videosEnabled;
        termsChanged.Dispatch();
    });
}

int GameAnalysis::GradedCount() const {
    return std::ranges::count_if(moves, &AnalysedMove::isGraded);
}

// Undoing a move dispatches the setup again for the same challenge as well, so the grades
// collected so far survive it.
void GameAnalysis::OnSetup(const SetupChessboardVO& setup) {
    // The board is set up again after a reconnection.
    if (setup.challengeId == challengeId) return;
    challengeId = setup.challengeId;
    moves.clear();
    offer = {};
    isUnlocked = false;
}

void GameAnalysis::OnMoveAnalysed(const std::string& id, const MoveAnalysis& analysis,
                                  const std::optional<MatchAnalysis>& tally) {
    if (id != challengeId) return;
    if (!tally) return moves.push_back({analysis});
    // Takes the earliest ungraded match, so when the same move is played twice the first grade
    // goes to the first of them.
    const auto waiting = std::ranges::find_if(
        moves, [&](const AnalysedMove& move) { return !move.isGraded && IsSameMove(move, analysis); });
    if (waiting != moves.end()) *waiting = {analysis, true};
    offer.matchAnalysis = *tally;
    tallyChanged.Dispatch();
}

void GameAnalysis::OnAdvantageSettled(const std::string& id, const MoveAnalysis& analysis) {
    if (id != challengeId) return;
    const auto unsettled = std::ranges::find_if(moves, [&](const AnalysedMove& move) {
        return move.isGraded && !move.Advantage() && IsSameMove(move, analysis);
    });
    // Replaces the analysis alone, so the move stays graded.
    if (unsettled != moves.end()) unsettled->analysis = analysis;
}

void GameAnalysis::OnResults(const ResultsVO& results, bool) {
    offer.storeItem = results.fullGameAnalysisStoreItem;
    offer.availableForFree = results.freeGameAnalysisAvailable;
    offer.showRV = results.isAnalysisRVEnabled;
    offer.coolDownTime = results.coolDownTimeUTC;
}

} // namespace Quorvex::Multiplayer
