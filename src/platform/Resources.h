#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The read-only files that the build packs with the game, named by their path below assets/.
namespace Quorvex::Resources {

/// Makes the packs visible to Qt as ":/<path>". The other functions do this themselves.
void Mount();
/// Unmaps the pages of the packs that have been read, which the system keeps in its cache: the next reading maps
/// them again. From any thread.
void GiveBackPages();

bool Exists(std::string_view path);
/// Throws when there is no such file.
std::string Read(std::string_view path);
/// The names in a folder, sorted.
std::vector<std::string> List(std::string_view folder);
/// Whether assets/art has a picture of that name, such as "Flags/DE".
bool HasPicture(std::string_view name);

} // namespace Quorvex::Resources
