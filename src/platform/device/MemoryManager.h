#pragma once

#include "core/Owner.h"

#include <string>

namespace Quorvex {

/// Gives back what nothing refers to whenever the device runs short of memory.
class MemoryManager : public Owner {
public:
    MemoryManager();

    void OnLowMemory();
    /// Hands the pages left free in the allocator back to the system, which otherwise stay resident until something
    /// else fills them; so too the pages of the packs that pictures and sounds were read from.
    static void GiveBackFreedPages();
    /// For developers: one line for each counter that the device offers, then the warnings so far.
    std::string Report() const;

private:
    void WatchMemory();

    int memoryWarningCount = 0;
    bool wasLow = false;
};

} // namespace Quorvex
