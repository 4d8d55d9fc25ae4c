#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/lobby/navigation-bars/NavBarMediator.h"
#include "platform/scene/Context.h"

#include <algorithm>

namespace Quorvex {
namespace {

struct TabGuardView : View {};

/// Keeps the tabs' screens and their bars from taking taps while the navigator is in a dialog's state over them. A
/// dialog may wait a moment before it appears, or fade before it hands back, and meanwhile the screen lies open: a
/// tap there would send its request and ask the navigator for a screen that the dialog's state does not open.
class TabGuardMediator : public Mediator<TabGuardView> {
    void OnRegister() override {
        Listen(showViewSignal, [this](NavigatorViewId) { Update(); });
        Listen(hideViewSignal, [this](NavigatorViewId) { Update(); });
    }

    // The navigator has entered its new state before it shows or hides a view.
    void Update() {
        const bool overTabs =
            std::ranges::any_of(model->viewStack, [](NavigatorViewId id) { return TabOf(id).has_value(); });
        view.SetActive(overTabs && !IsTabState(model->currentState));
    }

    Inject<INavigatorModel> model;
    Inject<NavigatorShowViewSignal> showViewSignal;
    Inject<NavigatorHideViewSignal> hideViewSignal;
};

} // namespace

void BindTabGuard(Context& context) {
    context.AddView<TabGuardView, TabGuardMediator>(Layer::Dialogs);
}

} // namespace Quorvex
