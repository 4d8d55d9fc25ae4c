#include "contracts/match/TimeControl.h"

#include "contracts/match/FindMatchAction.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Quorvex {
namespace {

constexpr std::array<TimeControl, 5> ALL{{
    {GameTimeMode::OneMin, 1, ActionCode::Random1, ActionCode::Challenge1},
    {GameTimeMode::ThreeMin, 3, ActionCode::Random3, ActionCode::Challenge3},
    {GameTimeMode::FiveMin, 5, ActionCode::Random, ActionCode::Challenge},
    {GameTimeMode::TenMin, 10, ActionCode::Random10, ActionCode::Challenge10},
    {GameTimeMode::ThirtyMin, 30, ActionCode::Random30, ActionCode::Challenge30},
}};

} // namespace

std::span<const TimeControl> TimeControl::All() {
    return ALL;
}

const TimeControl& TimeControl::Of(GameTimeMode mode) {
    const auto found = std::ranges::find(ALL, mode, &TimeControl::mode);
    return found != ALL.end() ? *found : Of(GameTimeMode::FiveMin);
}

const TimeControl& TimeControl::Of(std::string_view actionCode) {
    const ActionCode code = FindMatchAction::StringToActionCode(actionCode);
    if (code == ActionCode::RandomBot) return Of(GameTimeMode::ThreeMin);
    return *std::ranges::find_if(
        ALL, [&](const auto& each) { return code == each.randomCode || code == each.challengeCode; });
}

int TimeControl::Index() const {
    return static_cast<int>(&Of(mode) - ALL.data());
}

std::string TimeControl::Context() const {
    std::string name = ToString(mode);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

} // namespace Quorvex
