#pragma once

#include <filesystem>

namespace Quorvex {

/// Held by the one process that works in a folder (a game on its profile, a server on its data), so that a second
/// start on the same folder can tell. The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if it is missing. An empty path stands for no folder, which nobody else can hold.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False when another process holds the folder.
    bool IsHeld() const { return isHeld; }

private:
    int descriptor = -1;
    bool isHeld = true;
};

} // namespace Quorvex
