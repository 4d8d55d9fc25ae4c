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
constexpr double LOBBY_SECONDS = 61;
/// What the lobby makes in its first seconds on show (rows made ahead, layouts begun) counts in every figure alike.
constexpr double LOBBY_SETTLING_SECONDS = 5;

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

/// Draws the screen as it is and prints the processor time that the process has taken, in milliseconds.
void DrawAndPrintTime() {
    Draw();
    fmt::print("{}\n", Usage::Milliseconds(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stdout);
}

/// The process that `MeasureStart` times: says how much processor time it took to draw a screen that takes taps,
/// the lobby for a returning player and the consent screen for a new one.
void ReachFirstScreen(const Path& profile, const std::function<bool(ReturningPlayer&)>& isThere) {
    ReturningPlayer player;
    player.Launch({.profile = profile});
    // `Until` looks only ten times a second.
    while (!isThere(player)) {
        if (Clock::UnscaledTime() > LONGEST_START_SECONDS) throw std::runtime_error("The first screen does not come");
        player.Wait(0);
    }
    DrawAndPrintTime();
    player.Quit();
}

/// The game's own floor beside the bare program's: made, and its first screen drawn before any frame has run.
void ReachSplash(const Path& profile) {
    ReturningPlayer player;
    player.Start({.profile = profile});
    DrawAndPrintTime();
    player.Quit();
}

/// Runs one start in a new process, which prints its processor time.
void TimeProcess(const std::string& arguments, Timings& timings) {
    setenv("BENCHMARK_ARGUMENTS", arguments.c_str(), 1);
    const double began = Usage::Milliseconds(CLOCK_MONOTONIC);
    const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(R"(exec $BENCHMARK_ARGUMENTS 2>/dev/null)", "r"), &pclose);
    double cpu = 0;
    if (!child || std::fscanf(child.get(), "%lf", &cpu) != 1)
        throw std::runtime_error("This did not start: " + arguments);
    timings.wall.push_back(Usage::Milliseconds(CLOCK_MONOTONIC) - began);
    timings.cpu.push_back(cpu);
}

/// The game's two starts and the bare program's, in turns, so that they share whatever the machine is doing. The
/// first round only warms the caches of the layouts.
void MeasureStart(const Path& profile, int starts) {
    const Path program = std::filesystem::read_symlink("/proc/self/exe");
    const Path bare = program.parent_path() / "bare-quick";
    const Path bareLayouts = profile / "bare";
    const Path newPlayer = profile / "new-player";
    if (std::system(fmt::format("'{}' write '{}' 2>/dev/null", bare.string(), bareLayouts.string()).c_str()) != 0)
        throw std::runtime_error("The bare program does not write its layouts");
    Timings bareTimings;
    Timings returning;
    Timings fresh;
    for (int start = -1; start < starts; ++start) {
        Timings ignored;
        const auto into = [&](Timings& timings) -> Timings& { return start < 0 ? ignored : timings; };
        TimeProcess(fmt::format("{} run {}", bare.string(), bareLayouts.string()), into(bareTimings));
        TimeProcess(fmt::format("{} reach-lobby {}", program.string(), profile.string()), into(returning));
        std::filesystem::remove_all(newPlayer);
        TimeProcess(fmt::format("{} reach-consent {}", program.string(), newPlayer.string()), into(fresh));
    }
    bareTimings.Print("the bare program's start");
    returning.Print("a returning player's start to a usable lobby");
    fresh.Print("a new player's start to the consent screen");
    const auto median = [](std::vector<double> times) {
        std::ranges::sort(times);
        return times.at(times.size() / 2);
    };
    for (const auto& [name, timings] : {std::pair{"returning", &returning}, std::pair{"new", &fresh}})
        fmt::print("{} player to bare: {:.2f} wall, {:.2f} CPU\n", name,
                   median(timings->wall) / median(bareTimings.wall), median(timings->cpu) / median(bareTimings.cpu));
}

/// Runs frames at a display's pace, so that the engine thinks beside them, and times each with its pointer event.
class FrameMeter : Owner {
public:
    FrameMeter() {
        Listen(Log::Written(), [this](LogType, const std::string& entry) { logged.push_back(entry); });
    }

