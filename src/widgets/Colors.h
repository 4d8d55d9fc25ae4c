#pragma once

#include "core/Geometry.h"
#include "widgets/ThemeColors.h"

#include <array>
#include <string>
#include <string_view>

/// The colours that code picks at run time. Layouts take theirs from Theme.qml, and so do these where the theme has
/// them (`Theme::` is made from it by the build).
namespace Quorvex::Colors {

inline constexpr float DISABLED_TEXT_ALPHA = 128 / 255.f;
inline constexpr float ENABLED_TEXT_ALPHA = 222 / 255.f;
inline constexpr float FULL_ALPHA = 1;
inline constexpr float UI_BLOCKER_INVISIBLE_ALPHA = 1 / 255.f;
inline constexpr float UI_BLOCKER_LIGHT_ALPHA = 50 / 255.f;
inline constexpr float UI_BLOCKER_DARK_ALPHA = 150 / 255.f;
inline constexpr float BLUR_BG_BRIGHTNESS_NORMAL = 90 / 255.f;
inline constexpr float BLUR_BG_BRIGHTNESS_DARK = 50 / 255.f;

inline constexpr Color YELLOW = Theme::gold;
inline constexpr Color RED = Theme::red;
inline constexpr Color GREEN = Theme::green;
inline constexpr Color WHITE = Color::Rgb(0xFFFFFF, 222 / 255.f);
inline constexpr Color WHITE_150 = Color::Rgb(0xFFFFFF, 150 / 255.f);
inline constexpr Color WHITE_100 = Color::Rgb(0xFFFFFF, 100 / 255.f);
inline constexpr Color YELLOW_128 = Theme::gold.WithAlpha(128 / 255.f);
inline constexpr Color RED_128 = Theme::red.WithAlpha(128 / 255.f);
inline constexpr Color YELLOW_DIM = Color::Rgb(0xDFA958);
inline constexpr Color RED_DIM = Color::Rgb(0xC14E4C);
inline constexpr Color GREEN_DIM = Color::Rgb(0x94CF60);
inline constexpr Color BLACK = Color::Rgb(0x000000);
inline constexpr Color BLACK_DIM = Color::Rgb(0x000000, 50 / 255.f);
inline constexpr Color GLASS_GREEN = Theme::safeMove;
inline constexpr Color GOLD = Theme::gold;
inline constexpr Color SILVER = Color::Rgb(0xB7B7B7);
inline constexpr Color BRONZE = Color::Rgb(0x976141);
inline constexpr Color RED_LIGHT = Color::Rgb(0xD44444);
inline constexpr Color GREEN_LIGHT = Theme::lime;
inline constexpr Color BLUE = Color::Rgb(0x31ADEB, 0.87f);
inline constexpr Color BLACK_102 = Color::Rgb(0x000000, 102 / 255.f);
inline constexpr Color GREEN_CLOCK = Color::Rgb(0x008F03, 128 / 255.f);
inline constexpr Color RED_CLOCK = Color::Rgb(0x910000, 128 / 255.f);
inline constexpr Color RED_TEXT_CLOCK = Color::Rgb(0xF80000, 128 / 255.f);
inline constexpr Color DISABLED_WHITE = Color::Rgb(0xFFFFFF, 50 / 255.f);
inline constexpr Color TRANSPARENT = Color::Rgb(0xFFFFFF, 0);
inline constexpr Color PLAYER_MESSAGE = Theme::mint;
inline constexpr Color DISABLED_BUTTON = Color::Rgb(0xC8C8C8, 128 / 255.f);

// The theme's own, for putting back what a layout began with.
inline constexpr Color TEXT = Theme::text;
inline constexpr Color MUTED = Theme::muted;
inline constexpr Color CARD = Theme::card;
inline constexpr Color WELL = Theme::well;
inline constexpr Color GEM = Theme::gem;

/// The backgrounds of a player without a picture, one for each name.
inline constexpr std::array NAME_BACKGROUNDS{Color::Rgb(0x2B7FB8), Color::Rgb(0x7A4BC4), Color::Rgb(0x23906F),
                                             Color::Rgb(0xC2553A), Color::Rgb(0xB83B72), Color::Rgb(0x4A5FC9)};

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
