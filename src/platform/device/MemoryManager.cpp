#include "platform/device/MemoryManager.h"

#include "core/Log.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/qt/Runtime.h"
#include "platform/storage/Files.h"

#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace Quorvex {
namespace {

constexpr std::int64_t LOW_MEMORY_MEGABYTES = 128;
/// Blocks from this size up, such as a picture's pixels, are mapped on their own.
constexpr int LARGE_BLOCK_BYTES = 128 * 1024;
/// What the heap keeps free at its top while the game starts: more than a start fills, with the blocks of the threads
/// that Qt makes then.
constexpr int START_TRIM_BYTES = 32 * 1024 * 1024;
/// How long the start's rules for the heap hold: longer than a start takes on a slow device.
constexpr double START_SECONDS = 10;
/// The allocator's own limits, which `mallopt` takes back only as numbers.
constexpr int TRIM_BYTES = 128 * 1024;
constexpr int ARENAS_A_CORE = 8;

bool isHoldingStartHeap = false;
/// Whether the environment limits the heaps, which then stands.
bool isArenaCountGiven = false;

constexpr std::pair<std::string_view, std::string_view> PROCESS_COUNTERS[] = {
    {"Total Reserved Memory", "VmData:"},
    {"Total Used Memory", "VmRSS:"},
};

/// Reads a line such as "VmRSS:  2048 kB" from one of the kernel's tables.
std::optional<std::int64_t> Megabytes(const char* table, std::string_view row) {
    const std::string text = Files::Read(table).value_or("");
    const auto start = text.find(row);
    std::int64_t kilobytes = 0;
    if (start == text.npos || !(std::istringstream(text.substr(start + row.size())) >> kilobytes)) return std::nullopt;
    return kilobytes / 1024;
}

} // namespace

void MemoryManager::HoldStartHeap() {
#if defined(__GLIBC__)
    if (std::exchange(isHoldingStartHeap, true)) return;
    // The threads made meanwhile (the layouts' loader, Qt's pool) take their blocks from the first heap rather than
    // each from a heap of its own that grows by the page, and the heap keeps what the start frees at its top, which it
    // would otherwise hand back and take again as fresh pages. Large pages are not asked for: after the device has
    // rested, the system gives them several times slower than the small pages that a start touches.
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    isArenaCountGiven = std::getenv("MALLOC_ARENA_MAX") || (tunables && std::strstr(tunables, "arena_max"));
    if (!isArenaCountGiven) mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, START_TRIM_BYTES);
#endif
}

void MemoryManager::ReleaseStartHeap() {
#if defined(__GLIBC__)
    if (!std::exchange(isHoldingStartHeap, false)) return;
    if (!isArenaCountGiven)
        mallopt(M_ARENA_MAX, ARENAS_A_CORE * static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
    mallopt(M_TRIM_THRESHOLD, TRIM_BYTES);
    malloc_trim(0);
#endif
}

MemoryManager::MemoryManager() {
#if defined(__GLIBC__)
    // So that freeing a large block hands it back to the system. Left to itself the allocator raises this limit as
    // such blocks are freed, and then puts them in its heap, where the holes that the pictures of a screen let go
    // leave are pinned by the small objects made in them later.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
    if (!Application::IsHeadless()) EverySecond(&MemoryManager::WatchMemory);
    // Then the start's heap follows the allocator's own rules, and the pages that the start read from the packs (the
    // splash's and the lobby's pictures, the first sounds) go back to the system's cache, as views let go do later.
    Delay(START_SECONDS, [] {
        ReleaseStartHeap();
        Resources::GiveBackPages();
    });
}

MemoryManager::~MemoryManager() {
    ReleaseStartHeap();
}

// A desktop sends no notice of its own.
void MemoryManager::WatchMemory() {
    const auto available = Megabytes("/proc/meminfo", "MemAvailable:");
    const bool isLow = available && *available < LOW_MEMORY_MEGABYTES;
    if (!std::exchange(wasLow, isLow) && isLow) OnLowMemory();
}

void MemoryManager::OnLowMemory() {
    ++memoryWarningCount;
    Runtime::Get().engine.collectGarbage();
    Runtime::Get().window.releaseResources();
    Resources::GiveBackPages();
    Log::Warning("{}", Report());
}

std::string MemoryManager::Report() const {
    std::string report;
    for (const auto& [label, row] : PROCESS_COUNTERS) {
        if (const auto size = Megabytes("/proc/self/status", row)) report += fmt::format("{}: {} MB\n", label, *size);
    }
    if (memoryWarningCount > 0) report += fmt::format("({}) low memory warning(s)\n", memoryWarningCount);
    return report;
}

} // namespace Quorvex
