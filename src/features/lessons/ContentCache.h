#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Quorvex::ContentCache {

/// Downloaded content in the profile: one folder an item, holding the one version that was fetched last, named by
/// the time that the server last changed it.
std::filesystem::path PathOf(std::string_view kind, std::string_view name, std::int64_t lastModified);

/// Replaces the item's other versions. False, and logged, when it cannot be written.
bool Store(const std::filesystem::path& file, std::string_view bytes);

} // namespace Quorvex::ContentCache
