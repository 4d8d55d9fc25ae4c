#include "platform/Application.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "platform/qt/Runtime.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>

namespace Quorvex {

namespace {

constexpr int FRAME_MILLISECONDS = 16;

bool headless = true;
bool paused = false;

} // namespace

void Application::OpenWindow() {
    headless = false;
    Runtime::Get().window.show();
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
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const auto before = std::exchange(lastFrame, elapsed.nsecsElapsed());
        Clock::Step(static_cast<double>(lastFrame - before) / 1e9);
    });
    frames.start(FRAME_MILLISECONDS);

    const int exitCode = QGuiApplication::exec();
    Log::Catching([] { Quitting().Dispatch(); });
    return exitCode;
}

void Application::Quit() {
    if (headless)
        Quitting().Dispatch();
    else
        QGuiApplication::quit();
}

void Application::MoveToBackground() {
    if (!headless) Runtime::Get().window.showMinimized();
}

std::filesystem::path Application::DefaultProfileFolder() {
    const std::filesystem::path data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    return data / "quorvex-chess";
}

std::filesystem::path Application::InstallFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

bool Application::IsPaused() {
    return paused;
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) Log::Catching([&] { PauseChanged().Dispatch(value); });
}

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
