#pragma once

#include "contracts/navigation/NS.h"
#include "contracts/navigation/NavigatorEvent.h"
#include "contracts/navigation/NavigatorViewId.h"

#include <vector>

namespace Quorvex {

/// Where the player is and how they got there. Only the navigator writes it, and no models reset touches it.
struct INavigatorModel {
    virtual ~INavigatorModel() = default;

    NS currentState = NS::Start;
    NS previousState = NS::Start;
    /// The view that was on top each time a state rendered, since the lobby was last shown.
    std::vector<NavigatorViewId> history;
    /// Bottom first. A dialog that hides itself to open another leaves it; one hidden by its own mediator stays until
    /// a screen trims it away.
    std::vector<NavigatorViewId> viewStack;
    NavigatorEvent ignoreEvent = NavigatorEvent::NONE;

    NavigatorViewId CurrentViewId() const { return viewStack.empty() ? NavigatorViewId::NONE : viewStack.back(); }
};

} // namespace Quorvex
