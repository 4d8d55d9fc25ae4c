/*
 * Holds the arithmetic of bets, apart from any view: the step nearest to an amount, and the fall
 * of the speed-chess level over time.
 */
#include "features/lobby/bet-cards/Betting.h"

#include "core/Promise.h"
#include "utils/TimeUtil.h"

#include <algorithm>
#include <cmath>

namespace Quorvex {

int GetBetIndex(std::span<const std::int64_t> steps, float amount) {
    const auto distance = [&](int index) { return std::abs(amount - static_cast<float>(steps[index])); };
    for (int index = 0; index < std::ssize(steps); ++index) {
        // The steps must ascend. With 100, 500 and 1000, an amount of 250 stops at 500 but goes
        // back to 100, which is nearer; 300 is a tie and stays at 500.
        if (static_cast<float>(steps[index]) >= amount)
            return index > 0 && distance(index - 1) < distance(index) ? index - 1 : index;
    }
    // An amount above every step gets the last one, and an empty list gives 0.
    return std::max(0, static_cast<int>(steps.size()) - 1);
}

void BlitzLadder::FallBack(std::int64_t now, int coolDownHours) {
    if (startTime == 0) startTime = now;
    const std::int64_t hours = std::abs(TimeUtil::miliSecondsDifferenceInHours(now, startTime));
    const std::int64_t steps = hours / std::max(1, coolDownHours);
    // The start time stays, so that part of a period keeps adding up.
    if (steps == 0) return;
    level = static_cast<int>(std::max<std::int64_t>(0, level - steps));
    startTime = now;
}

int BlitzLadder::MinutesLeft(std::int64_t now, int coolDownHours) const {
    return coolDownHours * 60 - static_cast<int>(TimeUtil::miliSecondsDifferenceInMinutes(now, startTime));
}

} // namespace Quorvex
