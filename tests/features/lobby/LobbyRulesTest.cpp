/*
 * Checks lobby rules that are plain calculation: the bet step proposed for an amount, the fall of
 * a blitz ladder over time and the order of version strings. Times are passed in against a fixed
 * NOW, so results do not depend on when the tests run.
 */
#include "features/lobby/bet-cards/Betting.h"
#include "features/lobby/promotions/LobbyPromotions.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quorvex {
namespace {

constexpr std::int64_t MINUTE = 60'000;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t NOW = 1'700'000'000'000;

TEST(Betting, ProposesTheNearestStepAndTheHigherOfTwo) {
    const std::vector<std::int64_t> steps{100, 500, 1000};
    // 750 lies exactly between 500 and 1000 and goes to the higher step, while 700 stays with 500.
    // Amounts outside the range take the first or last step.
    for (const auto& [amount, index] : {std::pair(0.f, 0), {100.f, 0}, {700.f, 1}, {750.f, 2}, {5000.f, 2}})
        EXPECT_EQ(GetBetIndex(steps, amount), index) << amount;
    // With no steps the result is still 0, which is not a valid index into the empty list.
    EXPECT_EQ(GetBetIndex({}, 100), 0);
}

TEST(BlitzLadder, FallsOneStepForEachWholePeriod) {
    // A period is 3 hours. A start time of 0 means no fall at all; one second left counts as a
    // full minute; 7 h 50 min holds two whole periods, so level 4 becomes 2 and a new period of
    // 180 minutes begins; 100 hours stop at level 0.
    const struct {
        std::int64_t startTime;
        int level;
        int minutesLeft;
    } cases[] = {{0, 4, 180},
                 {NOW - 3 * HOUR + 1000, 4, 1},
                 {NOW - 3 * HOUR, 3, 180},
                 {NOW - 7 * HOUR - 50 * MINUTE, 2, 180},
                 {NOW - 100 * HOUR, 0, 180}};
    for (const auto& each : cases) {
        BlitzLadder ladder{4, each.startTime};
        ladder.FallBack(NOW, 3);
        EXPECT_EQ(ladder.level, each.level) << NOW - each.startTime;
        EXPECT_EQ(ladder.MinutesLeft(NOW, 3), each.minutesLeft) << NOW - each.startTime;
    }
}

TEST(Promotions, VersionsCompareAsNumbersPartByPart) {
    EXPECT_TRUE(IsOlderVersion("2.4.9", "2.5.0"));
    EXPECT_TRUE(IsOlderVersion("2.5", "2.5.1"));
    // Missing parts count as zero, so 2.5 equals 2.5.0. Text that is not a number, or no text,
    // never makes the other version look newer.
    EXPECT_FALSE(IsOlderVersion("2.5", "2.5.0"));
    EXPECT_FALSE(IsOlderVersion("2.10.0", "2.9.9"));
    EXPECT_FALSE(IsOlderVersion("1.0.1", "one..x"));
    EXPECT_FALSE(IsOlderVersion("1.0.1", ""));
}

} // namespace
} // namespace Quorvex
