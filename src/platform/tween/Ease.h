#pragma once

namespace Quorvex {

// clang-format off
enum class Ease {
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InExpo,    OutExpo,    InOutExpo,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
    InElastic, OutElastic, InOutElastic,
    Linear,
};
// clang-format on

/// The progress at time `t` of 0..1: exactly 0 and 1 at the ends, and beyond them in between for some curves.
float Evaluate(Ease ease, float t);

} // namespace Quorvex
