// Measures the whole game without a display: its start, its frames and its memory. See docs/performance.md.

#include "benchmarks/game/ReturningPlayer.h"
#include "benchmarks/game/Usage.h"
#include "core/Log.h"
#include "core/Random.h"

#include <malloc.h>

#include <thread>

namespace Quorvex {
namespace {

using Opponent = ReturningPlayer::Opponent;
using Path = std::filesystem::path;

constexpr int FRAMES_PER_SECOND = 60;
constexpr int LONGEST_START_SECONDS = 30;
constexpr int MOVES_PER_GAME = 8;
constexpr int GAMES_PER_REPORT = 10;

/// Durations by the wall clock and on the processor, which differ on a busy machine.
struct Timings {
    std::vector<double> wall;
    std::vector<double> cpu;

    void Print(const std::string& name) const {
        fmt::print("{} ({} times)\n  wall {}\n  CPU  {}\n", name, wall.size(), Summary(wall), Summary(cpu));
    }

private:
    static std::string Summary(std::vector<double> times) {
        std::ranges::sort(times);
        return fmt::format("median {:.2f} ms, p99 {:.2f} ms, most {:.2f} ms", times.at(times.size() / 2),
                           times.at(times.size() * 99 / 100), times.back());
    }
};

void Draw() {
    Picture::CaptureScreen();
}

/// The process that `MeasureStart` times: says how much processor time it took to draw a lobby that takes taps.
void ReachLobby(const Path& profile) {
    ReturningPlayer player;
    player.Launch({.profile = profile});
    // `Until` looks only ten times a second.
    while (!player.IsInLobby()) {
        if (Clock::UnscaledTime() > LONGEST_START_SECONDS) throw std::runtime_error("The lobby does not come");
        player.Wait(0);
    }
    Draw();
    fmt::print("{}\n", Usage::Milliseconds(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stdout);
    player.Quit();
}

void MeasureStart(const Path& profile, int starts) {
    setenv("BENCHMARK_PROGRAM", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    setenv("BENCHMARK_PROFILE", profile.c_str(), 1);
    Timings timings;
    for (int start = 0; start < starts; ++start) {
        const double began = Usage::Milliseconds(CLOCK_MONOTONIC);
        const std::unique_ptr<FILE, int (*)(FILE*)> child(
            popen(R"(exec "$BENCHMARK_PROGRAM" reach-lobby "$BENCHMARK_PROFILE")", "r"), &pclose);
        double cpu = 0;
        if (!child || std::fscanf(child.get(), "%lf", &cpu) != 1) throw std::runtime_error("The game did not start");
        timings.wall.push_back(Usage::Milliseconds(CLOCK_MONOTONIC) - began);
        timings.cpu.push_back(cpu);
    }
    timings.Print("start to a usable lobby");
}

/// Runs frames at a display's pace, so that the engine thinks beside them, and times each with its pointer event.
class FrameMeter {
public:
    void Run(int frames, const std::function<void()>& input = [] {}) {
        for (int frame = 0; frame < frames; ++frame) {
            const auto next = std::chrono::steady_clock::now() + std::chrono::duration<double>(Clock::FRAME_SECONDS);
            const double wall = Usage::Milliseconds(CLOCK_MONOTONIC);
            const double cpu = Usage::Milliseconds(CLOCK_THREAD_CPUTIME_ID);
            if (frame == 0) input();
            Clock::Step(Clock::FRAME_SECONDS);
            timings.cpu.push_back(Usage::Milliseconds(CLOCK_THREAD_CPUTIME_ID) - cpu);
            timings.wall.push_back(Usage::Milliseconds(CLOCK_MONOTONIC) - wall);
            std::this_thread::sleep_until(next);
        }
    }

    void Tap(Vec2 point) {
        Run(PRESS_FRAMES, [&] { Automation::Press(point); });
        Run(PRESS_FRAMES, [&] { Automation::Release(point); });
    }

    void Swipe(Vec2 from, Vec2 to) {
        Run(1, [&] { Automation::Press(from); });
        for (int step = 1; step <= SWIPE_FRAMES; ++step)
            Run(1, [&] { Automation::Move(Lerp(from, to, static_cast<float>(step) / SWIPE_FRAMES)); });
        Run(1, [&] { Automation::Release(to); });
    }

    bool HasRun(int seconds) const { return std::ssize(timings.wall) >= seconds * FRAMES_PER_SECOND; }

    Timings timings;

private:
    static constexpr int PRESS_FRAMES = 4;
    static constexpr int SWIPE_FRAMES = 12;
};

void MeasureLobbyFrames(int seconds) {
    const Vec2 centre = Automation::WindowSize() / 2;
    FrameMeter meter;
    while (!meter.HasRun(seconds)) {
        for (const float direction : {-1.0F, 1.0F}) {
            meter.Swipe(centre, centre + Vec2{direction * centre.x / 3, 0});
            meter.Run(2 * FRAMES_PER_SECOND);
        }
    }
    meter.timings.Print("a frame in the lobby");
}

void MeasureGameFrames(ReturningPlayer& player, Opponent opponent, int seconds) {
    player.StartGame(opponent);
    FrameMeter meter;
    while (!meter.HasRun(seconds) && player.IsPlaying()) {
        for (const Vec2 place : player.ChooseMove())
            meter.Tap(place);
        meter.Run(FRAMES_PER_SECOND / 2);
    }
    meter.timings.Print(opponent == Opponent::Computer ? "a frame against the computer" : "a frame in an online game");
    player.LeaveGame();
}

void EnterLobby(ReturningPlayer& player, const Path& profile) {
    Clock::UseVirtualTime(Clock::UtcMilliseconds());
    player.Launch({.profile = profile});
    player.GoToLobby();
}

void MeasureFrames(const Path& profile, int seconds) {
    ReturningPlayer player;
    EnterLobby(player, profile);
    MeasureLobbyFrames(seconds);
    MeasureGameFrames(player, Opponent::Computer, seconds);
    MeasureGameFrames(player, Opponent::OnlineBot, seconds);
    player.Quit();
}

void PlayShortGame(ReturningPlayer& player, Opponent opponent) {
    player.StartGame(opponent);
    for (int move = 0; move < MOVES_PER_GAME; ++move) {
        while (player.IsPlaying() && player.ChooseMove().empty())
            player.Wait(1);
        player.Wait(1);
        for (const Vec2 place : player.ChooseMove())
            player.TapAt(place);
    }
    player.LeaveGame();
}

void MeasureMemory(const Path& profile, int games) {
    // Memory does not depend on how long the engine thinks.
    setenv("QUORVEX_ENGINE_NODES", "2000", 0);
    ReturningPlayer player;
    // Pictures and glyphs take their memory when they are first drawn.
    player.onLook = &Draw;
    EnterLobby(player, profile);
    Draw();
    for (int played = 0; played <= games; ++played) {
        if (played > 0) PlayShortGame(player, played % 2 ? Opponent::Computer : Opponent::OnlineBot);
        if (played % GAMES_PER_REPORT != 0 && played != games) continue;
        const auto heap = mallinfo2();
        fmt::print("after {:3} games: {:.1f} MB resident, {:.1f} MB of heap in use, peak {:.1f} MB\n", played,
                   Usage::ResidentMegabytes(), static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
                   Usage::PeakMegabytes());
        std::fflush(stdout);
    }
    player.Quit();
}

struct Measurement {
    void (*run)(const Path& profile, int amount);
    int usualAmount;
};

const std::map<std::string, Measurement> MEASUREMENTS{
    {"start", {&MeasureStart, 9}}, {"frames", {&MeasureFrames, 30}}, {"memory", {&MeasureMemory, 50}}};

void Measure(const Measurement& measurement, int amount) {
    const Path profile = std::filesystem::temp_directory_path() / ("quorvex-benchmark-" + Random::UniqueId());
    ReturningPlayer::Prepare(profile);
    Random::Seed(1);
    measurement.run(profile, amount);
    std::filesystem::remove_all(profile);
}

} // namespace
} // namespace Quorvex

int main(int argc, char** argv) try {
    using namespace Quorvex;

    const std::string command = argc > 1 ? argv[1] : "";
    if (const auto found = MEASUREMENTS.find(command); found != MEASUREMENTS.end())
        Measure(found->second, argc > 2 ? std::stoi(argv[2]) : found->second.usualAmount);
    else if (command == "prepare" && argc == 3)
        ReturningPlayer::Prepare(argv[2]);
    else if (command == "reach-lobby" && argc == 3)
        ReachLobby(argv[2]);
    else
        throw std::runtime_error("usage: start [TIMES] | frames [SECONDS] | memory [GAMES] | prepare PROFILE");
    return Log::TakeFaults().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "game-benchmark: {}\n", error.what());
    return 2;
}
