/*
 * Offers a video for an extra reward after a computer game, in a victory and a non-victory dialog
 * that share one view class and one mediator template. Declining, or letting the countdown run
 * out, goes back to the results. A finished video does so too, but then opens the reward dialog on
 * the way. The amounts are read from the game model at that moment, so the dialogs need no data
 * when they are shown.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/cpu/CPUResultSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "platform/scene/Context.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"
#include "widgets/OfferCountdown.h"
#include "widgets/OnTap.h"

namespace Quorvex::CPU {
namespace {

/// A chest that floats under balloons until its countdown runs out.
class CPURVDlgView : public DialogView {
public:
    explicit CPURVDlgView(bool victory) : DialogView("CPURVDlgView"), isVictory(victory) { Set("victory", victory); }

    void ShowOffer(int seconds) {
        // StopCountdown leaves the label invisible, so a new offer has to bring it back.
        countDownTimer.SetAlpha(1);
        noVideoTooltip.Hide();
        Show();
        countdown.Start(seconds);
    }

    void StopCountdown() {
        countdown.Stop();
        countDownTimer.SetAlpha(0);
    }

    // Chooses the chest's type when the reward is built.
    const bool isVictory;
    Button declineButton{this, "declineButton"};
    Button watchVideoButton{this, "watchVideoButton"};
    Tooltip noVideoTooltip{this, "noVideoTooltip"};
    Label countDownTimer{this, "countDownTimer"};
    // Built from the label, so it must stay declared after it.
    OfferCountdown countdown{countDownTimer};

private:
    void OnEnable() override { FloatBalloon(); }
    void OnDisable() override { balloon.KillTweens(); }

    // One round takes 0.3 + 2 + 2 + 1 + 1.5 = 6.8 seconds. The balloon rises and sinks back, then
    // tilts; the next round starts from the last tilt.
    Routine FloatBalloon() {
        while (true) {
            co_await Seconds(0.3);
            co_await balloon.Tween().Offset({0, -40}, 2).Ease(Ease::InOutCubic);
            co_await balloon.Tween().Offset({}, 2).Ease(Ease::InOutCubic);
            co_await balloon.Tween().Rotate(0.5f, 1).Ease(Ease::InOutCubic);
            co_await balloon.Tween().Rotate(-1, 1.5f).Ease(Ease::InOutCubic);
        }
    }

    Node balloon{this, "balloon"};
};

// A type of its own for each outcome lets both dialogs be registered side by side, each with its
// own mediator.
struct CPURVVictoryDlgView : CPURVDlgView {
    CPURVVictoryDlgView() : CPURVDlgView(true) {}
};

struct CPURVNonVictoryDlgView : CPURVDlgView {
    CPURVNonVictoryDlgView() : CPURVDlgView(false) {}
};

/// Offers the last game's extra reward for a video, and returns to the results either way.
template <NavigatorViewId Id>
class CPURVDlgMediator : public ScreenMediator<CPURVDlgView, Id> {
    using ScreenMediator<CPURVDlgView, Id>::view;
    using ScreenMediator<CPURVDlgView, Id>::Listen;
    using ScreenMediator<CPURVDlgView, Id>::Navigate;

    static constexpr AdPlacements PLACEMENT = AdPlacements::Rewarded_cpu_quest;

    void OnRegister() override {
        OnTap(*this, view.declineButton, &CPURVDlgMediator::ReturnToResults);
        Listen(view.countdown.expired, &CPURVDlgMediator::ReturnToResults);
        OnTap(*this, view.watchVideoButton, [this] {
            // An expiry behind the video would return to the results and close the offer too
            // early.
            view.StopCountdown();
            showRewardedAdSignal->Dispatch(PLACEMENT);
        });
        Listen(rewardedVideoResultSignal, &CPURVDlgMediator::OnRewardClaimed);
    }

    void OnShow() override {
        // A resume shows the dialog again, which must not restart the countdown behind a video.
        if (!view.IsOpen()) view.ShowOffer(settings->betLossAversionTimer);
    }

    void OnHide() override {
        // A countdown left running would navigate to the results from a dialog that is no longer
        // shown.
        view.countdown.Stop();
        view.Hide();
    }

    void ReturnToResults() {
        // The results are brought up before they are told to play their animation.
        Navigate(NavigatorEvent::SHOW_CPU_RESULTS_MIRROR_DLG);
        playCPUAnimationSignal->Dispatch();
    }

    void OnRewardClaimed(AdsResult result, AdPlacements placement) {
        // Both dialogs listen with the same placement, so the open view decides which of them
        // handles the result.
        if (placement != PLACEMENT || !view.IsOpen()) return;
        // The countdown is not resumed; the player can try the video again or decline.
        if (result == AdsResult::NOT_AVAILABLE) {
            audioService->Play(Sound::SFX_TOOL_TIP);
            view.noVideoTooltip.Show();
        }
        if (result == AdsResult::FINISHED) ShowChest();
    }

    void ShowChest() {
        updatePlayerInventorySignal->Dispatch(player->GetPlayerInventory());
        RewardDlgV2VO reward;
        reward.chestType = view.isVictory ? RewardDlgV2VO::ChestType::CPUGold : RewardDlgV2VO::ChestType::CPUBlue;
        reward.ShowChest = true;
        reward.RVWatched = true;
        // Amounts of zero are left out: 3 gems and 0 coins give a single entry for gems.
        if (game->rvGems > 0) reward.Rewards.push_back({"gems", game->rvGems});
        if (game->rvCoins > 0) reward.Rewards.push_back({"coins", game->rvCoins});

        // Goes to the results first, so that the reward dialog is the last one opened, and fills
        // that dialog only after navigating to it.
        ReturnToResults();
        Navigate(NavigatorEvent::SHOW_REWARD_DLG_V2);
        updateRewardDlgV2ViewSignal->Dispatch(reward);
        // Stays set until StartCPUGameCommand clears it with the next game.
        appInfo->rvWatchedInGameLoop = true;
    }

    Inject<ICPUGameModel> game;
    Inject<IAppInfoModel> appInfo;
    Inject<IPlayerModel> player;
    Inject<ISettingsModel> settings;
    Inject<IAudioService> audioService;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<UpdateRewardDlgV2ViewSignal> updateRewardDlgV2ViewSignal;
    Inject<PlayCPUAnimationSignal> playCPUAnimationSignal;
};

using CPURVVictoryDlgMediator = CPURVDlgMediator<NavigatorViewId::CPU_RV_VICTORY_DLG>;
using CPURVNonVictoryDlgMediator = CPURVDlgMediator<NavigatorViewId::CPU_RV_NON_VICTORY_DLG>;

} // namespace

void BindVideoOfferDlgs(Context& context) {
    // No waking signals are needed, because the mediators take what they show from the models.
    context.AddViewOnDemand<CPURVVictoryDlgView, CPURVVictoryDlgMediator>(Layer::Dialogs);
    context.AddViewOnDemand<CPURVNonVictoryDlgView, CPURVNonVictoryDlgMediator>(Layer::Dialogs);
    ReleaseInLobby<CPURVVictoryDlgView, &ICPUGameModel::inProgress>(context);
    ReleaseInLobby<CPURVNonVictoryDlgView, &ICPUGameModel::inProgress>(context);
}

} // namespace Quorvex::CPU
