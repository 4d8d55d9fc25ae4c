#pragma once

#include "core/Owner.h"

#include <string>

namespace Quorvex {

/// Gives back what nothing refers to whenever the device runs short of memory.
class MemoryManager : public Owner {
public:
    MemoryManager();
    ~MemoryManager() override;

    /// For the first seconds of the game, from before Qt starts: the heap takes room for the whole start at once, and
    /// the threads made meanwhile share it.
    static void HoldStartHeap();

    void OnLowMemory();
    /// For developers: one line for each counter that the device offers, then the warnings so far.
    std::string Report() const;

private:
    /// The allocator's own rules again, and the room that the start left free given back.
    static void ReleaseStartHeap();
    void WatchMemory();

    int memoryWarningCount = 0;
    bool wasLow = false;
};

} // namespace Quorvex
