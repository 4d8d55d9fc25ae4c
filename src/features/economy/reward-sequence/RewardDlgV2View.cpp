/*
 * Draws the reward dialog's decoration and its pages. ShowPage first wipes the previous page and
 * then starts Reveal, which brings in the new one after a short pause. Clearing also stops a
 * Reveal that is still waiting, so quick page turns cannot mix two rewards.
 */
#include "features/economy/reward-sequence/RewardDlgV2View.h"

#include <array>

namespace Quorvex {
namespace {

/// In the order of RewardDlgV2VO::ChestType.
constexpr std::array CHEST_ANIMATIONS{"Simple", "Red", "Blue", "CPUBlue", "CPUGold", "WarmupPuzzle"};

} // namespace

void RewardDlgV2View::Decorate(RewardDlgV2VO::RewardType rewardType) {
    const bool isPuzzle = rewardType == RewardDlgV2VO::RewardType::WarmupPuzzle;
    titleText.SetActive(!isPuzzle);
    warmupPuzzleRewardsText.SetActive(isPuzzle);
    warmupPuzzleIcon.SetActive(isPuzzle);
    socialStarsIcon.SetActive(rewardType == RewardDlgV2VO::RewardType::SocialStar);
    if (IsShown()) confetti.Confetti();
}

void RewardDlgV2View::ShowPage(const Page& page) {
    ClearPage();
    videoFrame.SetActive(page.fromVideo);
    // A view that is not shown gets no Reveal, and the page is not kept for later.
    if (IsShown()) Reveal(page);
}

void RewardDlgV2View::ClearPage() {
    StopAllRoutines();
    plainReward.ResetAnimation();
    chest.ResetAnimation();
    winnerGlowText.SetActive(false);
}

// The page is copied into the routine, because the mediator removes the original from its queue
// right after ShowPage returns.
Routine RewardDlgV2View::Reveal(Page page) {
    co_await Seconds(0.25);
    winnerGlowText.SetActive(page.isWinnerGlow);
    // The chest type serves as an index, so a new type needs a name at the same position; at()
    // throws when the index is past the end.
    if (page.chest)
        chest.Play(CHEST_ANIMATIONS.at(static_cast<std::size_t>(*page.chest)), page.icon, page.quantity);
    else
        plainReward.Play(page.icon, page.quantity);
}

} // namespace Quorvex
