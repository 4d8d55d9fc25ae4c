#pragma once

#include <string>
#include <string_view>

/// The suffix that marks a downloadable bundle as built for this platform.
namespace Quorvex::PlatformUtil {

inline constexpr std::string_view SUFFIX = "_android";

inline bool IsCurrentPlatformSuffixAppended(std::string_view text) {
    return text.ends_with(SUFFIX);
}

inline std::string RemovePlatfrom(std::string_view text) {
    if (IsCurrentPlatformSuffixAppended(text)) text.remove_suffix(SUFFIX.size());
    return std::string(text);
}

inline std::string AppendPlatform(std::string_view text) {
    return RemovePlatfrom(text).append(SUFFIX);
}

} // namespace Quorvex::PlatformUtil
