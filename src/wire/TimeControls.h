#pragma once

#include "wire/Bots.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

/// The time controls of an online match, which the game offers and the server referees.
namespace Quorvex::Wire::TimeControls {

struct TimeControl {
    int minutes;
    /// The action codes, which are also the names of the lobbies: a random match and a friend's challenge.
    std::string_view randomCode;
    std::string_view challengeCode;
    /// How the bot paces its moves in a match of this control.
    Bots::Pace pace;
};

/// Shortest first. The game's own table of controls is checked against this one when it compiles.
inline constexpr std::array<TimeControl, 5> All{{
    {1, "Random1", "Challenge1", {&Bots::M_1, Bots::ONE_MINUTE_PACE}},
    {3, "Random3", "Challenge3", {&Bots::M_3}},
    {5, "Random", "Challenge", {&Bots::M_5}},
    {10, "Random10", "Challenge10", {&Bots::M_10}},
    {30, "Random30", "Challenge30", {&Bots::M_30}},
}};
static_assert(std::ranges::none_of(All, [](const TimeControl& control) { return control.pace.table == nullptr; }),
              "every time control names the bot's pace");

/// A match against a bot asked for by name, such as the first game, is a three-minute game.
inline constexpr std::string_view BotCode = "RandomBot";
inline constexpr int BotMinutes = 3;
inline constexpr Bots::Pace BotPace{&Bots::M_3};

/// The minutes of the control that an action code or lobby names; none for a name that is no time control.
constexpr std::optional<int> MinutesOf(std::string_view code) {
    if (code == BotCode) return BotMinutes;
    for (const TimeControl& control : All) {
        if (code == control.randomCode || code == control.challengeCode) return control.minutes;
    }
    return std::nullopt;
}

/// The control of so many minutes; the offer of a control that is not in the table fails to compile.
consteval const TimeControl& OfMinutes(int minutes) {
    for (const TimeControl& control : All) {
        if (control.minutes == minutes) return control;
    }
    throw "no time control of these minutes";
}

} // namespace Quorvex::Wire::TimeControls
