#pragma once

#include "contracts/ads/AdSignals.h"
#include "contracts/chess/AiRecords.h"
#include "contracts/match/GameAnalysisSignals.h"
#include "core/Injector.h"
#include "features/multiplayer/GameRecords.h"
#include "features/multiplayer/GameSignals.h"

namespace Quorvex::Multiplayer {

struct ReviewGameSignal : Signal<> {};         ///< Opens the list of moves, locked or not, if the game had any.
struct FullAnalysisFailedSignal : Signal<> {}; ///< In place of FullAnalysisBoughtSignal: the player may try again.

/// One move of the game, with the engine's verdict once that has come.
struct AnalysedMove {
    MoveAnalysis analysis;
    bool isGraded = false;

    MoveQuality Quality() const { return isGraded ? analysis.moveQuality : MoveQuality::NORMAL; }
    /// Unknown until the following moves have been graded.
    std::optional<float> Advantage() const;
};

/// Collects the analysis of the running or last online game, and knows on what terms the player may see it.
class GameAnalysis : public Owner {
public:
    void PostConstruct();

    int GradedCount() const;
    bool IsComplete() const { return GradedCount() == std::ssize(moves); }

    std::vector<AnalysedMove> moves;
    /// Its `matchAnalysis` is the tally so far.
    BuyGameAnalysisVO offer;
    bool isUnlocked = false;

    Signal<> tallyChanged;
    Signal<> termsChanged;

private:
    void OnSetup(const SetupChessboardVO& setup);
    void OnMoveAnalysed(const std::string& id, const MoveAnalysis& analysis, const std::optional<MatchAnalysis>& tally);
    void OnAdvantageSettled(const std::string& id, const MoveAnalysis& analysis);
    void OnResults(const ResultsVO& results, bool isSpeedChess);

    std::string challengeId;

    Inject<SetupChessboardSignal> setupChessboardSignal;
    Inject<MoveAnalysiedSignal> moveAnalysiedSignal;
    Inject<UpdateAnalysedMoveAdvantageSignal> updateAnalysedMoveAdvantageSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
    Inject<UpdateRVTimerSignal> updateRVTimerSignal;
};

} // namespace Quorvex::Multiplayer
