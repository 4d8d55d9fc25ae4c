/*
 * Asks for notification permission in the game's own dialog and calls up the device's request only
 * after the player accepts. The view turns button taps into signals; the mediator logs the choice,
 * then shows a second panel on refusal, or waits for the permission answer, passes it on and
 * closes. Whoever opens the dialog can hand over a signal through updateViewSignal to hear when it
 * closes.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "contracts/settings/ILocalNotificationsService.h"
#include "contracts/settings/IPushNotificationService.h"
#include "contracts/settings/NotificationSignals.h"
#include "features/settings/notifications/PermissionAnswer.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Asks whether the game may send notifications, before the device does.
class NotificationPermissionView : public DialogView {
public:
    NotificationPermissionView() {
        Label(this, "settingsInfo")
            .SetText(Tr("LobbyPopupsTable", "notificationsPermissionSettingsMessage", "<sprite=6>"));
        // Closing counts as Maybe later: it is logged as rejected and brings up the second panel
        // instead of leaving the dialog.
        Wire("closeButton", OnMaybeLaterButtonClickedSignal);
        Wire("maybeLaterButton", OnMaybeLaterButtonClickedSignal);
        Wire("acceptButton", OnAcceptButtonClickedSignal);
        Wire("okButton", OnOkButtonClickedSignal);
    }

    void ShowMaybeLaterPanel(bool show) { Set("maybeLater", show); }

    Signal<> OnMaybeLaterButtonClickedSignal;
    Signal<> OnAcceptButtonClickedSignal;
    Signal<> OnOkButtonClickedSignal;

private:
    void Wire(const char* button, Signal<>& signal) {
        // The lambda keeps only a reference, so the signal must live as long as the button, as the
        // members of this view do.
        OnTap(*this, Button(this, button), [&signal] { signal.Dispatch(); });
    }

    Inject<IAudioService> audioService;
};

class NotificationPermissionMediator
    : public ScreenMediator<NotificationPermissionView, NavigatorViewId::NOTIFICATION_PERMISSION_DLG> {
public:
    void OnRegister() override {
        // Kept for Close; a later dispatch replaces the earlier signal.
        Listen(updateViewSignal, [this](const std::shared_ptr<Signal<>>& signal) { onCloseSignal = signal; });
        Listen(view.OnMaybeLaterButtonClickedSignal, &NotificationPermissionMediator::OnMaybeLater);
        Listen(view.OnAcceptButtonClickedSignal, &NotificationPermissionMediator::OnAccept);
        Listen(view.OnOkButtonClickedSignal, &NotificationPermissionMediator::Close);
    }

private:
    void OnShow() override {
        // Undoes the panel that a refusal left on when the dialog was last open.
        view.ShowMaybeLaterPanel(false);
        view.Show();
        LogChoice(AnalyticsContext::dlg_shown);
    }

    void OnMaybeLater() {
        LogChoice(AnalyticsContext::rejected);
        view.ShowMaybeLaterPanel(true);
    }

    void OnAccept() {
        LogChoice(AnalyticsContext::accepted);
        // Listens before asking, so an answer given at once is not missed, and only once, so a
        // later request does not have its answer handled twice.
        ListenOnce(localNotifications->OnAskForPermissionComplete, &NotificationPermissionMediator::OnPermissionAnswer);
        localNotifications->AskForPermission(true);
    }

    void OnPermissionAnswer(PermissionStatus status) {
        TakePermissionAnswer(status, *analyticsService, *pushNotificationService);
        Close();
    }

    void Close() {
        Navigate(NavigatorEvent::ESCAPE);
        // The local copy keeps the signal alive while it dispatches, even if a listener causes
        // onCloseSignal to be replaced. Without a signal the dialog just closes.
        if (const auto signal = onCloseSignal) signal->Dispatch();
    }

    void LogChoice(AnalyticsContext context) {
        analyticsService->Event(AnalyticsEventId::notification_permission_dialogue_custom, context);
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<ILocalNotificationsService> localNotifications;
    Inject<IPushNotificationService> pushNotificationService;
    Inject<UpdateNotifcationPermissionViewSignal> updateViewSignal;
    std::shared_ptr<Signal<>> onCloseSignal;
};

} // namespace

void BindNotificationPermission(Context& context) {
    context.AddViewOnDemand<NotificationPermissionView, NotificationPermissionMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateNotifcationPermissionViewSignal>});
}

} // namespace Quorvex
