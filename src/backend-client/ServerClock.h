#pragma once

#include <cstdint>
#include <vector>

namespace VeltriaSDK {

/// The device's estimate of the backend's time, corrected by each ping. All times are milliseconds.
class ServerClock {
public:
    int Latency() const { return latency; }
    std::int64_t LocalTimeStamp() const;
    std::int64_t ServerTimestamp() const { return LocalTimeStamp() + serverClockDelta; }

    void CalculateLatency(std::int64_t clientSendTimestamp, std::int64_t serverReceiptTimestamp,
                          std::int64_t clientReceiptTimestamp);

private:
    int latency = 0;
    std::int64_t serverClockDelta = 0;
    std::vector<int> latencySamples;
};

} // namespace VeltriaSDK
