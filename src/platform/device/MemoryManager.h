#pragma once

#include "core/Owner.h"

#include <string>

namespace Quorvex {

/// Gives back what nothing refers to whenever the device runs short of memory.
class MemoryManager : public Owner {
public:
    MemoryManager();

    void OnLowMemory();
    /// For developers: one line for each counter that the device offers, then the warnings so far.
    std::string Report() const;

private:
    void WatchMemory();

    int memoryWarningCount = 0;
    bool wasLow = false;
};

} // namespace Quorvex
