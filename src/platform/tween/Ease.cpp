/*
 * Computes easing curves from one "in" function per family, mirrored for "out" and halved and
 * joined for "in-out".
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Quorvex {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float OVERSHOOT = 1.70158f;

float BounceOut(float t) {
    const auto arc = [t](float middle, float top) {
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + top;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "in" curve of each row of `Ease`; the other two are its mirror images.
constexpr float (*CURVES[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT); },
    [](float t) { return 1 - BounceOut(1 - t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3); },
};

} // namespace

float Evaluate(Ease ease, float t) {
    // Pinned because some curves miss the ends: the exponential one gives 2^-10 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Linear is 24, and 24 / 3 would index past the eight curves.
    if (ease == Ease::Linear) return t;

    // CURVES has to keep the row order of Ease. InOutQuad is 5, so row 1 and form 2; at t = 0.75
    // it gives 1 - 0.5 * 0.5 / 2 = 0.875.
    const auto in = CURVES[static_cast<int>(ease) / 3];
    switch (static_cast<int>(ease) % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace Quorvex