    void Run(int frames, const std::function<void()>& input = [] {}) {
        for (int frame = 0; frame < frames; ++frame) {
            const auto next = std::chrono::steady_clock::now() + std::chrono::duration<double>(Clock::FRAME_SECONDS);
            logged.clear();
            const double wall = Usage::Milliseconds(CLOCK_MONOTONIC);
            const double cpu = Usage::Milliseconds(CLOCK_THREAD_CPUTIME_ID);
            if (frame == 0) input();
            Clock::Step(Clock::FRAME_SECONDS);
            timings.cpu.push_back(Usage::Milliseconds(CLOCK_THREAD_CPUTIME_ID) - cpu);
            timings.wall.push_back(Usage::Milliseconds(CLOCK_MONOTONIC) - wall);
            if (timings.cpu.back() > slowest.cpu) slowest = {timings.cpu.back(), wall, timings.wall.size() - 1, logged};
            std::this_thread::sleep_until(next);
        }
    }

    /// The frame that took the most of the processor, and what the game logged in it.
    void PrintSlowest() const {
        // The start is on the monotonic clock, as `perf record -k CLOCK_MONOTONIC` stamps its samples.
        fmt::print("  the slowest, frame {} ({:.2f} ms CPU), began at {:.3f} s, logged {} entries\n", slowest.index,
                   slowest.cpu, slowest.began / 1e3, slowest.logged.size());
        for (const auto& entry : slowest.logged)
            fmt::print("    {}\n", entry.substr(0, 160));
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
    struct Slowest {
        double cpu = 0;
        double began = 0;
        std::size_t index = 0;
        std::vector<std::string> logged;
    };

    static constexpr int PRESS_FRAMES = 4;
    static constexpr int SWIPE_FRAMES = 12;
    std::vector<std::string> logged;
    Slowest slowest;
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
    meter.PrintSlowest();
}

/// From the tap on the computer's play button to a second after it, as the strength dialog opens and the game
/// screen's layout is begun behind it.
void MeasureStrengthDialog(ReturningPlayer& player, const std::string& game) {
    player.BringCard(Opponent::Computer);
    player.Wait(1);
    FrameMeter meter;
    meter.Tap(player.Find(ReturningPlayer::PlayButton(Opponent::Computer)).value().Centre());
    meter.Run(FRAMES_PER_SECOND);
    meter.timings.Print("a frame of the strength dialog's opening, " + game);
    meter.PrintSlowest();
}

/// Leaves the game by taps, and times the lobby's first seconds after it, in which the game's views are let go and
/// what they left is handed back: first while the player swipes the cards, then while the lobby is left alone.
void MeasureReturn(ReturningPlayer& player, const std::string& game) {
    FrameMeter leaving;
    // What a tap opens is given half a second to come in, and the lobby is looked for meanwhile.
    while (!player.IsInLobby()) {
        const auto button = player.WayOn({"resignButton", "menuButton"});
        if (button) leaving.Tap(player.Find(*button).value().Centre());
        for (int look = 0; look < (button ? 5 : 1) && !player.IsInLobby(); ++look)
            leaving.Run(FRAMES_PER_SECOND / 10);
    }
    const Vec2 centre = Automation::WindowSize() / 2;
    FrameMeter swiping;
    for (const float direction : {1.0F, -1.0F}) {
        swiping.Swipe(centre, centre + Vec2{direction * centre.x / 3, 0});
        swiping.Run(FRAMES_PER_SECOND / 2);
    }
    swiping.timings.Print("a frame in the lobby after " + game + ", the player swiping");
    swiping.PrintSlowest();
    FrameMeter still;
    still.Run(3 * FRAMES_PER_SECOND);
    still.timings.Print("a frame in the lobby after " + game + ", left alone");
    still.PrintSlowest();
}

/// The lobby's first seconds once it takes taps, in which the screens that it leads to are made ahead.
void MeasureLobbyArrival() {
    FrameMeter meter;
    meter.Run(2 * FRAMES_PER_SECOND);
    meter.timings.Print("a frame of the lobby's first two seconds");
    meter.PrintSlowest();
}

void MeasureGameFrames(ReturningPlayer& player, Opponent opponent, int seconds) {
    const std::string game = opponent == Opponent::Computer ? "a game against the computer" : "an online game";
    player.StartGame(opponent);
    FrameMeter meter;
    while (!meter.HasRun(seconds) && player.IsPlaying()) {
        for (const Vec2 place : player.ChooseMove())
            meter.Tap(place);
        meter.Run(FRAMES_PER_SECOND / 2);
    }
    meter.timings.Print("a frame in " + game);
    meter.PrintSlowest();
    MeasureReturn(player, game);
}

/// The first opening of each screen that fills its rows when first shown, from the lobby and back, tapped as a
/// person would, a second after the lobby takes taps: each from the tap to a second after it.
void MeasureFirstOpenings(ReturningPlayer& player) {
    for (const char* button : {"shopButton", "inventoryButton", "leaderboardButton", "friendsButton"}) {
        player.GoToLobby();
        player.Wait(1);
        FrameMeter meter;
        meter.Tap(player.Find(button).value().Centre());
        meter.Run(FRAMES_PER_SECOND);
        meter.timings.Print(fmt::format("a frame of the first opening from {}", button));
        meter.PrintSlowest();
        // The friends' screen explains itself at the first visit.
        if (player.IsTappable("FindFriendDlgView/okButton")) player.Tap("FindFriendDlgView/okButton");
        if (player.IsTappable("homeButton"))
            player.Tap("homeButton");
        else
            player.Back();
    }
}

void EnterLobby(ReturningPlayer& player, const Path& profile) {
    Clock::UseVirtualTime(Clock::UtcMilliseconds());
    player.Launch({.profile = profile});
    player.GoToLobby();
}

void MeasureFrames(const Path& profile, int seconds) {
    ReturningPlayer player;
    Clock::UseVirtualTime(Clock::UtcMilliseconds());
    player.Launch({.profile = profile});
    // From the first frame in which the lobby takes taps.
    for (int frame = 0; frame < 60 * FRAMES_PER_SECOND && !player.IsInLobby(); ++frame)
        player.Wait(1.0 / FRAMES_PER_SECOND);
    MeasureLobbyArrival();
    player.GoToLobby();
    MeasureFirstOpenings(player);
    MeasureLobbyFrames(seconds);
    MeasureStrengthDialog(player, "the first game");
    MeasureGameFrames(player, Opponent::Computer, seconds);
    MeasureGameFrames(player, Opponent::OnlineBot, seconds);
    // The game screen was let go after the first game, and is made again for the second.
    MeasureStrengthDialog(player, "the second game");
    MeasureGameFrames(player, Opponent::Computer, seconds);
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
    const auto report = [&player](const std::string& when) {
        player.Wait(LOBBY_SETTLING_SECONDS);
        Draw();
        const auto heap = mallinfo2();
        fmt::print("{}: {:.1f} MB resident ({:.1f} anonymous, {:.1f} of files), {:.1f} MB of heap in use, peak {:.1f} "
                   "MB\n",
                   when, Usage::ResidentMegabytes(), Usage::Megabytes("RssAnon:"), Usage::Megabytes("RssFile:"),
                   static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20), Usage::PeakMegabytes());
        std::fflush(stdout);
    };
    for (int played = 0; played <= games; ++played) {
        if (played > 0) PlayShortGame(player, played % 2 ? Opponent::Computer : Opponent::OnlineBot);
        if (played > GAMES_PER_REPORT && played % GAMES_PER_REPORT != 0 && played != games) continue;
        report(fmt::format("after {:3} games", played));
    }
    // What the game lets go once nothing needs it, such as the engine between games.
    player.Wait(LOBBY_SECONDS);
    report("a minute later");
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
        ReachFirstScreen(argv[2], [](ReturningPlayer& player) { return player.IsInLobby(); });
    else if (command == "reach-consent" && argc == 3)
        ReachFirstScreen(argv[2], [](ReturningPlayer& player) { return player.IsAtConsent(); });
    else if (command == "reach-splash" && argc == 3)
        ReachSplash(argv[2]);
    else
        throw std::runtime_error("usage: start [TIMES] | frames [SECONDS] | memory [GAMES] | prepare PROFILE | "
                                 "reach-lobby PROFILE | reach-consent PROFILE | reach-splash PROFILE");
    return Log::TakeFaults().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "game-benchmark: {}\n", error.what());
    return 2;
}
