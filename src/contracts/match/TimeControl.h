#pragma once

#include "contracts/match/ActionData.h"
#include "contracts/models/GameTimeMode.h"

#include <span>
#include <string_view>

namespace Quorvex {

/// One of the time controls of an online match.
struct TimeControl {
    GameTimeMode mode;
    int minutes;
    ActionCode randomCode;
    ActionCode challengeCode;

    /// Shortest first.
    static std::span<const TimeControl> All();
    /// Whatever names no time control throws `std::out_of_range`.
    static const TimeControl& Of(GameTimeMode mode);
    static const TimeControl& Of(std::string_view actionCode);

    /// Its place in `All`.
    int Index() const;
    std::int64_t Milliseconds() const { return minutes * std::int64_t{60'000}; }
    /// "5m" and "fivemin": the two names that analytics use.
    std::string Label() const { return std::to_string(minutes) + "m"; }
    std::string Context() const;
};

} // namespace Quorvex
