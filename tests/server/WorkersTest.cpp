#include "server/support/Workers.h"

#include <gmock/gmock.h>

#include <future>

namespace Quorvex::Server {
namespace {

// The checks of accounts whose ends were refused wait behind the others, ranked by how many were refused.
TEST(WorkersTest, WaitingJobsStartByRankAndInTurnWithinOne) {
    Workers workers(1, 16);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<std::string> started;
    const auto job = [&](std::string name) {
        return [&, name] {
            const std::scoped_lock lock(mutex);
            started.push_back(name);
            return Workers::Then{};
        };
    };
    ASSERT_TRUE(workers.Post([released] {
        released.wait();
        return Workers::Then{};
    }));
    for (const auto& [name, rank] : {std::pair{"forged 1", 1}, {"forged 2", 2}, {"forged 3", 1}, {"honest", 0}})
        ASSERT_TRUE(workers.Post(job(name), rank));
    release.set_value();
    while (true) {
        const std::scoped_lock lock(mutex);
        if (started.size() == 4) break;
    }
    EXPECT_THAT(started, testing::ElementsAre("honest", "forged 1", "forged 3", "forged 2"));
}

} // namespace
} // namespace Quorvex::Server
