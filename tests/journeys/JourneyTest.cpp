/*
 * Resizes the window in the middle of a journey, runs only its teardown, and expects the size from
 * before the journey.
 */
#include "journeys/Journey.h"

namespace Quorvex {
namespace {

TEST(JourneyFixture, GivesTheWindowBackTheSizeThatTheJourneyFound) {
    struct Resizing : Journey {
        void TestBody() override {}
        void End() { TearDown(); }
    };
    const Vec2 found = Automation::WindowSize();
    Resizing journey;
    Automation::Resize(439, 1024);
    journey.End();
    EXPECT_EQ(Automation::WindowSize(), found);
}

} // namespace
} // namespace Quorvex
