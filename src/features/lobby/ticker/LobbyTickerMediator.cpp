/*
 * Keeps the ticker's tiles current: the player counts, the power play timer, the chest opened by a
 * video and the prize wheel. Signals set the tiles up; while a tile's timestamp lies ahead, its
 * own tick on the scheduler redraws the countdown, and the tick that finds the time run out ends
 * the counting. Time left is reckoned against the server clock, in milliseconds. A tap on the
 * chest only requests a video, and the reward dialog follows from the result signal.
 */
#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/ModelSignals.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/economy/RewardDlgVO.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/INotificationsModel.h"
#include "contracts/social/ProfileSignals.h"
#include "core/Promise.h"
#include "features/lobby/LobbyRecords.h"
#include "features/lobby/ticker/LobbyTickerView.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "utils/ISchedulerService.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"
#include "widgets/OnTap.h"

#include <utility>

namespace Quorvex {
namespace {

constexpr auto CHEST_PLACEMENT = AdPlacements::Rewarded_lobby_chest;
constexpr int LOBBY_CHEST_REMINDER = 1;

class LobbyTickerMediator : public Mediator<LobbyTickerView> {
    using Self = LobbyTickerMediator;

    void OnRegister() override {
        OnTap(*this, view.chestButton, &Self::OnChestClicked);
        OnTap(*this, view.spinWheelButton, &Self::OnSpinWheelClicked);

        Listen(updateMenuViewSignal, &Self::OnUpdateView);
        // Some screens lead back to the lobby without loading it again.
        Listen(view.shownChanged, [this](bool shown) {
            if (shown && isFilled) SetupItems();
        });
        // No method is named, so this covers all the ticks, and a closed lobby spends nothing on
        // countdowns. SetupItems subscribes them again at the next show.
        Listen(lobbyClosedSignal, [this] { schedulerService->UnSubscribe(*this); });
        // The countdowns stop at what they showed until the lobby is loaded from filled models again.
        Listen(modelsResetSignal, [this] {
            // Clearing the flag also keeps a show or a profile update from drawing tiles out of
            // models that were just reset.
            isFilled = false;
            schedulerService->UnSubscribe(*this);
        });
        Listen(lobbySequenceEndedSignal, &Self::SetupChest);
        // A match settled while the lobby is up brings the games played.
        Listen(updateProfileSignal, [this] {
            if (isFilled) SetupSpinWheelItem();
        });
        Listen(rewardedVideoAvailableSignal, [this](AdPlacements placement) {
            // An unlocked chest hops only while a video is available, so one that becomes
            // available later has to set the tile up again.
            if (placement == CHEST_PLACEMENT && view.IsShown()) SetupChest();
        });
        Listen(rewardedVideoResultSignal, &Self::OnRewardedVideoResult);
        Listen(lobbyChestRewardClaimedSignal, [this](int gems) {
            // Kept for the dialog that OnRewardedVideoResult opens, so the claim must arrive
            // before the video's result. Zero or less leaves the earlier amount in place.
            if (gems > 0 && view.IsShown()) chestReward = gems;
        });
        Listen(activateHotChestRewardSignal, [this] {
            // The ticks read only this copy, so it is renewed first. SetupPowerPlay then makes the
            // timer active before the animation reads its position as the card's target.
            freePowerPlayTimestamp = playerModel->freePowerPlayExipryTimestamp;
            SetupPowerPlay();
            view.PlayPowerPlayReward();
        });
    }

    void OnUpdateView(const LobbyVO& lobby) {
        // Lets SetupChest log one more ad opportunity for this load of the lobby.
        adOpportunityLogSent = false;
        view.ShowCounts(lobby.onlineCount, lobby.gamesTodayCount);
        // PlayPowerPlayReward turns the timer transparent until its card lands; a fresh load shows
        // it again, however far that animation got.
        view.powerPlayTimer.SetAlpha(1);
        freePowerPlayTimestamp = lobby.freePowerPlayTimestamp;
        isFilled = true;
        SetupItems();
    }

