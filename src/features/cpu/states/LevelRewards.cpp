/*
 * Works out a level's fixed coins and gems and the extra amounts offered for a video. The video's
 * coins are a random share of the level's coins, and its gems add a lucky draw to a schedule
 * driven by the number of games played.
 */
#include "features/cpu/states/LevelRewards.h"

#include "core/Random.h"

#include <charconv>
#include <ranges>

namespace Quorvex::CPU {
namespace {

/// Besides the three named keys, each key is a number of games after which its gems are offered, round and round.
using GemTable = VeltriaSDK::Map<float>;

constexpr char FIRST_GAME_KEY[] = "1";
constexpr int PERCENT = 100;

int ChanceGems(const GemTable& gems) {
    const bool isLucky = Random::Range(1, PERCENT) <= static_cast<int>(gems.GetOr("chance", 0) * PERCENT);
    return isLucky ? static_cast<int>(gems.GetOr("chanceGems", 0)) : 0;
}

// Walks the schedule backwards to find which entry ends at this game. With entries 3 then 5 the
// period is 8: the first pays at games 4 and 12, the second at 9 and 17.
int ScheduledGems(const GemTable& gems, int played) {
    if (played == 1) return static_cast<int>(gems.GetOr(FIRST_GAME_KEY, 0));

    std::vector<std::pair<int, float>> schedule;
    int period = 0;
    for (const auto& [key, amount] : gems) {
        int games = 0;
        std::from_chars(key.data(), key.data() + key.size(), games);
        // Named keys such as "chance" parse to 0 and drop out here. If nothing remains, the loop
        // below never divides by the zero period.
        if (games <= 0 || key == FIRST_GAME_KEY) continue;
        schedule.emplace_back(games, amount);
        period += games;
    }

    int gamesUntilPeriodEnds = 0;
    for (const auto& [games, amount] : std::views::reverse(schedule)) {
        if ((played - 1 + gamesUntilPeriodEnds) % period == 0) return static_cast<int>(amount);
        gamesUntilPeriodEnds += games;
    }
    return 0;
}

} // namespace

ResultsVO GetGameEndRewards(const VeltriaSDK::CpuRewardsModel& level, int played) {
    ResultsVO rewards;
    rewards.coins = level.coins;
    rewards.gems = level.gems;
    if (!level.rv) return rewards;

    if (const auto& factor = level.rv->coins) {
        const auto coins = static_cast<float>(level.coins);
        rewards.rvCoins = static_cast<int>(Random::Range(factor->min * coins, factor->max * coins));
    }
    if (const auto& gems = level.rv->gems) rewards.rvGems = ChanceGems(*gems) + ScheduledGems(*gems, played);
    return rewards;
}

} // namespace Quorvex::CPU
