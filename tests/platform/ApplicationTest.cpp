#include "platform/Application.h"
#include "core/Owner.h"
#include "platform/qt/Runtime.h"

#include <QTimer>
#include <gmock/gmock.h>

#include <csignal>

namespace Quorvex {
namespace {

TEST(Application, AStopSignalQuitsTheWayClosingTheWindowDoes) {
    Runtime::Get();
    int quits = 0;
    Owner owner;
    owner.Listen(Application::Quitting(), [&] { ++quits; });
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) {
        QTimer::singleShot(0, [stop] { std::raise(stop); });
        EXPECT_EQ(Application::Run(), 0) << stop;
    }
    EXPECT_EQ(quits, 3);
    // Outside the frame loop the signals do what they did before.
    struct sigaction now = {};
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

} // namespace
} // namespace Quorvex
