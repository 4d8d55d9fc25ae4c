#pragma once

#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Injector.h"

#include <functional>

namespace Quorvex {

/// A mediator's tie to the navigator. ScreenMediator has one; a mediator with several view ids attaches each.
class NavigatorLink {
public:
    /// Calls the handlers when the navigator shows or hides that view, for as long as the owner lives.
    void Attach(Owner& owner, NavigatorViewId id, std::function<void()> onShow, std::function<void()> onHide);

    void Navigate(NavigatorEvent event) const;
    /// Whether the view is on top of the stack.
    bool IsCurrent(NavigatorViewId id) const;

private:
    Inject<INavigatorModel> model;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<NavigatorShowViewSignal> showViewSignal;
    Inject<NavigatorHideViewSignal> hideViewSignal;
};

} // namespace Quorvex
