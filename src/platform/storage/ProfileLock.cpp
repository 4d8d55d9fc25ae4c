/*
 * Marks a profile folder as in use by an flock that lasts while the descriptor is open.
 */
#include "platform/storage/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Quorvex {

ProfileLock::ProfileLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Without O_CLOEXEC a program started from the game would inherit the descriptor and prolong
    // the lock.
    descriptor = ::open((folder / "running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

ProfileLock::~ProfileLock() {
    if (descriptor >= 0) ::close(descriptor);
}

} // namespace Quorvex
