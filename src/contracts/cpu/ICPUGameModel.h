#pragma once

#include "wire/Bots.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Quorvex::CPU {

namespace CPUSettings {
inline constexpr int MIN_STRENGTH = 1;
inline constexpr int MAX_STRENGTH = Quorvex::Wire::Bots::ComputerLevels;
inline constexpr int DEFAULT_STRENGTH = 1;
inline constexpr std::array DURATION_MINUTES{0, 1, 5, 60};
} // namespace CPUSettings

/// Settings and progress of the game against the computer.
struct ICPUGameModel {
    int cpuStrength = CPUSettings::DEFAULT_STRENGTH; ///< The level of the current or next game.
    bool inProgress = false;                         ///< A saved game waits to be resumed.
    std::optional<std::string> devFen;               ///< Where new games start; absent for the standard position.
    int totalGames = 0;
    std::int64_t lastAdShownUTC = 0; ///< Unix seconds.
    int unlockedLevel = CPUSettings::MIN_STRENGTH;
    int rvGems = 0; ///< Offered for a video after the last game.
    int rvCoins = 0;
    std::optional<std::string> serverGameId; ///< The server's id of the game in progress, which its rewards name.

    void Reset() { *this = {}; }
};

} // namespace Quorvex::CPU
