/*
 * Estimates the server's time from pings, averaging the latest six latencies without outliers into
 * the offset that ServerTimestamp adds to the local clock.
 */
#include "backend-client/ServerClock.h"

#include "core/Clock.h"
#include "utils/MathUtil.h"

namespace VeltriaSDK {

using namespace Quorvex;

namespace {
constexpr std::size_t SampleWindow = 6;
}

std::int64_t ServerClock::LocalTimeStamp() const {
    return Clock::UtcMilliseconds();
}

void ServerClock::CalculateLatency(std::int64_t clientSendTimestamp, std::int64_t serverReceiptTimestamp,
                                   std::int64_t clientReceiptTimestamp) {
    if (latencySamples.size() == SampleWindow) latencySamples.erase(latencySamples.begin());
    latencySamples.push_back(static_cast<int>((clientReceiptTimestamp - clientSendTimestamp) / 2));

    const auto typical = MathUtil::RemoveOutliers(latencySamples, MathUtil::Median(latencySamples), 1);
    latency = static_cast<int>(MathUtil::ArithmeticMean(typical));
    // Sent at 1000, stamped 5030 by the server and received at 1060, a first ping gives latency 30
    // and offset 5030 + 30 - 1060 = 4000.
    serverClockDelta = serverReceiptTimestamp + latency - clientReceiptTimestamp;
}

} // namespace VeltriaSDK
