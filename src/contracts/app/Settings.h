#pragma once

namespace Quorvex {

/// Display constants of the whole application.
namespace Settings {

/// The pop-in of a dialog's icon and buttons.
inline constexpr float MIN_ALPHA = 0.0f;
inline constexpr float MAX_ALPHA = 1.0f;
inline constexpr float MIN_SCALE = 0.3f;
inline constexpr float MAX_SCALE = 1.0f;
inline constexpr float TWEEN_DURATION = 0.4f;

} // namespace Settings

} // namespace Quorvex
