#pragma once

#include "platform/scene/View.h"

// Small animators. Each is a member of a view, over one of its nodes: `RotateMe wheel{this, "wheel", 45};`
namespace Quorvex {

/// Turns its node clockwise while it is shown.
class RotateMe : public View {
public:
    RotateMe(View* parent, std::string_view name, float degreesPerSecond);

    /// Changes the speed evenly over that time, and then holds it.
    void SpinFaster(float seconds, float targetSpeed);
    /// Back to the speed that it had before the last `SpinFaster`.
    void SpinNormal();

    float speed;

private:
    void OnEnable() override { EveryFrame(&RotateMe::Turn); }
    void OnDisable() override { StopTicking(&RotateMe::Turn); }
    void Turn();

    float initialSpeed;
    Quorvex::Tween ramp;
};

/// Sweeps the streak of a `ShineSheen` layout.
class ShineSheen : public View {
public:
    ShineSheen(View* parent, std::string_view name);

    /// Sweeps again and again, with random pauses, until it is hidden; while the player is idle, it rests.
    void Animate();
    /// One sweep.
    void AnimateWithConstantDelay(float delay);
    void AdjustOffsetWithoutDelay() const;

private:
    void OnEnable() override;
    void OnDisable() override { AdjustOffsetWithoutDelay(); }
    Quorvex::Tween Sweep(float delay) const;
    Routine SweepRepeatedly();
};

/// Jiggles its node to either side of its place.
class VibrateMe : public View {
public:
    struct Settings {
        Vec2 displacement{0, 8};
        float startDelay = 0;
        float upSpeedTime = 0.06f;
        float downSpeedTime = 0.06f;
    };

    VibrateMe(View* parent, std::string_view name) : VibrateMe(parent, name, Settings{}) {}
    VibrateMe(View* parent, std::string_view name, Settings settings) : View(parent, name), settings(settings) {}

    void Animate();
    /// The running cycle is finished first.
    void Stop() { stopping = true; }

private:
    Routine Vibrate();

    const Settings settings;
    bool stopping = false;
};

/// Moves its node in straight lines through the children of another node, and then hides it.
class PathFollower : public View {
public:
    PathFollower(View* parent, std::string_view name, std::string_view pathName)
        : View(parent, name), path(parent, pathName) {}

    void StartAnimation(float duration);

private:
    Node path;
};

/// Whenever its node is shown, it drifts up, fades and hides itself.
class MoveFadeAnim : public View {
public:
    MoveFadeAnim(View* parent, std::string_view name, float rise = 160) : View(parent, name), rise(rise) {}

private:
    void OnEnable() override;
    void OnDisable() override { KillTweens(); }

    const float rise;
};

/// Reports a press anywhere on the screen while its node is shown, without taking it from what lies under it.
class FullScreenTap : public View {
public:
    FullScreenTap(View* parent, std::string_view name);

    Signal<> action;
    /// The tap that showed the node must not also dismiss it.
    float ignoreTouchForSeconds = 0.1f;
    /// Releases count too.
    bool useMouseUp = false;
    bool ignoreSelfTap = false;

private:
    void OnEnable() override;
    void HandleAction(bool released, Vec2 position);

    double timeAtStart = 0;
};

/// Lets a screen emerge from a dark veil. The veil is only seen: the screen takes taps from its first frame, as a
/// player who has just left another screen expects.
class ViewTransitionEffect {
public:
    static constexpr float defaultTransitionSec = 0.25f;

    explicit ViewTransitionEffect(const Node* view);

    void Show(float seconds = defaultTransitionSec) const;
    void Kill() const;

private:
    Node veil;
};

/// Dims each child of `rows` by its distance from the middle of the viewport. Call it when the list has scrolled.
void FadeRowsTowardsEdges(const Node& viewport, const Node& rows);

} // namespace Quorvex
