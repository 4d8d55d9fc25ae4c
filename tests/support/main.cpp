#include "core/Clock.h"
#include "core/Log.h"
#include "core/Random.h"
#include "platform/storage/Files.h"

#include <gmock/gmock.h>

namespace {

using namespace Quorvex;

/// Wednesday 2026-01-07, 12:00 UTC.
constexpr std::int64_t TEST_EPOCH = 1'767'787'200'000;

/// Starts every test on virtual time with the same seed and an empty profile, and fails it for each fault that it
/// leaves in the log.
class TestSurroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Clock::UseVirtualTime(TEST_EPOCH);
        Clock::timeScale = 1;
        Random::Seed(1);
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

} // namespace

int main(int argc, char** argv) {
    // The engine then thinks for milliseconds, and the same way on every run.
    setenv("QUORVEX_ENGINE_NODES", "20000", false);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestSurroundings);
    return RUN_ALL_TESTS();
}
