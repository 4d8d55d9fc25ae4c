/*
 * Takes an exclusive lock on a file in the folder without waiting; closing the descriptor gives it
 * up.
 */
#include "core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Quorvex {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    descriptor = ::open((folder / "running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A file that cannot be opened also counts as not held.
    isHeld = descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

} // namespace Quorvex
