/*
 * Composes the settings feature from two sets of bindings: one for the process, with the review
 * client, device notifications and push messaging, and one with the services, models, screens and
 * dialogs. The binders are declared here by hand, so a declaration whose parameters differ from
 * the definition compiles and then fails to link.
 */
#include "features/settings/SettingsBindings.h"

#include "features/settings/SettingsServices.h"
#include "features/settings/rate-app/LocalReviewClient.h"
#include "platform/scene/Context.h"

namespace Quorvex {

void BindSupport(Context& context);
void BindSettingsScreen(Context& context);
void BindSelectLanguageDlg(Context& context);
void BindSoundSwitch(Context& context);
void BindDeviceNotifications(Injector& process);
void BindPushMessaging(Injector& process);
void BindPushNotifications(Injector& injector);
void BindNotificationsModel(Injector& injector);
void BindNotificationBanner(Context& context);
void BindNotificationPermission(Context& context);
void BindRateAppService(Injector& injector);
void BindRateAppDialog(Context& context);

void BindSettingsProcess(Context& process) {
    process.Bind<IReviewClient, LocalReviewClient>();
    BindDeviceNotifications(process);
    BindPushMessaging(process);
}

// A new settings binder has to be declared above and called here; the declaration alone registers
// nothing.
void BindSettings(Context& context) {
    BindSettingsServices(context);
    BindPushNotifications(context);
    BindNotificationsModel(context);
    BindNotificationBanner(context);
    BindNotificationPermission(context);
    BindRateAppService(context);
    BindSettingsScreen(context);
    BindSelectLanguageDlg(context);
    BindSoundSwitch(context);
    BindSupport(context);
    BindRateAppDialog(context);
}

} // namespace Quorvex
