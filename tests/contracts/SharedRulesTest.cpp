#include "contracts/chess/AiMoveTimes.h"
#include "contracts/match/TimeControl.h"
#include "wire/TimeControls.h"

#include <gtest/gtest.h>

#include <set>

namespace Quorvex {
namespace {

namespace Wire = VeltriaSDK::Wire;

TEST(SharedRules, TheGamesTimeControlsAreTheOnesThatTheServerReferees) {
    ASSERT_EQ(TimeControl::All().size(), Wire::TimeControls::All.size());
    for (const TimeControl& control : TimeControl::All()) {
        for (const ActionCode code : {control.randomCode, control.challengeCode}) {
            EXPECT_EQ(Wire::TimeControls::MinutesOf(ToString(code)), control.minutes) << ToString(code);
            EXPECT_EQ(&TimeControl::Of(ToString(code)), &control) << ToString(code);
        }
    }
    EXPECT_EQ(Wire::TimeControls::MinutesOf(ToString(ActionCode::RandomBot)), TimeControl::Of("RandomBot").minutes);
    for (const char* unknown : {"Random15", "RandomLong", "", "random3"})
        EXPECT_EQ(Wire::TimeControls::MinutesOf(unknown), std::nullopt) << "the server refuses \"" << unknown << '"';
}

// The server refuses a game in which the bot moved faster than this, so no think time of the bot may be shorter.
TEST(SharedRules, TheBotNeverThinksLessThanTheServerAllows) {
    using namespace AiMoveTimes;
    const float shortest = ShortestThinkSeconds();
    EXPECT_GT(shortest, 0);
    for (const Range range : {LAST_10_S, LAST_20_S, Range{M_CPU, M_CPU}})
        EXPECT_GE(range.min, shortest);
    for (int move = 0; move < 100; ++move) {
        EXPECT_GE(M_1[move].min * ONE_MINUTE_PACE, shortest);
        for (const Table* table : {&M_3, &M_5, &M_10, &M_30}) {
            EXPECT_GE((*table)[move].min, shortest);
            EXPECT_LE((*table)[move].min, (*table)[move].max);
        }
    }
}

// The server works out the bot's clock from the seed that it gave, so a think time is the seed's alone, and stays in
// its range, which a short clock hurries.
TEST(SharedRules, TheBotsThinkTimesComeFromTheSeedWithinTheirRange) {
    using namespace AiMoveTimes;
    std::set<float> seen;
    for (const std::uint32_t seed : {0u, 1u, 0xffffffffu, 12345u}) {
        for (int move = 1; move <= 60; ++move) {
            const Range range = ThinkRange(1, false, 45'000, move);
            const float seconds = ThinkSeconds(seed, move, range);
            EXPECT_EQ(seconds, ThinkSeconds(seed, move, range));
            EXPECT_GE(seconds, range.min);
            EXPECT_LE(seconds, range.max);
            seen.insert(seconds);
        }
    }
    EXPECT_GT(seen.size(), 200u);
    EXPECT_EQ(ThinkRange(1, false, 45'000, 1).min, M_1[1].min * ONE_MINUTE_PACE);
    EXPECT_EQ(ThinkRange(1, false, 29'999, 1).max, M_CPU);
    EXPECT_EQ(ThinkRange(1, false, 19'999, 1).max, LAST_20_S.max);
    EXPECT_EQ(ThinkRange(1, false, 9'999, 1).max, LAST_10_S.max);
    EXPECT_EQ(ThinkRange(1, true, 9'999, 15).max, M_3[15].max) << "a bot asked for by name never hurries";
}

} // namespace
} // namespace Quorvex
