#pragma once

#include "contracts/competition/DailyEventSignals.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"
#include "widgets/Particles.h"

namespace Quorvex {

/// The sum of the first rungs of a ladder. The whole ladder comes with the winner's glow.
DailyEventRewardData TotalOf(const std::vector<DailyEventRewardData>& ladder, int rungs);

/// The ladder of today's challenge, with the streak on it and what the player can do next.
class DailyChallengeWinStreakDlgView : public DialogView {
public:
    void UpdateView(const DailyEventRewardsVO& event);
    Routine Open();
    /// The bar will grow from here when the player is back with another win.
    void RememberProgress() { ratioBeforeMatch = progressRatio; }
    void EnableButtons(bool enable) const { actionButtons.SetEnabled(enable); }

    Button closeButton{this, "closeButton"};
    Button infoButton{this, "infoButton"};
    Button playButton{this, "playButton"};
    Button finishButton{this, "finishButton"};
    Button collectRewardButton{this, "collectRewardButton"};
    Button continueButton{this, "continueButton"};
    Label endsIn{this, "endsIn"};
    Tooltip videoUnavailableTooltip{this, "videoUnavailableTooltip"};

private:
    void SetupRewards(const DailyEventRewardsVO& event);
    void SetupButtons(const DailyEventRewardsVO& event);
    void SetupProgressBar(int progress, int rungCount);
    bool HasStreakGrown() const { return ratioBeforeMatch && progressRatio > *ratioBeforeMatch; }
    Routine SparkleAtBarEnd();

    Node ladder{this, "ladder"};
    Node streakBar{this, "streakBar"};
    Node actionButtons{this, "actionButtons"};
    Node collectedNote{this, "collectedNote"};
    Label wins{this, "wins"};
    Label maximumRewardCoins{this, "maximumRewardCoins"};
    Label maximumRewardGems{this, "maximumRewardGems"};
    Particles barParticles{this, "barParticles"};

    std::vector<Node> rungs;
    float progressRatio = 0;
    std::optional<float> ratioBeforeMatch;
    Quorvex::Tween growth;
};

} // namespace Quorvex
