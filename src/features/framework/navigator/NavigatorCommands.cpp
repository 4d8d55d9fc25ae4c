/*
 * Connects the navigator's signals to its code: one command passes events to Navigator, the other
 * sets the event it skips.
 */
#include "core/Command.h"
#include "features/framework/navigator/Navigator.h"

namespace Quorvex {
namespace {

struct NavigatorCommand : Command {
    Inject<Navigator> navigator;

    void Execute(NavigatorEvent event) { navigator->HandleEvent(event); }
};

struct NavigatorIgnoreEventCommand : Command {
    Inject<INavigatorModel> navigatorModel;

    // Holds until another event replaces it; ignoring ESCAPE also mutes the back key, which
    // HandleEvent turns into ESCAPE.
    void Execute(NavigatorEvent event) { navigatorModel->ignoreEvent = event; }
};

} // namespace

void BindNavigator(Injector& injector) {
    injector.Bind<INavigatorModel>();
    injector.Bind<Navigator>();
    injector.BindCommand<NavigatorEventSignal, NavigatorCommand>();
    injector.BindCommand<NavigatorIgnoreEventSignal, NavigatorIgnoreEventCommand>();
}

} // namespace Quorvex
