#pragma once

#include <cstdint>

namespace Quorvex {

/// The server's time, with which every timer of the economy and of events compares.
class IServerClock {
public:
    virtual ~IServerClock() = default;

    /// Milliseconds; 0 until the first ping has been answered.
    virtual int latency() const = 0;
    /// Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t currentTimestamp() const = 0;
};

} // namespace Quorvex
