/*
 * Reads clocks and memory figures straight from the kernel, without keeping any state between
 * calls.
 */
#pragma once

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

/// What the process has used, as the kernel counts it.
namespace Quorvex::Usage {

inline double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

inline double Megabytes(const std::string& statusRow) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(statusRow)) return std::stod(line.substr(statusRow.size())) / 1024;
    // `stod` skips the blanks and stops at the unit: "VmRSS: 204800 kB" gives 204800 / 1024 = 200.
    // A missing row throws instead of passing for zero.
    throw std::runtime_error("The kernel does not report " + statusRow);
}

inline double ResidentMegabytes() {
    return Megabytes("VmRSS:");
}

inline double PeakMegabytes() {
    return Megabytes("VmHWM:");
}

} // namespace Quorvex::Usage
