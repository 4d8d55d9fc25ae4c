/*
 * Builds the path of a cached item and writes its content there, emptying the item's folder first.
 */
#include "features/lessons/ContentCache.h"

#include "core/Log.h"
#include "platform/storage/Files.h"

namespace Quorvex::ContentCache {

std::filesystem::path PathOf(std::string_view kind, std::string_view name, std::int64_t lastModified) {
    // An item changed at 1700 is kept as kind/name/1700; once the server says 1800, the old file
    // is no longer found.
    return Files::InProfile(kind) / Files::SafeName(name) / std::to_string(lastModified);
}

bool Store(const std::filesystem::path& file, std::string_view bytes) {
    try {
        std::filesystem::remove_all(file.parent_path());
        Files::Write(file, bytes);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} could not be cached: {}", file.parent_path().filename().string(), error.what());
        return false;
    }
}

} // namespace Quorvex::ContentCache
