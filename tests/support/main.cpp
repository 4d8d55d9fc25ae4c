#include "core/Clock.h"
#include "core/Log.h"
#include "core/Random.h"
#include "platform/storage/Files.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

extern char** environ;

namespace {

using namespace Quorvex;

/// Wednesday 2026-01-07, 12:00 UTC.
constexpr std::int64_t TEST_EPOCH = 1'767'787'200'000;

/// Starts every test on virtual time with the same seed and an empty profile, and fails it for each fault that it
/// leaves in the log. `QUORVEX_SEED=N` gives every test another seed, so that a run goes through other chances.
class TestSurroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Clock::UseVirtualTime(TEST_EPOCH);
        Clock::timeScale = 1;
        const char* seed = std::getenv("QUORVEX_SEED");
        Random::Seed(seed ? std::strtoull(seed, nullptr, 10) : 1);
        Files::profileFolder = profile;
    }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& fault : Log::TakeFaults())
            ADD_FAILURE() << "Logged: " << fault;
        std::filesystem::remove_all(profile);
    }

    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("quorvex-test-" + Random::UniqueId());
};

/// A test that runs out of time ends the program before the test runner kills it, with its name and the stack of each
/// of its threads, so that a hang says where it is.
class Watchdog : public testing::EmptyTestEventListener {
public:
    Watchdog() : thread([this] { Watch(); }) {}

    ~Watchdog() override {
        {
            const std::scoped_lock lock(mutex);
            isDone = true;
        }
        wake.notify_one();
        thread.join();
    }

private:
    using Time = std::chrono::steady_clock;
    static constexpr auto LIMIT = std::chrono::seconds(QUORVEX_TEST_WATCHDOG_SECONDS);

    void OnTestStart(const testing::TestInfo& test) override {
        const std::scoped_lock lock(mutex);
        name = std::string(test.test_suite_name()) + "." + test.name();
        deadline = Time::now() + LIMIT;
    }

    void OnTestEnd(const testing::TestInfo&) override {
        const std::scoped_lock lock(mutex);
        deadline = Time::time_point::max();
    }

    void Watch() {
        std::unique_lock lock(mutex);
        while (!isDone) {
            wake.wait_until(lock, std::min(deadline, Time::now() + std::chrono::seconds(1)));
            if (Time::now() >= deadline) Bark();
        }
    }

    [[noreturn]] void Bark() const {
        std::fflush(stdout);
        std::fprintf(stderr, "\n%s ran out of time after %lld s. Where each of its threads stands:\n", name.c_str(),
                     static_cast<long long>(LIMIT.count()));
        std::fflush(stderr);
        const std::string pid = std::to_string(getpid());
        const char* arguments[] = {"gdb", "-p", pid.c_str(), "-batch", "-nx", "-ex", "thread apply all bt", nullptr};
        pid_t debugger = 0;
        if (posix_spawnp(&debugger, "gdb", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0) {
            waitpid(debugger, nullptr, 0);
        } else {
            std::fprintf(stderr, "gdb could not be started, so there are no stacks.\n");
        }
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::string name;
    Time::time_point deadline = Time::time_point::max();
    bool isDone = false;
    std::thread thread;
};

} // namespace

int main(int argc, char** argv) {
    // The engine then thinks for milliseconds, and the same way on every run.
    setenv("QUORVEX_ENGINE_NODES", "20000", false);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestSurroundings);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    return RUN_ALL_TESTS();
}
