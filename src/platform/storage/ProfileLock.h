#pragma once

#include <filesystem>

namespace Quorvex {

/// Held by the game that runs on a profile folder, so that a second start on the same folder can tell. The system
/// lets go of it when the process ends, however it ends.
class ProfileLock {
public:
    /// Makes the folder if it is missing.
    explicit ProfileLock(const std::filesystem::path& folder);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    /// False when another game holds the folder.
    bool IsHeld() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

} // namespace Quorvex
