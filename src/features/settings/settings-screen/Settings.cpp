/*
 * Runs the settings screen: a view with switches, links, a version and a language label, and a
 * mediator that connects them to the services and models. The handlers are attached in OnRegister,
 * and OnShow fills the view from the current state before it shows it. The switches are not a
 * source of truth: a change is first applied to its service or model, and then the switches are
 * set again from what those report. The choice of a backend runs through a dialog that is part of
 * the view, and ends up in PlayerPrefs.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/StringLocalizeEventSignal.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/ILocalNotificationsService.h"
#include "contracts/settings/IPushNotificationService.h"
#include "core/Log.h"
#include "features/settings/notifications/PermissionAnswer.h"
#include "features/settings/settings-screen/ChooseBackendDlg.h"
#include "platform/device/IDeviceShell.h"
#include "platform/scene/Context.h"
#include "platform/storage/PlayerPrefs.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// The player's switches, the language and the links.
struct SettingsView : View {
    Button backButton{this, "backButton"};
    Toggle sound{this, "soundRow/toggle"};
    Toggle music{this, "musicRow/toggle"};
    Toggle autoQueen{this, "autoQueenRow/toggle"};
    Node notificationsRow{this, "notificationsRow"};
    Toggle notifications{this, "notificationsRow/toggle"};
    Button selectLanguageButton{this, "selectLanguageButton"};
    Label currentLanguage{this, "currentLanguage"};
    Button chatButton{this, "chatButton"};
    Button termsButton{this, "termsButton"};
    Button privacyButton{this, "privacyButton"};
    Label appVersion{this, "appVersion"};
    Button switchBackendButton{this, "switchBackendButton"};
    ChooseBackendDlg chooseBackendDlg{this, "chooseBackendDlg"};
};

class SettingsMediator : public ScreenMediator<SettingsView, NavigatorViewId::SETTINGS> {
    using Self = SettingsMediator;

public:
    void OnRegister() override {
        OnSwitch(view.sound, [this](bool on) { audioService->ToggleAudio(on); });
        OnSwitch(view.music, [this](bool on) { audioService->ToggleMusic(on); });
        OnSwitch(view.autoQueen, [this](bool on) { preferencesModel->autoPromotionToQueen = on; });
        // The wanted value is dropped, because the app can only ask for the permission. Until an
        // answer arrives, RefreshSwitches puts the switch back to the current permission status.
        OnSwitch(view.notifications, [this](bool) { AskForNotificationPermission(); });

        OnTap(*this, view.backButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.selectLanguageButton, [this] { Navigate(NavigatorEvent::SHOW_SELECT_LANGUAGE_DLG); });
        OnTap(*this, view.chatButton, [this] { deviceShell->OpenUrl(appInfoModel->chatOnDiscordURL); });
        OnTap(*this, view.termsButton, [this] { deviceShell->OpenUrl(appInfoModel->termsOfUseURL); });
        OnTap(*this, view.privacyButton, [this] { deviceShell->OpenUrl(appInfoModel->privacyPolicyURL); });

        OnTap(*this, view.switchBackendButton, [this] { view.chooseBackendDlg.Open(backend->selectedEnvironment); });
        Listen(view.chooseBackendDlg.confirmed, &Self::SaveBackend);
        // The label is also redrawn on this signal, so that a language chosen while the screen
        // stays open appears at once.
        Listen(stringLocalizeEventSignal, &Self::ShowLanguage);
    }

private:
    /// The click follows the change, so that it is heard when effects come on and not when they go off.
    void OnSwitch(Toggle& toggle, std::function<void(bool)> apply) {
        // The function is moved into the listener, because the parameter is gone when OnSwitch
        // returns while the listener lives on.
        Listen(toggle.changed, [this, apply = std::move(apply)](bool on) {
            apply(on);
            audioService->PlayStandardClick();
            // Reads the states back, so a switch whose change was not taken over returns to its
            // real position.
            RefreshSwitches();
        });
    }

    void OnShow() override {
        RefreshSwitches();
        ShowLanguage();
        view.appVersion.SetText("v" + appInfoModel->clientVersion);
        view.notificationsRow.SetActive(appInfoModel->operatingSystemCode == OperatingSystemCode::SYSINFO_OS_CODE_IOS);
        view.switchBackendButton.SetActive(playerModel->isQuorvexTester);
        view.switchBackendButton.SetText(Tr("SettingsTable", "settingsBackend").Text() + ": " +
                                         ChooseBackendDlg::NameOf(backend->selectedEnvironment).Text());
        // The dialog belongs to the view and would otherwise come back with the screen if it was
        // left open at the last visit.
        view.chooseBackendDlg.HideAtOnce();
        view.Show();
        analytics->ScreenVisit(AnalyticsScreen::show_settings);
    }

    void RefreshSwitches() {
        view.sound.SetOn(audioService->IsAudioOn());
        view.music.SetOn(audioService->IsMusicOn());
        view.autoQueen.SetOn(preferencesModel->autoPromotionToQueen);
        // Any status other than Granted shows the switch as off.
        view.notifications.SetOn(localNotifications->GetPermissionStatus() == PermissionStatus::Granted);
    }

    void ShowLanguage() {
        // SelectedIndex must be a valid position in Locales, as it is used without a check.
        view.currentLanguage.SetText(std::string(Strings::Locales()[Strings::SelectedIndex()].nativeName));
    }

    void AskForNotificationPermission() {
        // Listens before asking, so that an answer given during the call itself is still heard.
        ListenOnce(localNotifications->OnAskForPermissionComplete, &Self::OnPermissionAnswer);
        localNotifications->AskForPermission(true);
    }

    void OnPermissionAnswer(PermissionStatus status) {
        // The answer is handled first and the switches are read afterwards, so that they show the
        // status as it is after the answer.
        TakePermissionAnswer(status, *analytics, *pushNotificationService);
        RefreshSwitches();
    }

    void SaveBackend(BackendEnvironment environment) {
        // The choice is stored as the number of the enumerator, so renumbering BackendEnvironment
        // would change the meaning of values already saved. The injected configuration is not
        // touched here: the button and the dialog go on reading selectedEnvironment from it.
        PlayerPrefs::SetInt(BACKEND_ENVIRONMENT_KEY, static_cast<int>(environment));
        Log::Info("okBtnClicked and set to : {}", static_cast<int>(environment));
        view.chooseBackendDlg.ShowSaved(environment);
    }

    Inject<BackendEnvironmentConfig> backend;
    Inject<IAnalyticsService> analytics;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IAudioService> audioService;
    Inject<IDeviceShell> deviceShell;
    Inject<ILocalNotificationsService> localNotifications;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IPushNotificationService> pushNotificationService;
    Inject<StringLocalizeEventSignal> stringLocalizeEventSignal;
};

} // namespace

void BindSettingsScreen(Context& context) {
    context.AddViewOnDemand<SettingsView, SettingsMediator>(Layer::Screens);
}

} // namespace Quorvex
