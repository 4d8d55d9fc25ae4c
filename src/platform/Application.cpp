/*
 * Runs the life of the process, with or without a window: a timer steps Clock, and closing the
 * window, a stop signal or Quit leads to the Quitting signal. OpenWindow has to come before Run,
 * which hooks the window's frames only if there is one. When the event loop returns, Run stores
 * the window's place and then dispatches Quitting. The static methods share their state through
 * the variables at the top.
 */
#include "platform/Application.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "platform/FramePacer.h"
#include "platform/qt/Runtime.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <optional>
#include <unistd.h>

namespace Quorvex {

namespace {

// QTimer takes whole milliseconds, so any fraction in the pacer's value is dropped.
constexpr int FRAME_MILLISECONDS = static_cast<int>(FramePacer::FRAME_MILLISECONDS);
constexpr double IDLE_SECONDS = 10;

bool headless = true;
std::filesystem::path placeFile;
bool paused = false;
double lastInput = 0;

constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
// Global because a signal handler gets no context of its own; -1 marks a pipe not yet created.
// Once made, it is reused by later StopSignals.
int stopPipe[2] = {-1, -1};

// Only writes a byte, since little else is allowed inside a signal handler. The notifier at the
// other end does the quitting from the event loop.
void OnStopSignal(int) {
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(stopPipe[1], &byte, 1);
}

/// Ctrl+C in the terminal, `kill` and the end of the session ask the game to stop. It then quits as it does when its
/// window is closed, so that what is kept only in memory is saved first. A second signal ends it at once.
class StopSignals {
public:
    StopSignals() {
        // If there is no pipe, no handlers are installed and the signals keep their previous
        // effect. The empty notifier tells the destructor that there is nothing to restore.
        if (stopPipe[0] < 0 && ::pipe(stopPipe) != 0) return;
        notifier.emplace(stopPipe[0], QSocketNotifier::Read);
        QObject::connect(&*notifier, &QSocketNotifier::activated, [] {
            char byte = 0;
            // The byte must be taken out, or the pipe stays readable and the notifier keeps
            // firing.
            [[maybe_unused]] const auto read = ::read(stopPipe[0], &byte, 1);
            QGuiApplication::quit();
        });
        struct sigaction action = {};
        action.sa_handler = &OnStopSignal;
        // SA_RESETHAND restores a signal's default action once it has been caught, which lets a
        // repeat of it end the process. SA_RESTART resumes system calls that the signal
        // interrupted.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(STOP_SIGNALS); ++i)
            sigaction(STOP_SIGNALS[i], &action, &before[i]);
    }

