#pragma once

#include "contracts/navigation/NavigatorEvent.h"
#include "contracts/navigation/NavigatorViewId.h"
#include "core/Signal.h"

#include <set>

namespace Quorvex {

/// Asks the navigator for a change of screen. An event that the current state does not handle is dropped.
/// A step asked of the navigator. This and its showings and hidings are momentary: a view made later is shown or
/// hidden by the steps that follow.
struct NavigatorEventSignal : Signal<NavigatorEvent>, Momentary {};
/// Names the event that the navigator drops from now on.
struct NavigatorIgnoreEventSignal : Signal<NavigatorEvent> {};
/// Sent by the navigator only. A view may be shown or hidden twice in a row.
struct NavigatorShowViewSignal : Signal<NavigatorViewId>, Momentary {
    /// Every id that a mediator listens for, by which a test finds a state that would show nothing.
    std::set<NavigatorViewId> attachedViews;
};
struct NavigatorHideViewSignal : Signal<NavigatorViewId>, Momentary {};

} // namespace Quorvex
