#pragma once

#include "contracts/chess/AiRecords.h"
#include "contracts/match/GameAnalysisSignals.h"
#include "features/multiplayer/results/VideoButton.h"

namespace Quorvex::Multiplayer {

/// The tally with the buttons that unlock the analysis, in the results and in the purchase dialog. It has a mediator
/// of its own.
class AnalysisOffer : public View {
public:
    using View::View;

    void ShowTally(const MatchAnalysis& tally) const;
    void ShowTerms(const BuyGameAnalysisVO& offer);
    /// The button alone: there is nothing to pay, or nothing to analyse.
    void ShowWithoutTerms();
    void SetBusy(bool busy) const;

    Button buyButton{this, "fullAnalysisButton"};
    VideoButton videoButton{this, "analysisVideoButton"};

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine WobbleFreeTag();
    Routine Twinkle();

    Node freeTag{this, "freeTag"};
    Node sparkle{this, "analysisSparkle"};
};

} // namespace Quorvex::Multiplayer
