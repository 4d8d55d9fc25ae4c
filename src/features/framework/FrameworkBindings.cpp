/*
 * Gathers the binding functions of the framework's features behind two entry points, one for the
 * process's context and one for the game's.
 */
#include "features/framework/FrameworkBindings.h"

#include "features/framework/launch/EnvironmentSelector.h"
#include "features/framework/launch/SplashLoader.h"
#include "platform/scene/Context.h"

namespace Quorvex {

// These are declared by hand, not through headers. A signature changed where the function is
// defined must be changed here too, or the program no longer links.
void BindConsent(Context& context);
void BindNavigator(Injector& injector);
void BindNavigatorHooks(Injector& injector);
void BindStart(Injector& injector);
void BindAppEventCommand(Injector& injector);
void BindAppEventRelay(Injector& injector);
void BindSplash(Context& context);
void BindUpdate(Context& context);
void BindNewUpdateAnnouncement(Context& context);
void BindConfirmDlg(Context& context);
void BindNotEnoughGems(Context& context);
void BindGenericProcessing(Context& context);
void BindReconnecting(Context& context);
void BindMaintenance(Context& context);
void BindHardStop(Context& context);

void BindLaunch(Context& process) {
    process.Bind<ABTest>();
    process.Bind<BackendEnvironmentConfig>();
    process.Bind<EnvironmentSelector>();
    process.Bind<ILaunchManager, LaunchManager>();
    process.Bind<SplashLoader>();
    // The consent screen belongs to the process's context, so it outlives the game's context,
    // which a restart of the launch throws away.
    BindConsent(process);
}

void BindFramework(Context& context) {
    BindNavigator(context);
    BindNavigatorHooks(context);
    BindStart(context);
    BindAppEventCommand(context);
    BindAppEventRelay(context);

    BindSplash(context);
    BindUpdate(context);
    BindNewUpdateAnnouncement(context);
    BindConfirmDlg(context);
    BindNotEnoughGems(context);
    BindGenericProcessing(context);
    BindReconnecting(context);
    BindMaintenance(context);
    BindHardStop(context);
}

} // namespace Quorvex
