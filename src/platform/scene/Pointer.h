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

    Signal<Vec2> pressed;
    /// Only while it is down.
    Signal<Vec2> moved;
    Signal<Vec2> released;
    Vec2 position;
    bool isDown = false;
};

} // namespace Quorvex
