#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files on the device.
namespace Quorvex::Files {

/// Holds everything that the game keeps about one player. Set once at start.
inline std::filesystem::path profileFolder;

/// A path inside the profile folder. Pass a name from outside the game through SafeName first.
std::filesystem::path InProfile(std::string_view name);

/// A file name of its own for every text, which cannot lead out of its folder.
std::string SafeName(std::string_view text);

/// What a path names as it stands: a file replaced by another, or changed, names another; a missing one, none.
struct Identity {
    std::uint64_t file = 0;
    std::int64_t size = -1;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    static Identity Of(const std::filesystem::path& path);
    bool operator==(const Identity&) const = default;
};

/// Nothing when the file is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file in one step, readable by its owner only, and creates its folder; a file that holds the content
/// already is left as it is. Throws when it cannot.
void Write(const std::filesystem::path& path, std::string_view content);

/// For files whose loss would cost the player something: each write also replaces a copy beside the file, which a
/// reader takes when the file itself is damaged.
void WriteKeepingCopy(const std::filesystem::path& path, std::string_view content);
std::filesystem::path LastGoodCopy(const std::filesystem::path& path);

} // namespace Quorvex::Files
