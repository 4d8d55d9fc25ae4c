#include "server/support/Heaps.h"

#include <malloc.h>

namespace Quorvex::Server::Heaps {
namespace {

constexpr int Megabyte = 1024 * 1024;
constexpr int SteadyTopPad = 64 * Megabyte;
constexpr int SteadyTrimThreshold = 256 * Megabyte;
constexpr int SteadyMmapThreshold = 16 * Megabyte;
/// While a release runs: a heap whose free end is larger gives it back. The allocator's own default.
constexpr int ReleaseTrimThreshold = 128 * 1024;

bool steady = false;

} // namespace

void KeepSteady() {
    mallopt(M_TOP_PAD, SteadyTopPad);
    mallopt(M_TRIM_THRESHOLD, SteadyTrimThreshold);
    mallopt(M_MMAP_THRESHOLD, SteadyMmapThreshold);
    steady = true;
}

void GiveBack(const std::function<void()>& release) {
    // `malloc_trim` gives back the free pages inside each heap, but not the free end of a thread's heap: that goes
    // only as a block is freed next to it, and only while the threshold is low.
    if (steady) {
        mallopt(M_TOP_PAD, 0);
        mallopt(M_TRIM_THRESHOLD, ReleaseTrimThreshold);
    }
    release();
    if (steady) {
        mallopt(M_TOP_PAD, SteadyTopPad);
        mallopt(M_TRIM_THRESHOLD, SteadyTrimThreshold);
    }
    malloc_trim(0);
}

} // namespace Quorvex::Server::Heaps
