/*
 * Declares the reward dialog's view, which holds no queue of its own: its caller passes in one
 * page at a time and reacts to continueButton, while Decorate sets what stays the same over the
 * whole sequence.
 */
#pragma once

#include "contracts/economy/RewardDlgVO.h"
#include "widgets/DialogView.h"
#include "widgets/rewards/RewardEffects.h"

namespace Quorvex {

/// The full-screen reward, one page at a time.
class RewardDlgV2View : public DialogView {
public:
    struct Page {
        Picture icon;
        int quantity = 0;
        // Empty for a reward that appears without a chest.
        std::optional<RewardDlgV2VO::ChestType> chest;
        bool fromVideo = false;
        bool isWinnerGlow = false;
    };

    void Decorate(RewardDlgV2VO::RewardType rewardType);
    void ShowPage(const Page& page);

    Button continueButton{this, "continueButton"};
    Node winningStreakIcon{this, "winningStreakIcon"};

private:
    // Stops a pending Reveal and resets both animations, so that nothing of the old page is left
    // at the next opening.
    void OnDisable() override { ClearPage(); }
    void ClearPage();
    Routine Reveal(Page page);

    Node titleText{this, "titleText"};
    Node warmupPuzzleRewardsText{this, "warmupPuzzleRewardsText"};
    Node warmupPuzzleIcon{this, "warmupPuzzleIcon"};
    Node socialStarsIcon{this, "socialStarsIcon"};
    Node winnerGlowText{this, "winnerGlowText"};
    Node videoFrame{this, "videoFrame"};
    RewardAnimSequence plainReward{this, "plainReward"};
    LobbyChestAnimSequence chest{this, "chest"};
    Particles confetti{this, "confetti"};
};

} // namespace Quorvex
