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
#include <utility>

namespace Quorvex {
namespace {

constexpr std::int64_t LOW_MEMORY_MEGABYTES = 128;
/// Blocks from this size up, such as a picture's pixels, are mapped on their own.
constexpr int LARGE_BLOCK_BYTES = 128 * 1024;
/// When what the start left free goes back to the system: later than a start takes on a slow device.
constexpr double START_SECONDS = 10;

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

MemoryManager::MemoryManager() {
#if defined(__GLIBC__)
    // So that freeing a large block hands it back to the system. Left to itself the allocator raises this limit as
    // such blocks are freed, and then puts them in its heap, where the holes that the pictures of a screen let go
    // leave are pinned by the small objects made in them later.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
    if (!Application::IsHeadless()) EverySecond(&MemoryManager::WatchMemory);
    // Once the game has started, what the start left free in the heap and the pages that it read from the packs (the
    // splash's and the lobby's pictures, the first sounds) go back to the system, as views let go do later. The start
    // keeps the allocator's own rules: a heap shared by its threads, or one in large pages, made it slower.
    Delay(START_SECONDS, &MemoryManager::GiveBackFreedPages);
}

void MemoryManager::GiveBackFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    Resources::GiveBackPages();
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