    void SetupItems() {
        SetupPowerPlay();
        SetupChest();
        SetupSpinWheelItem();
    }

    void SetupSpinWheelItem() {
        if (IsSpinWheelLocked())
            view.ShowLockedSpinWheel(GamesPlayed(*playerModel), settingsModel->unlockSpinWheelAfterGames);
        else
            SetupSpinWheel();
    }

    // Zero or less means that a spin is free now. With the timestamp at 100,000 and the clock at
    // 40,000, 60,000 milliseconds remain.
    std::int64_t FreeSpinTimeLeft() const { return playerModel->freeSpinTimestamp - serverClock->currentTimestamp(); }

    void SetupSpinWheel() {
        view.ShowSpinWheel(FreeSpinTimeLeft());
        // A hidden tile gets its text but no tick; the shownChanged listener sets it up again once
        // it is visible.
        if (FreeSpinTimeLeft() > 0 && view.IsShown())
            schedulerService->Subscribe(*this, &Self::TickSpinWheel);
        else
            schedulerService->UnSubscribe(*this, &Self::TickSpinWheel);
    }

    void TickSpinWheel() {
        // While time remains only the texts change, because ShowSpinWheel restarts the idle spin
        // and would keep cutting it short if called at each tick. At zero SetupSpinWheel lights
        // the tile and drops this tick.
        if (FreeSpinTimeLeft() > 0)
            view.ShowFreeSpinCountdown(FreeSpinTimeLeft());
        else
            SetupSpinWheel();
    }

    std::int64_t ChestTimeLeft() const { return playerModel->chestUnlockTimestamp - serverClock->currentTimestamp(); }

    void SetupChest() {
        // Exactly 0 counts as unlocked, the reverse of TickChest's test, so the tick that runs out
        // comes here and is unsubscribed.
        const bool unlocked = ChestTimeLeft() <= 0;
        view.ShowChest(unlocked, adsService->IsPersonalisedAdDlgShown());
        view.PlayChestAnimation(unlocked && adsService->IsRewardedVideoAvailable(CHEST_PLACEMENT, false));

        if (unlocked) {
            schedulerService->UnSubscribe(*this, &Self::TickChest);
            // The exchange sets the flag as it reads it: however often SetupChest runs, the event
            // goes out once until OnUpdateView clears the flag.
            if (!std::exchange(adOpportunityLogSent, true))
                analyticsService->Event(AnalyticsEventId::ad_opportunity, AnalyticsContext::rewarded_lobby_chest);
        } else {
            // ShowChest writes a text only for an unlocked chest, so the countdown is put up here
            // without waiting for the first tick.
            view.chestButton.SetText(TimeUtil::FormatCountdown(ChestTimeLeft()));
            if (view.IsShown()) schedulerService->Subscribe(*this, &Self::TickChest);
        }
    }

    void TickChest() {
        if (ChestTimeLeft() > 0)
            view.chestButton.SetText(TimeUtil::FormatCountdown(ChestTimeLeft()));
        else
            SetupChest();
    }

    void OnChestClicked() {
        notificationsModel->RetainPriorityNotification = LOBBY_CHEST_REMINDER;
        showGenericProcessingSignal->Dispatch(true);
        showRewardedAdSignal->Dispatch(CHEST_PLACEMENT);
    }

    void OnRewardedVideoResult(AdsResult result, AdPlacements placement) {
        if (placement != CHEST_PLACEMENT) return;
        // Lowered before the checks below, since OnChestClicked raised it and it must go whatever
        // the result is and even if the ticker is hidden by now.
        showGenericProcessingSignal->Dispatch(false);
        if (!view.IsShown()) return;

        if (result == AdsResult::NOT_AVAILABLE) view.noVideoTooltip.Show();
        if (result != AdsResult::FINISHED) return;

        // Reads the unlock time again, so a chest that the claim has locked anew returns to its
        // countdown behind the dialog.
        SetupChest();
        RewardDlgV2VO reward;
        reward.Rewards.push_back({"gems", chestReward});
        reward.RVWatched = true;
        reward.ShowChest = true;
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_REWARD_DLG_V2);
        updateRewardDlgV2ViewSignal->Dispatch(reward);
        loadCareerCardSignal->Dispatch();
    }

