#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/lobby/navigation-bars/NavBarMediator.h"
#include "platform/scene/Context.h"

#include <algorithm>

namespace Quorvex {
namespace {

struct TabGuardView : View {};

/// Whether the navigator is in a dialog's state over the tabs' screens, which the guard covers.
bool IsOverTabs(const INavigatorModel& model) {
    return std::ranges::any_of(model.viewStack, [](NavigatorViewId id) { return TabOf(id).has_value(); }) &&
           !IsTabState(model.currentState);
}

/// Its wake: the first showing or hiding of a view that leaves the navigator over the tabs, which a start never does.
void WhenOverTabs(Context& context, Owner& owner, std::function<void()> make) {
    const auto wake = [&context, make = std::move(make)](NavigatorViewId) {
        if (IsOverTabs(context.Get<INavigatorModel>())) make();
    };
    owner.Precede(context.Get<NavigatorShowViewSignal>(), wake);
    owner.Precede(context.Get<NavigatorHideViewSignal>(), wake);
}

/// Keeps the tabs' screens and their bars from taking taps while the navigator is in a dialog's state over them. A
/// dialog may wait a moment before it appears, or fade before it hands back, and meanwhile the screen lies open: a
/// tap there would send its request and ask the navigator for a screen that the dialog's state does not open.
class TabGuardMediator : public Mediator<TabGuardView> {
    void OnRegister() override {
        Listen(showViewSignal, [this](NavigatorViewId) { Update(); });
        Listen(hideViewSignal, [this](NavigatorViewId) { Update(); });
    }

    // The navigator has entered its new state before it shows or hides a view.
    void Update() { view.SetActive(IsOverTabs(*model)); }

    Inject<INavigatorModel> model;
    Inject<NavigatorShowViewSignal> showViewSignal;
    Inject<NavigatorHideViewSignal> hideViewSignal;
};

} // namespace

void BindTabGuard(Context& context) {
    context.AddViewOnDemand<TabGuardView, TabGuardMediator>(Layer::Dialogs, {&WhenOverTabs});
}

} // namespace Quorvex
