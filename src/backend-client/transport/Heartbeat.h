#pragma once

#include "core/Routine.h"

namespace VeltriaSDK {

/// Pings over a link and notices when it falls silent. Silence is counted in beats, so that one long frame is not
/// taken for a dead link.
class Heartbeat : public Quorvex::Owner {
public:
    Heartbeat(std::int64_t intervalMs, std::int64_t silenceLimitMs)
        : intervalMs(intervalMs), silenceLimitMs(silenceLimitMs) {}

    void Start(std::function<void()> ping, std::function<void()> onSilent) {
        Stop();
        Beat(std::move(ping), std::move(onSilent));
    }
    void Stop() { StopAllRoutines(); }
    void Heard() { silentMs = 0; }

private:
    Quorvex::Routine Beat(std::function<void()> ping, std::function<void()> onSilent) {
        for (Heard();; ping()) {
            co_await Quorvex::RealSeconds(static_cast<double>(intervalMs) / 1000);
            silentMs += intervalMs;
            if (silentMs >= silenceLimitMs) co_return onSilent();
        }
    }

    const std::int64_t intervalMs;
    const std::int64_t silenceLimitMs;
    std::int64_t silentMs = 0;
};

} // namespace VeltriaSDK
