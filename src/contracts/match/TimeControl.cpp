#include "contracts/match/TimeControl.h"

#include "contracts/match/FindMatchAction.h"
#include "wire/TimeControls.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Quorvex {
namespace {

namespace Wire = VeltriaSDK::Wire::TimeControls;

/// The wire's controls, in its order, with the game's own names for them.
constexpr std::array<GameTimeMode, Wire::All.size()> MODES = {
    GameTimeMode::OneMin, GameTimeMode::ThreeMin, GameTimeMode::FiveMin, GameTimeMode::TenMin, GameTimeMode::ThirtyMin};

std::array<TimeControl, Wire::All.size()> MakeAll() {
    std::array<TimeControl, Wire::All.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Wire::TimeControl& control = Wire::All[i];
        all[i] = {MODES[i], control.minutes, FindMatchAction::StringToActionCode(control.randomCode),
                  FindMatchAction::StringToActionCode(control.challengeCode)};
    }
    return all;
}

const std::array<TimeControl, Wire::All.size()> ALL = MakeAll();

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
    if (code == ActionCode::RandomBot) return *std::ranges::find(ALL, Wire::BotMinutes, &TimeControl::minutes);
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
