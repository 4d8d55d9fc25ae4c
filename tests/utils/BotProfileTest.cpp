/*
 * Draws many bots for one fixed player state and holds each one to fixed bounds, then checks the
 * rating-to-difficulty curve at sampled points.
 */
#include "utils/BotProfile.h"

#include "utils/TimeUtil.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using namespace testing;

TEST(BotProfile, StaysCloseToThePlayer) {
    constexpr int DRAWS = 2000;
    const DateTime now = DateTime::UtcNow();
    std::map<std::string, int> countries;
    for (int i = 0; i < DRAWS; ++i) {
        const BotProfile bot(150, 0, 2, false, 11, 4500, TimeUtil::ToUnixTimestamp(now));
        ++countries[bot.countryId];
        ASSERT_THAT(bot.eloScore, AllOf(Ge(100), Lt(350)));
        ASSERT_THAT(bot.totalEarnings, AnyOf(0, 2000, 4000));
        ASSERT_EQ(bot.trophies2, 0);
        ASSERT_FALSE(bot.dailyEventRing) << "Too few games for a ring";
        ASSERT_THAT((now - bot.lastSeen).TotalMinutes(), AllOf(Ge(10), Le(999)));
        ASSERT_EQ(bot.creationDate, bot.creationDate.Date());
        ASSERT_GE(bot.creationDate.Year(), 2017);
        // 10,000 minutes is about 6.9 days. As lastSeen lies at most 999 minutes back, a bot's
        // creation always comes before its last visit.
        ASSERT_GE((now - bot.creationDate).TotalMinutes(), 10'000);
    }
    EXPECT_EQ(countries.size(), 20u);
    // The expected count is 302 of 2000, and anything from 242 to 362 passes, which leaves room
    // for chance.
    EXPECT_NEAR(countries["DE"], 0.151 * DRAWS, 0.03 * DRAWS);
}

TEST(BotProfile, DifficultyGrowsWithThePlayersRating) {
    const std::pair<int, float> cases[] = {{0, 0.2f}, {323, 0.2f}, {1000, 0.569f}, {2000, 0.796f}, {3900, 1.f}};
    for (const auto& [elo, difficulty] : cases)
        EXPECT_NEAR(BotProfile::DifficultyFor(elo), difficulty, 0.001) << elo;
}

} // namespace
} // namespace Quorvex
