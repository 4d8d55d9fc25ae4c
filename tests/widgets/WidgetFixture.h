/*
 * Gives each widget test a fresh scene with one view, and turns positions in the scene into
 * pointer events in the window.
 */
#pragma once

#include "platform/scene/Automation.h"
#include "platform/scene/Context.h"

#include <gtest/gtest.h>

namespace Quorvex {

/// One view in an empty scene, worked with the pointer.
template <class V>
class WidgetFixture : public testing::Test {
protected:
    // World positions start at the canvas centre with y upwards, the window's at its top left with
    // y downwards. At a scale of 0.5, world (100, 200) lies 50 right of the window's centre and
    // 100 above it.
    static Vec2 InWindow(Vec2 world) {
        const float scale = Automation::WindowSize().x / Node::Canvas().Size().x;
        return Automation::WindowSize() / 2 + Vec2{world.x, -world.y} * scale;
    }

    static void Tap(const Node& node) {
        Node::LayoutNow();
        const Vec2 point = InWindow(node.WorldPosition());
        Automation::Press(point);
        Automation::Release(point);
    }

    static void Drag(const Node& node, Vec2 distance) {
        constexpr int STEPS = 10;
        Node::LayoutNow();
        const Vec2 start = node.WorldPosition();
        Automation::Press(InWindow(start));
        for (int step = 1; step <= STEPS; ++step) {
            Clock::Advance(0.03);
            Automation::Move(InWindow(start + distance * step / STEPS));
        }
        Automation::Release(InWindow(start + distance));
        Clock::Advance(1);
    }

    // Declared first, so it's built before the view and outlives it.
    Context context;
    ViewPtr<V> view = MakeView<V>(Node::Of(Layer::Dialogs));
    Owner test;
};

} // namespace Quorvex
