// The game as `quorvex-chess` runs it, in a real window, that reports when a control first takes a tap and what the
// frames up to it cost. `tools/benchmarks/start-window.py` runs it; see docs/performance.md.

#include "app/Game.h"
#include "core/FolderLock.h"
#include "core/Log.h"
#include "platform/Application.h"
#include "platform/qt/Runtime.h"
#include "platform/scene/Automation.h"

#include <QTimer>

#include <filesystem>
#include <time.h>

namespace {

constexpr char USAGE[] = "usage: BENCHMARK_LAUNCHED_AT=MS start-window --profile DIR --until CONTROL [--shots DIR] "
                         "[--then SECONDS]\n"
                         "MS: the monotonic clock's milliseconds at the launch, as start-window.py sets it\n";

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// How many frames after the tappable one are shot too, to see the screen settle.
constexpr int FRAMES_SHOT_AFTER = 10;

/// Each frame that the window draws, from the first to the one that shows the control able to take a tap.
class FrameWatch {
public:
    FrameWatch(std::string control, double launchedAt, std::filesystem::path shots, double thenSeconds)
        : watch(std::move(control)), launchedAt(launchedAt), shots(std::move(shots)), thenSeconds(thenSeconds) {
        auto& window = Quorvex::Runtime::Get().window;
        // Once the items are polished, as a press would find them in the frame about to be drawn. The look is the
        // benchmark's own work, so it is left out of the frame's.
        QObject::connect(&window, &QQuickWindow::afterAnimating, [this] {
            const double before = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
            isTappable = watch.IsTappable();
            looking += Milliseconds(CLOCK_THREAD_CPUTIME_ID) - before;
        });
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { OnFrame(); });
    }

private:
    void OnFrame() {
        const double wall = Milliseconds(CLOCK_MONOTONIC);
        const double cpu = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        if (frames > 0) {
            longestGap = std::max(longestGap, wall - lastWall);
            longestFrame = std::max(longestFrame, cpu - lastCpu - looking);
            each += fmt::format("{}{:.0f}@{:.1f}", each.empty() ? "" : " ", cpu - lastCpu - looking, wall - launchedAt);
        } else {
            firstFrame = wall;
        }
        ++frames;
        Shoot();
        if (done && thenSeconds > 0) Then(wall, cpu);
        lastWall = wall;
        lastCpu = cpu;
        looking = 0;
        if (done && !shots.empty() && ++framesAfter > FRAMES_SHOT_AFTER) Quorvex::Application::Quit();
        if (!isTappable || done) return;
        done = true;
        tappableAt = wall;
        fmt::print("{{\"tappable\": {:.1f}, \"firstFrame\": {:.1f}, \"frames\": {}, \"longestFrameCpu\": {:.1f}, "
                   "\"longestGap\": {:.1f}, \"processCpu\": {:.1f}, \"each\": \"{}\"}}\n",
                   wall - launchedAt, firstFrame - launchedAt, frames, longestFrame, longestGap,
                   Milliseconds(CLOCK_PROCESS_CPUTIME_ID), each);
        std::fflush(stdout);
        if (shots.empty() && thenSeconds <= 0) Quorvex::Application::Quit();
        thenCpu = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        if (thenSeconds > 0) QTimer::singleShot(static_cast<int>(thenSeconds * 1e3), [this] { ReportThen(); });
    }

    /// The frames of the screen's first seconds once it takes taps, as the screens that it leads to are made.
    void Then(double wall, double cpu) {
        thenGap = std::max(thenGap, wall - lastWall);
        thenLongestFrame = std::max(thenLongestFrame, cpu - lastCpu - looking);
        ++thenFrames;
    }

    void ReportThen() const {
        fmt::print("{{\"then\": {:.1f}, \"frames\": {}, \"longestFrameCpu\": {:.1f}, \"longestGap\": {:.1f}, "
                   "\"processCpu\": {:.1f}}}\n",
                   Milliseconds(CLOCK_MONOTONIC) - tappableAt, thenFrames, thenLongestFrame, thenGap,
                   Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - thenCpu);
        std::fflush(stdout);
        Quorvex::Application::Quit();
    }

    /// The frame just drawn, as the window shows it, for a look at how the start hands over to its first screen.
    void Shoot() const {
        if (shots.empty()) return;
        auto& window = Quorvex::Runtime::Get().window;
        window.grabWindow().save(QString::fromStdString((shots / fmt::format("{:03}.png", frames)).string()));
    }

    Quorvex::Automation::Watch watch;
    const double launchedAt;
    const std::filesystem::path shots;
    double thenSeconds;
    bool isTappable = false;
    bool done = false;
    int framesAfter = 0;
    int frames = 0;
    double firstFrame = 0;
    double lastWall = 0;
    double lastCpu = 0;
    double looking = 0;
    double longestGap = 0;
    double longestFrame = 0;
    /// Each frame after the first, as its milliseconds of the processor @ its end after the launch.
    std::string each;
    double tappableAt = 0;
    double thenCpu = 0;
    double thenGap = 0;
    double thenLongestFrame = 0;
    int thenFrames = 0;
};

} // namespace

int main(int argc, char** argv) try {
    using namespace Quorvex;

    GameOptions options;
    std::string control;
    std::filesystem::path shots;
    double thenSeconds = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--profile") options.profile = argv[i + 1];
        if (option == "--until") control = argv[i + 1];
        // Each frame's picture costs more than the frame: the times are then no measure.
        if (option == "--shots") shots = argv[i + 1];
        // The frames go on being timed for that long once the control takes a tap.
        if (option == "--then") thenSeconds = std::stod(argv[i + 1]);
    }
    // The launcher's reading of the monotonic clock, in milliseconds, just before it started this process.
    const char* launched = std::getenv("BENCHMARK_LAUNCHED_AT");
    if (options.profile.empty() || control.empty() || !launched) {
        fmt::print(stderr, USAGE);
        return 2;
    }
    const FolderLock lock(options.profile);
    if (!lock.IsHeld()) throw std::runtime_error("another game is running on the profile");

    Log::enabled = DEBUG_BUILD;
    Application::OpenWindow(options.profile / "window.json");
    if (!shots.empty()) std::filesystem::create_directories(shots);
    const FrameWatch frames(control, std::stod(launched), shots, thenSeconds);
    const Game game(options);
    return Application::Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "start-window: {}\n", error.what());
    return 1;
}