    // If the wheel needs 3 games, a player with 2 finds it locked and one with 3 finds it open.
    bool IsSpinWheelLocked() const { return GamesPlayed(*playerModel) < settingsModel->unlockSpinWheelAfterGames; }

    void OnSpinWheelClicked() {
        std::string context = "spin_wheel_locked";
        // Tested first, so a player short of games gets the tooltip even when a free spin is due.
        // Each outcome leaves its own context for the single event at the end.
        if (IsSpinWheelLocked()) {
            view.spinWheelTooltip.Show();
        } else if (playerModel->freeSpinAvailable()) {
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SPIN_WHEEL_DLG);
            context = "spin_wheel_shown";
        } else {
            // No paid wheel is sold: the tile tells when the next free spin comes.
            view.ShowFreeSpinCountdown(FreeSpinTimeLeft());
            view.spinWheelTooltip.Show();
            context = "spin_fortune_shown";
        }
        analyticsService->Event(AnalyticsEventId::lobby_wheel_icon_tapped, context);
    }

    void SetupPowerPlay() {
        // Subscribed before the first tick: with no time left TickPowerPlay unsubscribes, and in
        // the other order the subscription would outlive it.
        schedulerService->Subscribe(*this, &Self::TickPowerPlay);
        TickPowerPlay();
    }

    void TickPowerPlay() {
        // Worked out from the timestamp at each tick instead of counted down, so a late tick
        // causes no drift.
        const std::int64_t left = freePowerPlayTimestamp - serverClock->currentTimestamp();
        view.powerPlayTimer.SetActive(left > 0);
        if (left > 0)
            view.powerPlayTimer.SetText(
                TimeUtil::FormatTimeLeft(TimeSpan::FromMilliseconds(static_cast<double>(left))));
        else
            schedulerService->UnSubscribe(*this, &Self::TickPowerPlay);
    }

    Inject<UpdateMenuViewSignal> updateMenuViewSignal;
    Inject<UpdateProfileSignal> updateProfileSignal;
    Inject<LobbyClosedSignal> lobbyClosedSignal;
    Inject<ModelsResetSignal> modelsResetSignal;
    Inject<LobbySequenceEndedSignal> lobbySequenceEndedSignal;
    Inject<RewardedVideoAvailableSignal> rewardedVideoAvailableSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<LobbyChestRewardClaimedSignal> lobbyChestRewardClaimedSignal;
    Inject<ActivateHotChestRewardSingal> activateHotChestRewardSignal;
    Inject<ShowGenericProcessingSignal> showGenericProcessingSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateRewardDlgV2ViewSignal> updateRewardDlgV2ViewSignal;
    Inject<LoadCareerCardSignal> loadCareerCardSignal;

    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<INotificationsModel> notificationsModel;
    Inject<IAdsService> adsService;
    Inject<IAnalyticsService> analyticsService;
    Inject<ISchedulerService> schedulerService;
    Inject<IServerClock> serverClock;

    bool isFilled = false;
    // Gems last claimed from the chest; 0 until the first claim.
    int chestReward = 0;
    bool adOpportunityLogSent = false;
    // Server time at which the free power play ends, taken from the lobby's data or the player
    // model. At 0 the timer stays hidden.
    std::int64_t freePowerPlayTimestamp = 0;
};

} // namespace

void BindLobbyTicker(Context& context) {
    context.AddView<LobbyTickerView, LobbyTickerMediator>("lobbyTicker");
}

} // namespace Quorvex
