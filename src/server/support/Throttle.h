#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Quorvex::Server {

/// How often each key may do something: `count` at once, and `count` more over each `periodMs`, evenly. It lives in
/// memory, so a restart forgives everyone.
class Throttle {
public:
    Throttle(int count, std::int64_t periodMs) : count(count), periodMs(periodMs) {}

    /// Whether the key may act at `now`; if so, the act is counted.
    bool Take(const std::string& key, std::int64_t now);
    /// Gives back one act that `Take` counted, as for one that turned out not to count.
    void GiveBack(const std::string& key, std::int64_t now);
    /// Whether it may, without counting anything.
    bool Allows(const std::string& key, std::int64_t now) const;
    /// How many of its count the key has used and not yet got back, rounded up.
    int Used(const std::string& key, std::int64_t now) const;
    /// Forgets the keys that have their whole count back.
    void Forget(std::int64_t now);

private:
    struct Bucket {
        double left = 0;
        std::int64_t at = 0;
    };

    double Left(const Bucket& bucket, std::int64_t now) const;

    const int count;
    const std::int64_t periodMs;
    std::unordered_map<std::string, Bucket> buckets;
};

} // namespace Quorvex::Server
