/*
 * Builds tweens from pairs of Node getters and setters. Starting one has two stages: an outer
 * function runs when the tween begins to play and reads the start value, and the function it
 * returns then writes the node for each t. The node's live state owns the tween, so a handle whose
 * item is gone throws here. The lambdas that touch the node hold their own copy of the handle, so
 * the NodeTweens that made them may be a temporary.
 */
#include "platform/scene/Node.h"
#include "platform/scene/NodeState.h"

#include <numbers>

namespace Quorvex {

namespace {

/// A Catmull-Rom curve through the points, at 0..1.
Vec2 AlongCurve(const std::vector<Vec2>& points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    // Each stretch between two points gets an equal share of t, whatever its length.
    const float position = std::clamp(t, 0.f, 1.f) * static_cast<float>(last);
    const int index = static_cast<int>(position);
    const float u = position - static_cast<float>(index);
    // The end points stand in for the neighbours they lack. With three points, t = 0.75 gives
    // position 1.5, so index 1 and u 0.5, and d, which would be point 3, is point 2 again.
    const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    const Vec2 a = at(-1), b = at(0), c = at(1), d = at(2);
    return b + ((c - a) * u + (a * 2 - b * 5 + c * 4 - d) * (u * u) + ((b - c) * 3 + d - a) * (u * u * u)) / 2;
}

} // namespace

template <class T>
Tween NodeTweens::Towards(T (Node::*get)() const, void (Node::*set)(T) const, T target, float seconds) const {
    return Tween::Start(node.Live(), seconds, [=, node = node] {
        return [=, from = (node.*get)()](float t) { (node.*set)(Lerp(from, target, t)); };
    });
}

template <class T>
Tween NodeTweens::Punch(T (Node::*get)() const, void (Node::*set)(T) const, T amount, float seconds, int swings) const {
    const auto begin = [=, node = node] {
        // With rest 1, amount 0.2 and three swings, the value is about 1.17 at t = 1/6, 0.9 at 1/2
        // and exactly 1 at the end, where 1 - t is zero.
        return [=, rest = (node.*get)()](float t) {
            (node.*set)(rest +
                        amount * (std::sin(t * static_cast<float>(swings) * std::numbers::pi_v<float>) * (1 - t)));
        };
    };
    // The formula already shapes the motion, and another ease would bunch the swings.
    return Tween::Start(node.Live(), seconds, begin).Ease(Ease::Linear);
}

Tween NodeTweens::Move(Vec2 position, float seconds) const {
    return Towards(&Node::Position, &Node::SetPosition, position, seconds);
}

// Each step converts through the parent again, so the target holds even if the parent moves
// meanwhile.
Tween NodeTweens::MoveWorld(Vec2 world, float seconds) const {
    return Towards(&Node::WorldPosition, &Node::SetWorldPosition, world, seconds);
}

Tween NodeTweens::Offset(Vec2 offset, float seconds) const {
    return Towards(&Node::Offset, &Node::SetOffset, offset, seconds);
}

Tween NodeTweens::Stretch(Vec2 stretch, float seconds) const {
    return Towards(&Node::Stretch, &Node::SetStretch, stretch, seconds);
}

Tween NodeTweens::Size(Vec2 size, float seconds) const {
    return Towards(&Node::Size, &Node::SetSize, size, seconds);
}

Tween NodeTweens::Path(std::vector<Vec2> worldPoints, float seconds) const {
    return Tween::Start(node.Live(), seconds, [node = node, worldPoints] {
        auto points = worldPoints;
        points.insert(points.begin(), node.WorldPosition());
        return [node, points](float t) { node.SetWorldPosition(AlongCurve(points, t)); };
    });
}

Tween NodeTweens::Tint(Color color, float seconds) const {
    return Tween::Start(node.Live(), seconds, [color, node = node] {
        return [=, from = node.GetColor()](float t) { node.SetColor(Lerp(from, color, t)); };
    });
}

Tween NodeTweens::Property(const char* property, float value, float seconds) const {
    // The name is copied because the caller's characters may be gone when the tween begins.
    return Tween::Start(node.Live(), seconds, [value, node = node, name = std::string(property)] {
        return [=, from = node.GetFloat(name.c_str())](float t) { node.Set(name.c_str(), Lerp(from, value, t)); };
    });
}

Tween NodeTweens::Count(std::int64_t from, std::int64_t to, float seconds,
                        std::function<void(std::int64_t)> show) const {
    // From 100 to 250, t = 0.5 shows 175. Counting down works too, and a number may be shown
    // several times running.
    return Tween::To(node.Live(), 0, 1, seconds,
                     [=](float t) { show(from + std::llround(static_cast<double>(to - from) * t)); });
}

Tween NodeTweens::PunchScale(float amount, float seconds, int swings) const {
    return Punch(&Node::Scale, &Node::SetScale, amount, seconds, swings);
}

Tween NodeTweens::PunchOffset(Vec2 amount, float seconds, int swings) const {
    return Punch(&Node::Offset, &Node::SetOffset, amount, seconds, swings);
}

Tween NodeTweens::PunchRotation(float degrees, float seconds, int swings) const {
    return Punch(&Node::Rotation, &Node::SetRotation, degrees, seconds, swings);
}

Sequence NodeTweens::Sequence() const {
    return Quorvex::Sequence(node.Live());
}

} // namespace Quorvex
