/*
 * Keeps a bucket of acts for each key and refills it by the time that has passed, worked out on
 * demand rather than by a timer. A key without a bucket counts as full, which is what lets
 * `Forget` drop full ones without changing any answer.
 */
#include "server/support/Throttle.h"

#include <algorithm>
#include <cmath>

namespace Quorvex::Server {

double Throttle::Left(const Bucket& bucket, std::int64_t now) const {
    // With a count of 5 and a period of 60000, 12000 ms give back one act. A clock that has gone
    // backwards gives back nothing.
    const double refilled = static_cast<double>(std::max<std::int64_t>(0, now - bucket.at)) * count / periodMs;
    return std::min<double>(count, bucket.left + refilled);
}

bool Throttle::Take(const std::string& key, std::int64_t now) {
    const auto [found, added] = buckets.try_emplace(key, Bucket{static_cast<double>(count), now});
    Bucket& bucket = found->second;
    // The refill is stored even when the act is refused, so a refusal costs the key nothing.
    bucket = {Left(bucket, now), now};
    if (bucket.left < 1) return false;

    bucket.left -= 1;
    return true;
}

void Throttle::GiveBack(const std::string& key, std::int64_t now) {
    const auto found = buckets.find(key);
    if (found == buckets.end()) return;
    Bucket& bucket = found->second;
    bucket = {std::min<double>(count, Left(bucket, now) + 1), now};
}

bool Throttle::Allows(const std::string& key, std::int64_t now) const {
    const auto found = buckets.find(key);
    return found == buckets.end() || Left(found->second, now) >= 1;
}

int Throttle::Used(const std::string& key, std::int64_t now) const {
    const auto found = buckets.find(key);
    // With a count of 5 and 3.4 left, 1.6 are used, reported as 2.
    return found == buckets.end() ? 0 : static_cast<int>(std::ceil(count - Left(found->second, now)));
}

void Throttle::Forget(std::int64_t now) {
    std::erase_if(buckets, [&](const auto& entry) { return Left(entry.second, now) >= count; });
}

} // namespace Quorvex::Server
