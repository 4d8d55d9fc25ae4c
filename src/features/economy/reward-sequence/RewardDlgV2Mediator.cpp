#include "contracts/competition/DailyEventSignals.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/economy/reward-sequence/RewardDlgV2View.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

#include <deque>

namespace Quorvex {
namespace {

using Page = RewardDlgV2View::Page;

std::deque<Page> PagesOf(const RewardDlgV2VO& sequence) {
    std::deque<Page> pages;
    for (const auto& reward : sequence.Rewards) {
        // A tournament lists its trophies among the goods too; they have a page of their own.
        if (reward.ShortCode == "trophies2" && sequence.TrophiesCount > 0) continue;
        pages.push_back({.icon = RewardIcon(reward.ShortCode),
                         .quantity = reward.Quantity,
                         .chest = sequence.ShowChest ? std::optional(sequence.chestType) : std::nullopt,
                         .fromVideo = sequence.RVWatched});
    }
    if (sequence.TrophiesCount > 0)
        pages.push_back({.icon = "Trophy", .quantity = sequence.TrophiesCount});
    else if (sequence.winnerGlowReward)
        pages.push_back({.icon = "Crown", .isWinnerGlow = true});
    if (pages.empty()) pages.push_back({.icon = "Gift"});
    return pages;
}

/// Turns the pages, and reports the end of every sequence exactly once, however the dialog is closed.
class RewardDlgV2Mediator : public ScreenMediator<RewardDlgV2View, NavigatorViewId::REWARD_DLG_V2> {
public:
    void OnRegister() override {
        Listen(updateViewSignal, &RewardDlgV2Mediator::UpdateView);
        Listen(dailyEventFinishedSignal, [this] { view.winningStreakIcon.SetActive(true); });
        OnTap(*this, view.continueButton, &RewardDlgV2Mediator::OnContinuePressed);
    }

private:
    void OnHide() override {
        view.HideAtOnce();
        CompleteIfClosed();
    }

    void UpdateView(const RewardDlgV2VO& sequence) {
        pages = PagesOf(sequence);
        awardsGlow = pages.back().isWinnerGlow;
        isRunning = true;
        view.Decorate(sequence.TrophiesCount > 0 ? RewardDlgV2VO::RewardType::Trophies : sequence.rewardType);
        TurnPage();
        // The navigator may have refused to open the dialog.
        CompleteIfClosed();
    }

    void OnContinuePressed() {
        if (!pages.empty()) return TurnPage();
        Navigate(NavigatorEvent::ESCAPE);
        Complete();
    }

    void TurnPage() {
        view.ShowPage(pages.front());
        pages.pop_front();
    }

    // Waits, because listeners navigate and the navigator is still in the middle of its change.
    Routine CompleteIfClosed() {
        co_await EndOfFrame();
        if (!view.IsOpen()) Complete();
    }

    void Complete() {
        if (!std::exchange(isRunning, false)) return;
        pages.clear();
        view.winningStreakIcon.SetActive(false);
        if (awardsGlow) winnerGlowAwardedSignal->Dispatch();
        sequenceCompletedSignal->Dispatch();
    }

    Inject<UpdateRewardDlgV2ViewSignal> updateViewSignal;
    Inject<DailyEventFinishedSignal> dailyEventFinishedSignal;
    Inject<EventsWinnerGlowAwardedSignal> winnerGlowAwardedSignal;
    Inject<RewardsFullScreenSequenceCompletedSignal> sequenceCompletedSignal;

    std::deque<Page> pages; ///< Those after the one on show.
    bool awardsGlow = false;
    bool isRunning = false;
};

} // namespace

void BindRewardDlgV2(Context& context) {
    context.AddViewOnDemand<RewardDlgV2View, RewardDlgV2Mediator>(Layer::Dialogs,
                                                                  {&Context::WakeOn<UpdateRewardDlgV2ViewSignal>});
}

} // namespace Quorvex
