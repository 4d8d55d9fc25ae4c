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

Color Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    std::uint32_t value = 0;
    const char* const end = hex.data() + hex.size();
    if (std::from_chars(hex.data(), end, value, 16).ptr != end) return {};
    if (hex.size() == 6) return Color::Rgb(value);
    if (hex.size() == 8) return Color::Rgb(value >> 8, (value & 0xFF) / 255.f);
    return {};
}

} // namespace Quorvex::Colors
