/*
 * Runs the daily challenge dialog: it takes each new state of the event from a signal, hands it to
 * the view, counts down to the event's end and turns taps into navigation, an ad request or a
 * claim. The last state is kept in one object, from which the countdown, the reminder and the
 * claim all read. When that state may be out of date, after expiry, a failed claim or an ad, the
 * load signal is dispatched, and a successful load comes back as the next update.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/RewardSequence.h"
#include "contracts/lobby/TimeSelectSignals.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/INotificationsModel.h"
#include "features/competition/daily-challenge/DailyChallengeWinStreakDlgView.h"
#include "platform/scene/Context.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"
#include "widgets/OnTap.h"

#include "contracts/navigation/OnDemand.h"
#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

constexpr char REMINDER_SENDER[] = "daily_event";
constexpr char REWARD_TYPE[] = "dailyEventReward";
constexpr std::int64_t HOUR_MS = 3'600'000;
constexpr AdPlacements CONTINUE_PLACEMENT = AdPlacements::Rewarded_daily_challenge;

// Gems come first and are left out at zero, while coins are listed whatever their amount. The
// reward type is changed only when the profile ring was won.
RewardDlgV2VO SequenceOf(const DailyEventRewardData& total) {
    RewardDlgV2VO sequence;
    if (total.gems > 0) sequence.Rewards.push_back({"gems", total.gems});
    sequence.Rewards.push_back({"coins", total.coins});
    sequence.winnerGlowReward = total.profileRing;
    if (total.profileRing) sequence.rewardType = RewardDlgV2VO::RewardType::WinnerGlow;
    return sequence;
}

class DailyChallengeWinStreakDlgMediator
    : public ScreenMediator<DailyChallengeWinStreakDlgView, NavigatorViewId::DAILY_EVENT_DLG> {
    using Self = DailyChallengeWinStreakDlgMediator;

private:
    void OnRegister() override {
        Listen(updateDlgSignal, &Self::OnUpdateView);
        Listen(rewardedVideoResultSignal, &Self::OnRewardedVideoResult);
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.infoButton, [this] { Navigate(NavigatorEvent::SHOW_DAILY_EVENT_RULES_DLG); });
        OnTap(*this, view.finishButton, [this] { Collect(); });
        OnTap(*this, view.collectRewardButton, [this] { Collect(); });
        OnTap(*this, view.playButton, [this] {
            // Marks where the bar stands before the match, so that the next opening can grow it
            // from there after a win.
            view.RememberProgress();
            Play();
        });
        OnTap(*this, view.continueButton, [this] {
            // The buttons stay off while the ad is pending, so a second tap can't ask for another.
            // The ad's result turns them on again, or the next opening does if the dialog was
            // closed meanwhile.
            view.EnableButtons(false);
            showRewardedAdSignal->Dispatch(CONTINUE_PLACEMENT);
        });
    }

    void OnShow() override {
        // A reload navigates here again even when the dialog is already open. Without this check
        // that would replay the opening and start the ticking anew.
        if (view.IsOpen()) return;
        view.EnableButtons(true);
        view.Open();
        EverySecond(&Self::Tick);
    }

    void OnHide() override {
        StopTicking(&Self::Tick);
        view.Hide();
        dlgClosedSignal->Dispatch();
    }

    void OnUpdateView(const DailyEventRewardsVO& current) {
        event = current;
        // Each update allows one more reload at expiry. Without the reset, an event that replaced
        // an expired one in the open dialog would run out unnoticed.
        hasExpired = false;
        view.UpdateView(event);
        ShowTimeLeft();
        if (event.state == "lost")
            analyticsService->Event(AnalyticsEventId::ad_opportunity, AnalyticsContext::rewarded_daily_challenge);
        RegisterNotification();
    }

    std::int64_t TimeLeft() const { return event.exipryTimestamp - serverClock->currentTimestamp(); }

    void ShowTimeLeft() {
        view.endsIn.SetText(
            Tr("DynamicTable", "globalEndsIn", TimeUtil::FormatTimeLeft(TimeSpan::FromMilliseconds(TimeLeft()))));
    }

    void Tick() {
        if (TimeLeft() > 0) return ShowTimeLeft();
        // Zero time left already counts as expired. The exchange lets only the first such tick
        // reload, so the server isn't asked again every second while the answer is on its way.
        if (!std::exchange(hasExpired, true)) Reload();
    }

    void Reload() { loadDlgSignal->Dispatch(true); }

    void RegisterNotification() {
        // A lost streak counts too, as its rungs can still be collected. A reminder that is
        // already registered is left as it is, so repeated updates don't add more.
        const bool hasRewardWaiting = event.progress > 0 && event.state != "completed";
        if (!hasRewardWaiting || notificationsModel->IsNotificationRegistered(REMINDER_SENDER)) return;
        // The setting is in hours and the timestamps in milliseconds: 3 hours before the end takes
        // 3 * 3'600'000 = 10'800'000 off the expiry.
        notificationsModel->RegisterNotification(
            {.title = Tr("NotificationsTable", "notificationDailyChallengeRewardTitle"),
             .body = Tr("NotificationsTable", "notificationDailyChallengeRewardBody"),
             .timestamp = event.exipryTimestamp - settingsModel->dailyEventRewardReminderBeforeHours * HOUR_MS,
             .sender = REMINDER_SENDER,
             .showInGame = false});
    }

    void Play() {
        Navigate(NavigatorEvent::SHOW_SELECT_TIME_MODE);
        loadTimeSelectDlgSignal->Dispatch(0, BetMode::WinStreakChallenge);
    }

    void OnRewardedVideoResult(AdsResult result, AdPlacements placement) {
        // The signal carries the results of other placements as well, and a result may arrive
        // after the dialog was closed.
        if (placement != CONTINUE_PLACEMENT || !view.IsOpen()) return;
        view.EnableButtons(true);
        // Without an ad nothing has changed, so there is no reload. Any other result reloads, but
        // only a finished ad leads on to a match.
        if (result == AdsResult::NOT_AVAILABLE) return view.videoUnavailableTooltip.Show();
        Reload();
        if (result == AdsResult::FINISHED) Play();
    }

    Routine Collect() {
        // Summed before the wait below, because an update that arrives during it replaces the
        // event, and the rewards shown must be those of the streak being claimed.
        const DailyEventRewardData total = TotalOf(event.rewards, event.progress);
        analyticsService->Event(AnalyticsEventId::daily_challenge_finish, std::to_string(event.progress));
        // Removed before the claim's result is known. If the claim fails, the update that follows
        // the reload registers it again while a reward still waits.
        notificationsModel->UnregisterNotifications(REMINDER_SENDER);

        showProcessingSignal->Dispatch(true);
        const BackendResult result = co_await backendService->ClaimReward(REWARD_TYPE, {{"rewardType", REWARD_TYPE}});
        // Lifted before the result is checked, so that a failed claim doesn't leave it up.
        showProcessingSignal->Dispatch(false);
        if (result != BackendResult::SUCCESS) co_return Reload();

        Navigate(NavigatorEvent::ESCAPE);
        rewardSequence.Show(SequenceOf(total));
        finishedSignal->Dispatch(total.profileRing);
        showGlowRingSignal->Dispatch(total.profileRing);
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<IVLBackendService> backendService;
    Inject<INotificationsModel> notificationsModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IServerClock> serverClock;
    Inject<LoadDailyEventDlgSignal> loadDlgSignal;
    Inject<UpdateDailyEventDlgSignal> updateDlgSignal;
    Inject<DailyEventDlgClosedSignal> dlgClosedSignal;
    Inject<DailyEventFinishedSignal> finishedSignal;
    Inject<DailyEventShowGlowRingSignal> showGlowRingSignal;
    Inject<LoadTimeSelectDlgSignal> loadTimeSelectDlgSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<ShowGenericProcessingSignal> showProcessingSignal;
    RewardSequence rewardSequence;

    DailyEventRewardsVO event;
    bool hasExpired = false;
};

} // namespace

void BindDailyChallengeDlg(Context& context) {
    // The update signal wakes the dialog as well, since the loading command sends it just before
    // it navigates here.
    context.AddViewOnDemand<DailyChallengeWinStreakDlgView, DailyChallengeWinStreakDlgMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateDailyEventDlgSignal>});
}

} // namespace Quorvex