    ~StopSignals() {
        if (!notifier) return;
        for (std::size_t i = 0; i < std::size(STOP_SIGNALS); ++i)
            sigaction(STOP_SIGNALS[i], &before[i], nullptr);
    }

    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    std::optional<QSocketNotifier> notifier;
    struct sigaction before[std::size(STOP_SIGNALS)] = {};
};

// All five values are required: a missing key or a wrong type throws, and the whole place is given
// up rather than used in part.
std::optional<WindowPlace> ReadPlace(const std::filesystem::path& file) {
    const auto text = file.empty() ? std::nullopt : Files::Read(file);
    if (!text) return std::nullopt;
    try {
        const auto place = nlohmann::json::parse(*text);
        return WindowPlace{.bounds = QRect(place.at("x").get<int>(), place.at("y").get<int>(),
                                           place.at("width").get<int>(), place.at("height").get<int>()),
                           .fullScreen = place.at("fullScreen").get<bool>()};
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("The window's place is not understood, so it opens where it first did: {}", error.what());
        return std::nullopt;
    }
}

void WritePlace(const std::filesystem::path& file, const WindowPlace& place) {
    const nlohmann::json saved = {{"x", place.bounds.x()},
                                  {"y", place.bounds.y()},
                                  {"width", place.bounds.width()},
                                  {"height", place.bounds.height()},
                                  {"fullScreen", place.fullScreen}};
    Files::Write(file, saved.dump());
}

} // namespace

void Application::OpenWindow(const std::filesystem::path& file) {
    headless = false;
    placeFile = file;
    Runtime::Get().ShowWindow(ReadPlace(file));
}

bool Application::IsHeadless() {
    return headless;
}

int Application::Run() {
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 lastFrame = 0;

    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    FramePacer pacer;
    const auto now = [&] { return static_cast<double>(elapsed.nsecsElapsed()) / 1e6; };
    QObject::connect(&frames, &QTimer::timeout, [&] {
        // A frame begun sooner by the pacer leaves the next to the frames' own time.
        if (frames.interval() != FRAME_MILLISECONDS) frames.setInterval(FRAME_MILLISECONDS);
        pacer.Began(now());
        // Takes the time since the previous frame and stores the new one in a single step. Frames
        // at 32,000,000 and 48,000,000 nanoseconds step the clock by 0.016 seconds.
        const auto before = std::exchange(lastFrame, elapsed.nsecsElapsed());
        Clock::Step(static_cast<double>(lastFrame - before) / 1e9);
    });
    frames.start(FRAME_MILLISECONDS);
    // The timer is the connection's context, so the connection ends with it and the window cannot
    // call into locals that are gone.
    if (!headless)
        QObject::connect(&Runtime::Get().window, &QQuickWindow::frameSwapped, &frames, [&] {
            if (const auto wait = pacer.Drawn(now())) frames.start(static_cast<int>(*wait));
        });

    // Lives until Run returns, so the earlier signal handling comes back only after Quitting has
    // been dispatched.
    const StopSignals stopSignals;
    const int exitCode = QGuiApplication::exec();
    // Each step has its own Catching, so a failure to write the place does not keep Quitting from
    // its listeners.
    if (!placeFile.empty()) Log::Catching([] { WritePlace(placeFile, Runtime::Get().Place()); });
    Log::Catching([] { Quitting().Dispatch(); });
    return exitCode;
}

void Application::NameWindow(const std::string& playerName) {
    const QString title = QStringLiteral("Quorvex Chess");
    Runtime::Get().window.setTitle(
        playerName.empty() ? title : title + QStringLiteral(" - ") + QString::fromStdString(playerName));
}

// With a window, quit makes the event loop return and Run dispatches Quitting; headless, it is
// dispatched here at once.
void Application::Quit() {
    if (headless)
        Quitting().Dispatch();
    else
        QGuiApplication::quit();
}

std::filesystem::path Application::DefaultProfileFolder() {
    const std::filesystem::path data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    return data / "quorvex-chess";
}

std::filesystem::path Application::InstallFolder() {
    // Goes two levels up from the running binary: /opt/game/bin/app gives /opt/game.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

bool Application::IsPaused() {
    return paused;
}

bool Application::IsIdle() {
    return IsLeftAlone(IDLE_SECONDS);
}

bool Application::IsLeftAlone(double seconds) {
    // lastInput starts at 0, so before the first input the wait is counted from the clock's zero.
    return Clock::UnscaledTime() - lastInput >= seconds;
}

void Application::NoteInput() {
    lastInput = Clock::UnscaledTime();
}

void Application::SetPaused(bool value) {
    // The new value is stored before the dispatch, so listeners that ask IsPaused already get it.
    if (std::exchange(paused, value) != value) Log::Catching([&] { PauseChanged().Dispatch(value); });
}

// A static inside the function is created on first use, so code that connects early, even during
// static initialization, finds it ready. The other signals below work the same way.
Signal<bool>& Application::PauseChanged() {
    static Signal<bool> signal;
    return signal;
}

Signal<bool>& Application::FocusChanged() {
    static Signal<bool> signal;
    return signal;
}

Signal<>& Application::Quitting() {
    static Signal<> signal;
    return signal;
}

Signal<>& Application::BackPressed() {
    static Signal<> signal;
    return signal;
}

} // namespace Quorvex
