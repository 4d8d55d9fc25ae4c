#pragma once

#include "core/Geometry.h"
#include "core/Signal.h"

namespace Quorvex {

/// The finger or the mouse, in world space. Its signals come before any control sees the event, whatever lies under
/// it: ask `Node::Receives` whether a node is uncovered at the point.
struct Pointer {
    static Pointer& Get() {
        static Pointer pointer;
        return pointer;
    }

    /// The press under way ends without a tap, and what it pressed is released: the control that the finger went down
    /// on is now covered, and the lifting finger must not reach it through what covers it.
    static void CancelPress();

    Signal<Vec2> pressed;
    /// Only while it is down.
    Signal<Vec2> moved;
    Signal<Vec2> released;
    Vec2 position;
    bool isDown = false;
};

} // namespace Quorvex
