/*
 * Runs the real application loop and window to check how the game quits and how it remembers its
 * window. Timers of zero length act from inside Application::Run, which otherwise would not
 * return. The runtime and its window are shared, so each step starts from the state that the one
 * before it left.
 */
#include "platform/Application.h"
#include "core/Owner.h"
#include "platform/qt/Runtime.h"
#include "platform/storage/Files.h"

#include <QKeyEvent>
#include <QTimer>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>

namespace Quorvex {
namespace {

TEST(Application, AStopSignalQuitsTheWayClosingTheWindowDoes) {
    Runtime::Get();
    int quits = 0;
    Owner owner;
    owner.Listen(Application::Quitting(), [&] { ++quits; });
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) {
        // Raised from within the loop, because outside it these signals have their default action,
        // which would end the test process.
        QTimer::singleShot(0, [stop] { std::raise(stop); });
        EXPECT_EQ(Application::Run(), 0) << stop;
    }
    EXPECT_EQ(quits, 3);
    // Outside the frame loop the signals do what they did before.
    struct sigaction now = {};
    // With no new action given, this only reads the current one.
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

void Press(Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // Delivered before sendEvent returns, so the window can be checked right after a press.
    QGuiApplication::sendEvent(&Runtime::Get().window, &press);
}

/// Closes the window as the player does, which keeps its place.
void Close() {
    // The quit has to wait for the loop to run; called before it, it would have no effect.
    QTimer::singleShot(0, [] { QGuiApplication::quit(); });
    Application::Run();
}

TEST(Application, TheWindowKeepsItsPlaceAndF11SwitchesFullScreen) {
    QWindow& window = Runtime::Get().window;
    const auto file = std::filesystem::path(testing::TempDir()) / "quorvex-window.json";
    const auto frame = [&] { return window.geometry(); };
    Files::Write(file, R"({"x": 40, "y": 30, "width": 500, "height": 560, "fullScreen": false})");
    // Run takes no path, so this call is also what tells the application where Close saves the
    // place.
    Application::OpenWindow(file);
    EXPECT_EQ(frame(), QRect(40, 30, 500, 560));

    Press(Qt::Key_F11);
    EXPECT_TRUE(window.windowStates() & Qt::WindowFullScreen);
    Close();
    // Closed in full screen, the window saves the place it had before and not the size of the
    // screen. Parsing both sides leaves the order of the keys open.
    EXPECT_EQ(nlohmann::json::parse(*Files::Read(file)),
              nlohmann::json::parse(R"({"x": 40, "y": 30, "width": 500, "height": 560, "fullScreen": true})"));
    Press(Qt::Key_F11);
    EXPECT_EQ(window.windowStates(), Qt::WindowNoState);
    EXPECT_EQ(frame(), QRect(40, 30, 500, 560));

    window.setPosition({60, 20});
    window.resize(520, 580);
    const QRect moved = frame();
    Close();
    Application::OpenWindow(file);
    EXPECT_EQ(frame(), moved);

    // A place that no screen shows any more, or a file that makes no sense, leaves the window where it was put.
    for (const char* place : {R"({"x": -9000, "y": 0, "width": 500, "height": 560, "fullScreen": false})",
                              R"({"x": 0, "y": 0, "width": 5, "height": 5, "fullScreen": false})", "[1, 2"}) {
        // The first place is far off to the left, the second is on the screen but only 5 by 5, and
        // the third breaks off inside an array.
        Files::Write(file, place);
        Application::OpenWindow(file);
        EXPECT_EQ(frame(), moved) << place;
    }
    std::filesystem::remove(file);
}

} // namespace
} // namespace Quorvex
