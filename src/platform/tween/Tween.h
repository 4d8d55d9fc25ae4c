#pragma once

#include "core/Promise.h"
#include "platform/tween/Ease.h"

#include <functional>

namespace Quorvex {

enum class LoopType { Restart, Yoyo };

namespace Detail {
class TweenTask;
}

/// A handle to a value that changes over time. It plays from the next update on, easing `OutQuad` unless told
/// otherwise, and ends with its owner. An empty or finished handle ignores every call.
class Tween {
public:
    static constexpr int FOREVER = -1;

    /// Called when the tween begins to play; returns what to do with each eased progress of 0..1.
    using Begin = std::function<std::function<void(float)>()>;

    Tween() = default;
    static Tween Start(Owner& owner, float seconds, Begin begin);
    static Tween To(Owner& owner, float from, float to, float seconds, std::function<void(float)> set);

    Tween Ease(Quorvex::Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// An endless tween rests at the end of its lap while the player is idle, unless it shows something that the
    /// player needs to see move, such as where to tap.
    Tween EvenWhenIdle() const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    bool IsActive() const;
    /// A killed tween does not complete, unless `complete` makes it jump to its end first. An endless one has no end.
    void Kill(bool complete = false) const;
    /// These spare the tweens that the callbacks start.
    static void KillAll(bool complete = false);
    static void KillAllOf(const Owner& owner, bool complete = false);

    /// Answered on completion; never for a killed tween.
    Promise<> Completed() const;
    auto operator co_await() const { return Completed().operator co_await(); }

protected:
    friend class Sequence;

    std::weak_ptr<Detail::TweenTask> task;
};

/// Tweens and callbacks on one timeline, played as one tween. Its first callback runs on the next update.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner& owner);

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> action) const;
};

} // namespace Quorvex
