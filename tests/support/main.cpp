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

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <cstring>
#include <unistd.h>

/// The sanitizers' test programs pass over the known leaks of the libraries below the game, listed in
/// tools/leaks.supp beside the build folder whose bin/ holds them. LSAN_OPTIONS, where it is set, still decides.
extern "C" const char* __lsan_default_options() {
    static char options[4096] = "suppressions=";
    char* const path = options + std::strlen(options);
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof options - (path - options) - 32);
    if (length <= 0) return "";
    path[length] = 0;
    for (int up = 0; up < 3; ++up) {
        if (char* slash = std::strrchr(path, '/')) *slash = 0;
    }
    std::strcat(path, "/tools/leaks.supp");
    return options;
}

/// Debian names the symbolizer by its version.
extern "C" const char* __asan_default_options() {
    constexpr const char* symbolizer = "/usr/bin/llvm-symbolizer-19";
    return ::access(symbolizer, X_OK) == 0 ? "external_symbolizer_path=/usr/bin/llvm-symbolizer-19" : "";
}
#endif
#endif

int main(int argc, char** argv) {
    // The engine then thinks for milliseconds, and the same way on every run.
    setenv("QUORVEX_ENGINE_NODES", "20000", false);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestSurroundings);
    return RUN_ALL_TESTS();
}
