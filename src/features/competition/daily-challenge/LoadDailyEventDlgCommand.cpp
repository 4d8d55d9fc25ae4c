/*
 * Answers the load signal, whose flag chooses between the dialog and a quiet refresh of the lobby.
 * The player's model serves as the cache: the server is asked only when the event there has
 * expired or has no rewards, and both outcomes then read from the model. The first request for the
 * dialog goes by way of the rules and resumes when the challenge is started from them.
 */
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/DailyEventUnlock.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Command.h"

namespace Quorvex {
namespace {

/// Brings the daily event up to date, and then opens its dialog or only refreshes the lobby's button.
class LoadDailyEventDlgCommand : public Command {
public:
    void Execute(bool showDialog) {
        // The flag is checked first, so a lobby refresh doesn't use up the introduction. The
        // exchange marks it as shown at once, before the rules are open.
        if (showDialog && !std::exchange(preferencesModel->isDailyEventOnboardingShown, true))
            Introduce();
        else
            Load(showDialog);
    }

private:
    void Introduce() {
        // Listens before the rules open, and only once, so that a later start from the rules
        // doesn't run this load again.
        ListenOnce(rulesDlgClosedSignal, [this] { Load(true); });
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_DAILY_EVENT_RULES_DLG);
    }

    Routine Load(bool showDialog) {
        if (playerModel->IsDailyEventExpired()) {
            // Emptying the rewards sends an expired event down the same path as one that was never
            // loaded.
            playerModel->dailyEventRewards.clear();
            playerModel->dailyEventRing = false;
        }
        if (playerModel->dailyEventRewards.empty()) {
            if (showDialog) showProcessingSignal->Dispatch(true);
            const BackendResult result = co_await backendService->GetDailyEventRewards();
            if (showDialog) showProcessingSignal->Dispatch(false);
            // After a failure neither the dialog nor the lobby's button is touched.
            if (result != BackendResult::SUCCESS) co_return;
        }
        showDialog ? OpenDialog() : RefreshLobby();
    }

    void OpenDialog() {
        // The update goes before the navigation, because the dialog's opening compares the
        // progress set here with the remembered one.
        updateDlgSignal->Dispatch({.rewards = playerModel->dailyEventRewards,
                                   .progress = playerModel->dailyEventProgress,
                                   .exipryTimestamp = playerModel->dailyEventExpiryTimestamp,
                                   .state = playerModel->dailyEventState});
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_DAILY_EVENT_DLG);
    }

    void RefreshLobby() {
        updateLobbyStateSignal->Dispatch(MakeDailyEventLobbyVO(*playerModel, *settingsModel));
        showGlowRingSignal->Dispatch(false);
    }

    Inject<IVLBackendService> backendService;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ShowGenericProcessingSignal> showProcessingSignal;
    Inject<DailyEventRulesDlgClosedSignal> rulesDlgClosedSignal;
    Inject<UpdateDailyEventDlgSignal> updateDlgSignal;
    Inject<UpdateDailyEventLobbyStateSignal> updateLobbyStateSignal;
    Inject<DailyEventShowGlowRingSignal> showGlowRingSignal;
};

} // namespace

void BindLoadDailyEventDlg(Injector& injector) {
    injector.BindCommand<LoadDailyEventDlgSignal, LoadDailyEventDlgCommand>();
}

} // namespace Quorvex
