#pragma once

#include "core/Geometry.h"

#include <array>
#include <string>
#include <string_view>

/// The colours that code picks at run time. Layouts take theirs from Theme.qml.
namespace Quorvex::Colors {

inline constexpr float DISABLED_TEXT_ALPHA = 128 / 255.f;
inline constexpr float ENABLED_TEXT_ALPHA = 222 / 255.f;
inline constexpr float FULL_ALPHA = 1;
inline constexpr float UI_BLOCKER_INVISIBLE_ALPHA = 1 / 255.f;
inline constexpr float UI_BLOCKER_LIGHT_ALPHA = 50 / 255.f;
inline constexpr float UI_BLOCKER_DARK_ALPHA = 150 / 255.f;
inline constexpr float BLUR_BG_BRIGHTNESS_NORMAL = 90 / 255.f;
inline constexpr float BLUR_BG_BRIGHTNESS_DARK = 50 / 255.f;

inline constexpr Color YELLOW = Color::Rgb(0xEBA83D);
inline constexpr Color RED = Color::Rgb(0xD12B2B);
inline constexpr Color GREEN = Color::Rgb(0x5CBA2D);
inline constexpr Color WHITE = Color::Rgb(0xFFFFFF, 222 / 255.f);
inline constexpr Color WHITE_150 = Color::Rgb(0xFFFFFF, 150 / 255.f);
inline constexpr Color WHITE_100 = Color::Rgb(0xFFFFFF, 100 / 255.f);
inline constexpr Color YELLOW_128 = Color::Rgb(0xEBA83D, 128 / 255.f);
inline constexpr Color RED_128 = Color::Rgb(0xD12B2B, 128 / 255.f);
inline constexpr Color YELLOW_DIM = Color::Rgb(0xDFA958);
inline constexpr Color RED_DIM = Color::Rgb(0xC14E4C);
inline constexpr Color GREEN_DIM = Color::Rgb(0x94CF60);
inline constexpr Color BLACK = Color::Rgb(0x000000);
inline constexpr Color BLACK_DIM = Color::Rgb(0x000000, 50 / 255.f);
inline constexpr Color GLASS_GREEN = Color::Rgb(0xC6FF4A);
inline constexpr Color GOLD = Color::Rgb(0xEBA83D);
inline constexpr Color SILVER = Color::Rgb(0xB7B7B7);
inline constexpr Color BRONZE = Color::Rgb(0x976141);
inline constexpr Color RED_LIGHT = Color::Rgb(0xD44444);
inline constexpr Color GREEN_LIGHT = Color::Rgb(0x7ED444);
inline constexpr Color BLUE = Color::Rgb(0x31ADEB, 0.87f);
inline constexpr Color BLACK_102 = Color::Rgb(0x000000, 102 / 255.f);
inline constexpr Color GREEN_CLOCK = Color::Rgb(0x008F03, 128 / 255.f);
inline constexpr Color RED_CLOCK = Color::Rgb(0x910000, 128 / 255.f);
inline constexpr Color RED_TEXT_CLOCK = Color::Rgb(0xF80000, 128 / 255.f);
inline constexpr Color DISABLED_WHITE = Color::Rgb(0xFFFFFF, 50 / 255.f);
inline constexpr Color TRANSPARENT = Color::Rgb(0xFFFFFF, 0);
inline constexpr Color PLAYER_MESSAGE = Color::Rgb(0xD7F7BF);
inline constexpr Color DISABLED_BUTTON = Color::Rgb(0xC8C8C8, 128 / 255.f);

// The theme's own, for putting back what a layout began with.
inline constexpr Color TEXT = Color::Rgb(0xF2F5FA);
inline constexpr Color MUTED = Color::Rgb(0x9AA7BD);
inline constexpr Color CARD = Color::Rgb(0x1C2740);
inline constexpr Color WELL = Color::Rgb(0x111A2E);
inline constexpr Color GEM = Color::Rgb(0x5FD0FF);

inline constexpr Color strengthBarDisableColor = Color::Rgb(0x3C3C3C);
/// From the weakest move to the strongest.
inline constexpr std::array strengthBarColor{
    Color::Rgb(0xDF0000), Color::Rgb(0xF21C00), Color::Rgb(0xFF4200), Color::Rgb(0xFF5100), Color::Rgb(0xFF8400),
    Color::Rgb(0xFFAE00), Color::Rgb(0xF2CD00), Color::Rgb(0x95B535), Color::Rgb(0x7BE121), Color::Rgb(0x3CD672)};

/// Wraps the text in a colour tag, for a rich label.
std::string GetColorString(std::string_view text, Color color);

/// Reads "RRGGBB", "RRGGBBAA" or the short "RGB" and "RGBA", with or without a leading "#". Anything else is opaque
/// white.
Color Parse(std::string_view hex);

} // namespace Quorvex::Colors
