#pragma once

#include "core/Owner.h"

#include <string>

namespace Quorvex {

/// Gives back what nothing refers to whenever the device runs short of memory.
class MemoryManager : public Owner {
public:
    MemoryManager();
    ~MemoryManager() override;

    /// For the first seconds of the game, from before Qt starts: the threads made meanwhile share the first heap,
    /// which keeps what the start frees.
    static void HoldStartHeap();

    void OnLowMemory();
    /// For developers: one line for each counter that the device offers, then the warnings so far.
    std::string Report() const;

private:
    /// The allocator's own rules again, and what the start left free given back.
    static void ReleaseStartHeap();
    void WatchMemory();

    int memoryWarningCount = 0;
    bool wasLow = false;
};

} // namespace Quorvex
