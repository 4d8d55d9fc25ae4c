#pragma once

#include "contracts/navigation/NS.h"
#include "contracts/navigation/NavigatorEvent.h"
#include "contracts/navigation/NavigatorViewId.h"

#include <span>

namespace Quorvex {

/// A screen hides whatever is stacked above it (or everything, if it is not in the stack); a dialog hides nothing.
enum class Presentation { Nothing, Screen, Dialog };

/// What a navigator state shows, and the event that asks for it.
struct StateInfo {
    NS state;
    Presentation presentation;
    NavigatorViewId view;
    NavigatorEvent openedBy;
};

std::span<const StateInfo> AllStates();
const StateInfo& InfoOf(NS state);
NS StateShowing(NavigatorViewId view);
NS StateOpenedBy(NavigatorEvent event);

} // namespace Quorvex
