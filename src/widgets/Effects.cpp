/*
 * Animates nodes with per-frame ticks, routines and tweens, and adds a screen-wide tap listener, a
 * fading veil and a row dimmer. Several animators start from OnEnable, so showing the node is what
 * sets them off, while others wait for an explicit call. Restarting one generally stops its
 * earlier tweens or routines first, since two of them would fight over the same property.
 */
#include "widgets/Effects.h"

#include "core/Random.h"
#include "platform/Application.h"
#include "platform/scene/Pointer.h"

namespace Quorvex {
namespace {

constexpr float DRIFT_DELAY = 0.5f;
constexpr float DRIFT_SECONDS = 4.5f;
constexpr float DRIFT_LIFETIME = 6.7f;
constexpr float VEIL_ALPHA = 0.7f;
constexpr float ROW_ALPHA_AT_EDGE = 0.5f;
constexpr float ROW_ALPHA_OUTSIDE = 0.3f;

} // namespace

RotateMe::RotateMe(View* parent, std::string_view name, float degreesPerSecond)
    : View(parent, name), speed(degreesPerSecond), initialSpeed(degreesPerSecond) {
    // Covers a node that is shown from the start. Virtual dispatch in a constructor does not reach
    // derived classes, hence the qualified name.
    if (IsShown()) RotateMe::OnEnable();
}

void RotateMe::SpinFaster(float seconds, float targetSpeed) {
    ramp.Kill();
    // Taken after the old ramp is stopped. If a ramp from 45 is interrupted at 60, SpinNormal
    // returns to 60.
    initialSpeed = speed;
    ramp =
        Quorvex::Tween::To(*this, speed, targetSpeed, seconds, [this](float now) { speed = now; }).Ease(Ease::Linear);
}

void RotateMe::SpinNormal() {
    ramp.Kill();
    speed = initialSpeed;
}

void RotateMe::Turn() {
    // Scaling by frame time keeps the speed independent of the frame rate: 45 degrees per second
    // is 0.75 in a frame of 1/60 s. The remainder keeps the angle from growing without end.
    SetRotation(std::fmod(Rotation() - speed * Clock::DeltaTime(), 360.f));
}

ShineSheen::ShineSheen(View* parent, std::string_view name) : View(parent, name) {
    if (IsShown()) ShineSheen::OnEnable();
}

void ShineSheen::OnEnable() {
    if (GetBool("playOnStart")) Animate();
}

void ShineSheen::Animate() {
    StopAllRoutines();
    SweepRepeatedly();
}

Routine ShineSheen::SweepRepeatedly() {
    while (true) {
        // Checked before each sweep, so a sweep already under way still finishes when the player
        // goes idle.
        co_await Until([] { return !Application::IsIdle(); });
        co_await Sweep(Random::Range(GetFloat("randomDelayMin"), GetFloat("randomDelayMax")));
    }
}

void ShineSheen::AnimateWithConstantDelay(float delay) {
    Sweep(delay).OnComplete([this] { AdjustOffsetWithoutDelay(); });
}

void ShineSheen::AdjustOffsetWithoutDelay() const {
    KillTweens();
    Set("progress", 0);
}

Tween ShineSheen::Sweep(float delay) const {
    // Kills a sweep in progress and rewinds, so that the new one runs the full way from 0.
    AdjustOffsetWithoutDelay();
    return Tween().Property("progress", 1, GetFloat("displacementDuration")).Ease(Ease::Linear).Delay(delay);
}

void VibrateMe::Animate() {
    StopAllRoutines();
    KillTweens();
    // A flag left over from Stop would end the new routine before its first cycle.
    stopping = false;
    Vibrate();
}

Routine VibrateMe::Vibrate() {
    co_await Seconds(settings.startDelay);
    while (!stopping) {
        co_await Tween().Offset(settings.displacement, settings.upSpeedTime);
        co_await Tween().Offset(settings.displacement * -1, settings.downSpeedTime);
    }
    // The cycle ends on the far side of the resting place, so the node is put back.
    SetOffset({});
}

void PathFollower::StartAnimation(float duration) {
    const auto nodes = path.Children();
    KillTweens();
    Show();
    SetWorldPosition(nodes.at(0).WorldPosition());
    const auto journey = Tween().Sequence();
    for (std::size_t i = 1; i < nodes.size(); ++i)
        journey.Append(Tween().MoveWorld(nodes[i].WorldPosition(), duration / nodes.size()).Ease(Ease::Linear));
    journey.AppendCallback([this] { Hide(); });
}

void MoveFadeAnim::OnEnable() {
    // The previous drift left the node transparent and raised.
    SetAlpha(1);
    SetOffset({});
    // Fade and rise run together from 0.5 s to 5 s; the node stays shown but invisible until it
    // hides at 6.7 s.
    Tween()
        .Sequence()
        .Insert(DRIFT_DELAY, Tween().Fade(0, DRIFT_SECONDS))
        .Insert(DRIFT_DELAY, Tween().Offset({0, rise}, DRIFT_SECONDS))
        .InsertCallback(DRIFT_LIFETIME, [this] { Hide(); });
}

FullScreenTap::FullScreenTap(View* parent, std::string_view name) : View(parent, name), timeAtStart(Clock::Time()) {
    Listen(Pointer::Get().pressed, [this](Vec2 position) { HandleAction(false, position); });
    Listen(Pointer::Get().released, [this](Vec2 position) { HandleAction(true, position); });
}

void FullScreenTap::OnEnable() {
    // Restarts the grace period at each showing: shown at 10.0 s, it ignores taps until 10.1 s by
    // default.
    timeAtStart = Clock::Time();
}

void FullScreenTap::HandleAction(bool released, Vec2 position) {
    if (!IsShown() || (released && !useMouseUp)) return;
    if (Clock::Time() < timeAtStart + ignoreTouchForSeconds) return;
    if (!ignoreSelfTap || !Contains(position)) action.Dispatch();
}

ViewTransitionEffect::ViewTransitionEffect(const Node* view) : veil(view->Spawn("Veil")) {
    // A disabled item passes the pointer on to what lies under it.
    veil.SetEnabled(false);
}

void ViewTransitionEffect::Show(float seconds) const {
    veil.KillTweens();
    veil.SetAlpha(VEIL_ALPHA);
    veil.SetActive(true);
    // The callback holds its own copy of the node handle, so it does not depend on this object.
    veil.Tween().Fade(0, seconds).Ease(Ease::Linear).OnComplete([veil = veil] { veil.SetActive(false); });
}

void ViewTransitionEffect::Kill() const {
    veil.KillTweens();
    veil.SetActive(false);
}

void FadeRowsTowardsEdges(const Node& viewport, const Node& rows) {
    const float half = viewport.Size().y / 2;
    for (const auto& row : rows.Children()) {
        const float distance = std::abs(viewport.FromWorld(row.WorldPosition()).y);
        // With a half height of 200, a row 80 high at distance 170 reaches 210 and gets 0.3, while
        // one at distance 100 fits and gets 0.75.
        const bool sticksOut = distance + row.Size().y / 2 > half;
        row.SetAlpha(sticksOut ? ROW_ALPHA_OUTSIDE : Lerp(1, ROW_ALPHA_AT_EDGE, distance / half));
    }
}

} // namespace Quorvex
