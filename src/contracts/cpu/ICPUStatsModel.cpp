/*
 * Counts the levels won and names the king of each level.
 */
#include "contracts/cpu/ICPUStatsModel.h"

#include <algorithm>

namespace Quorvex {

int ICPUStatsModel::GetStarsCount() const {
    // Results 1 and 2 both count as one star.
    return static_cast<int>(std::ranges::count_if(stats.performance, [](int result) { return result > 0; }));
}

std::string ICPUStatsModel::GetLevelName(int level) {
    static constexpr std::array names{"KingLarry",  "KingHarry", "KingArnold", "KingAldrich", "KingEdgar",
                                      "KingSultan", "KingAmeer", "KingHector", "KingRufus",   "KingLear"};
    // Levels start at 1, so level 0 or 11 makes `at` throw `std::out_of_range`.
    return names.at(level - 1);
}

std::string ICPUStatsModel::GetKingName(int level) {
    return GetLevelName(level).substr(std::string_view("King").size());
}

} // namespace Quorvex
