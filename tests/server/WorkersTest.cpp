#include "server/support/Workers.h"

#include <gmock/gmock.h>

#include <future>
#include <latch>
#include <semaphore>
#include <set>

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

// The embedded server makes its pools at every start, and most starts hash no password and check no game.
TEST(WorkersTest, ThreadsStartOnlyWhenNoneIsFreeForAJob) {
    Workers workers(3, 16);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    const auto record = [&] {
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
        return Workers::Then{};
    };
    // The wake comes once a job has finished and its thread is free again.
    std::counting_semaphore<16> finishedJobs(0);
    workers.SetWake([&] { finishedJobs.release(); });
    for (int job = 0; job < 5; ++job) {
        ASSERT_TRUE(workers.Post(record));
        finishedJobs.acquire();
    }
    EXPECT_EQ(threads.size(), 1U) << "one job at a time needs one thread";

    // Three jobs that each wait for all three to have started need three threads at once.
    std::latch together(3);
    for (int job = 0; job < 3; ++job) {
        ASSERT_TRUE(workers.Post([&] {
            together.arrive_and_wait();
            return record();
        }));
    }
    for (int job = 0; job < 3; ++job)
        finishedJobs.acquire();
    EXPECT_EQ(threads.size(), 3U);
}

} // namespace
} // namespace Quorvex::Server
