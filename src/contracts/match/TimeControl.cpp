/*
 * Joins the wire's list of time controls to the game's own modes in one constant table. The
 * lookups by mode or by action code search that table and return references into it, and an
 * entry's position is derived from such a reference. Compile-time checks keep both lists in step,
 * so a control added on one side alone does not build.
 */
#include "contracts/match/TimeControl.h"

#include "contracts/match/FindMatchAction.h"
#include "core/EnumFollows.h"
#include "wire/TimeControls.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace Quorvex {
namespace {

namespace WireControls = Quorvex::Wire::TimeControls;

struct Mode {
    int minutes;
    GameTimeMode mode;
};

/// The game's own names for the wire's controls, in its order.
constexpr Mode MODES[] = {{1, GameTimeMode::OneMin},
                          {3, GameTimeMode::ThreeMin},
                          {5, GameTimeMode::FiveMin},
                          {10, GameTimeMode::TenMin},
                          {30, GameTimeMode::ThirtyMin}};
static_assert(std::size(MODES) == WireControls::All.size() &&
                  std::ranges::equal(MODES, WireControls::All, {}, &Mode::minutes, &WireControls::TimeControl::minutes),
              "every time control on the wire has its mode in the game, in the wire's order");
// A code that the game cannot parse would be read as five minutes.
static_assert(EnumDeclares<ActionCode>(WireControls::BotCode) &&
                  std::ranges::all_of(WireControls::All,
                                      [](const WireControls::TimeControl& control) {
                                          return EnumDeclares<ActionCode>(control.randomCode) &&
                                                 EnumDeclares<ActionCode>(control.challengeCode);
                                      }),
              "every action code of a time control on the wire is one of the game's");

std::array<TimeControl, WireControls::All.size()> MakeAll() {
    std::array<TimeControl, WireControls::All.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const WireControls::TimeControl& control = WireControls::All[i];
        // Entries are paired by position alone, so index 2 joins FiveMin to the wire's third
        // control; this relies on the assertion that the minutes agree.
        all[i] = {MODES[i].mode, control.minutes, FindMatchAction::StringToActionCode(control.randomCode),
                  FindMatchAction::StringToActionCode(control.challengeCode)};
    }
    return all;
}

const std::array<TimeControl, WireControls::All.size()> ALL = MakeAll();

} // namespace

std::span<const TimeControl> TimeControl::All() {
    return ALL;
}

const TimeControl& TimeControl::Of(GameTimeMode mode) {
    const auto found = std::ranges::find(ALL, mode, &TimeControl::mode);
    // Default and Long are modes without an entry, so they end here.
    if (found == ALL.end()) throw std::out_of_range("no time control is " + ToString(mode));
    return *found;
}

const TimeControl& TimeControl::Of(std::string_view actionCode) {
    const ActionCode code = FindMatchAction::StringToActionCode(actionCode);
    // The bot's code is resolved through its minutes; for other codes, a control's random and
    // challenge codes both lead to the same entry.
    const auto found = code == ActionCode::RandomBot
                           ? std::ranges::find(ALL, WireControls::BotMinutes, &TimeControl::minutes)
                           : std::ranges::find_if(ALL, [&](const auto& each) {
                                 return code == each.randomCode || code == each.challengeCode;
                             });
    if (found == ALL.end()) throw std::out_of_range("no time control is " + std::string(actionCode));
    return *found;
}

int TimeControl::Index() const {
    // Looking the mode up again lets this work on a copy held outside the table: the found entry's
    // distance from the start is 2 for FiveMin.
    return static_cast<int>(&Of(mode) - ALL.data());
}

std::string TimeControl::Context() const {
    std::string name = ToString(mode);
    // The unsigned parameter matters, because std::tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

} // namespace Quorvex
