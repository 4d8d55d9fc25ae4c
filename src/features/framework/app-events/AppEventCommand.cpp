/*
 * Handles the application's pause, resume, quit and back key, which AppEventRelay sends as
 * AppEventSignal. Each event is passed on as GameAppEventSignal before its own handler runs.
 * Leaving and resuming share PlayingPeriod, whose timeAtAppPaused is set while the player is away
 * and empty while they play. The back key becomes a navigator event, unless the state of the app
 * or the open dialog blocks it or a puzzle closes itself.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/AppSignals.h"
#include "contracts/app/ModelSignals.h"
#include "contracts/app/PlayingPeriod.h"
#include "contracts/backend/IBackendSession.h"
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/cpu/IPuzzleService.h"
#include "contracts/economy/PrizeWheelState.h"
#include "contracts/launch/ILaunchManager.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMetaDataModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/settings/ILocalNotificationsService.h"
#include "contracts/settings/IPushNotificationService.h"
#include "contracts/settings/IRateAppService.h"
#include "core/Command.h"
#include "features/framework/navigator/Navigator.h"

#include <algorithm>

namespace Quorvex {
namespace {

using V = NavigatorViewId;

constexpr double RECONNECT_AFTER_SECONDS_AWAY = 60;

/// These dialogs hand something out or ask something, and must be answered by their own buttons.
constexpr V VIEWS_WITHOUT_BACK_KEY[] = {
    V::FLOATING_HOTCHEST_SELECT_REWARD_DLG, V::DAILY_REWARD_DLG,     V::WELCOME_GIFT_REWARD_DLG,
    V::NOTIFICATION_PERMISSION_DLG,         V::LEAGUE_PROMOTION_DLG, V::CHAMPIONSHIP_RESULT_DLG,
};

/// The shell's answer to a pause, a resume, a quit and the back key.
class AppEventCommand : public Command {
public:
    void Execute(AppEvent appEvent) {
        // First, because listeners of the event schedule reminders of their own.
        if (appEvent == AppEvent::PAUSED || appEvent == AppEvent::QUIT) localNotifications->CancelAllNotifications();
        gameAppEventSignal->Dispatch(appEvent);
        switch (appEvent) {
        case AppEvent::PAUSED: return OnLeave();
        case AppEvent::RESUMED: return OnResume();
        case AppEvent::QUIT: return OnQuit();
        case AppEvent::ESCAPED: return OnBackKey();
        }
    }

private:
    bool IsReconnecting() const { return appInfoModel->isReconnecting != DisconnectStates::FALSE; }

    void OnQuit() {
        if (IsReconnecting()) analyticsService->Event(AnalyticsEventId::app_quit_during_disconnected);
        OnLeave();
    }

    // Runs on a pause and on a quit. The playing time is booked once for each period, while the
    // saving of the models and the reminders are repeated on each call.
    void OnLeave() {
        // A quit may follow a pause, which has booked the period and the time on a game screen already.
        const bool wasPlaying = !period->timeAtAppPaused;
        if (wasPlaying) {
            period->timeAtAppPaused = DateTime::Now();
            // Resumed at 10:00:00 and paused at 10:12:30, the player gets 12.5 minutes added. A
            // quit at 10:20 then finds timeAtAppPaused set and adds nothing.
            const TimeSpan played = *period->timeAtAppPaused - period->timeAtAppResumed;
            preferencesModel->minutesSpentToday += static_cast<float>(played.TotalMinutes());
        }
        appInfoModel->isResumeGS = false;
        if (wasPlaying) navigatorEventSignal->Dispatch(NavigatorEvent::IGNORE);
        modelsSaveToDiskSignal->Dispatch();
        // Execute has cancelled the notifications before this, so a quit after a pause replaces
        // the reminders and does not double them.
        ScheduleReminderLocalNotifications();
    }

    void ScheduleReminderLocalNotifications() {
        // Without settings there is no list of reminders, and leaving the app then schedules none.
        if (!metaDataModel->settingsModel) return;
        for (const LocalNotification& reminder : metaDataModel->settingsModel->localNotifications) {
            localNotifications->ScheduleNotification(
                {.title = reminder.title, .text = reminder.body, .delayInSeconds = reminder.delay});
        }
    }

    void OnResume() {
        appInfoModel->isResumeGS = true;
        period->timeAtAppResumed = DateTime::Now();
        // Takes the time of the pause and empties the field in one step, which opens the next
        // playing period. With no pause recorded, the earliest date stands in, so the absence
        // counts as longer than the limit below.
        const DateTime pausedAt = std::exchange(period->timeAtAppPaused, std::nullopt).value_or(DateTime::MinValue());
        pushNotificationService->ClearNotifications();
        navigator->Render();
        // The comparison is strict: exactly 60 seconds away keeps the session, 61 start it over.
        if ((period->timeAtAppResumed - pausedAt).TotalSeconds() > RECONNECT_AFTER_SECONDS_AWAY) {
            backendSession->StartOver("App Resumed");
        }
        // The player is back, so the reminders that OnLeave scheduled must not fire.
        localNotifications->CancelAllNotifications();
    }

    // One true condition is enough, and the key press is then dropped, not kept for later.
    bool IsBackKeyBlocked(V view) const {
        // The store's review sheet lies over every screen and answers the key itself.
        return IsReconnecting() || appInfoModel->isVideoLoading || launchManager->gdprRequested ||
               rateAppService->IsPrompting() || appInfoModel->appBackgroundState != AppBackgroundState::NONE ||
               prizeWheel->isSpinning || std::ranges::count(VIEWS_WITHOUT_BACK_KEY, view) > 0;
    }

    void OnBackKey() {
        if (IsBackKeyBlocked(navigatorModel->CurrentViewId())) return;
        if (navigatorModel->CurrentViewId() == V::DAILY_EVENT_RULES_DLG) dailyEventDlgClosedSignal->Dispatch();

        // Read again, because listeners of the signal above may have changed the current view.
        const V view = navigatorModel->CurrentViewId();
        // The puzzle service does the closing here, and the navigator gets no BACK_KEY event.
        if (view == V::CPU && appInfoModel->gameMode == GameMode::PUZZLE) return puzzleService->ClosePuzzle();
        if (view == V::SELECT_TIME_MODE || view == V::CPU_POWER_MODE) toggleBannerSignal->Dispatch(false);
        navigatorEventSignal->Dispatch(NavigatorEvent::BACK_KEY);
        // The view was read before the event, so this test still holds when BACK_KEY has moved the
        // navigator on.
        if (view == V::WARMUP_PUZZLE_RESULT_DLG) puzzleService->ClosePuzzle();
    }

    Inject<GameAppEventSignal> gameAppEventSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ModelsSaveToDiskSignal> modelsSaveToDiskSignal;
    Inject<DailyEventDlgClosedSignal> dailyEventDlgClosedSignal;
    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<Navigator> navigator;
    Inject<INavigatorModel> navigatorModel;
    // Carries the times from a pause to the resume or quit that follows; the command has no such
    // field of its own.
    Inject<PlayingPeriod> period;
    Inject<PrizeWheelState> prizeWheel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IMetaDataModel> metaDataModel;
    Inject<IBackendSession> backendSession;
    Inject<ILaunchManager> launchManager;
    Inject<ILocalNotificationsService> localNotifications;
    Inject<IPushNotificationService> pushNotificationService;
    Inject<IAnalyticsService> analyticsService;
    Inject<IPuzzleService> puzzleService;
    Inject<IRateAppService> rateAppService;
};

} // namespace

void BindAppEventCommand(Injector& injector) {
    injector.BindCommand<AppEventSignal, AppEventCommand>();
}

} // namespace Quorvex
