/*
 * Turns colours into text markup and text into colours. Parse expands the short notations through
 * Widened, so both lengths share the same conversion.
 */
#include "widgets/Colors.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace Quorvex::Colors {

std::string GetColorString(std::string_view text, Color color) {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text);
}

namespace {

/// The short forms write each channel with one digit: 0xABC stands for 0xAABBCC.
std::uint32_t Widened(std::uint32_t value, std::size_t digits) {
    std::uint32_t wide = 0;
    for (std::size_t digit = digits; digit-- > 0;)
        wide = wide << 8 | (value >> (4 * digit) & 0xF) * 0x11;
    // For 0xABC, A * 0x11 gives 0xAA, then BB and CC are shifted in behind it.
    return wide;
}

} // namespace

Color Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    std::uint32_t value = 0;
    const char* const end = hex.data() + hex.size();
    // Parsing stops at the first character that is not a hex digit, so "12G456" is refused here;
    // empty text passes and falls to the default case.
    if (std::from_chars(hex.data(), end, value, 16).ptr != end) return {};
    switch (hex.size()) {
    case 3: return Color::Rgb(Widened(value, 3));
    case 6: return Color::Rgb(value);
    // "F008" widens to 0xFF000088, which splits into red and an alpha of 136 / 255.
    case 4: value = Widened(value, 4); [[fallthrough]];
    case 8: return Color::Rgb(value >> 8, (value & 0xFF) / 255.f);
    default: return {};
    }
}

} // namespace Quorvex::Colors
