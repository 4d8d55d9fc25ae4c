#pragma once

#include <cstdint>

/// The rules of the rewards that the game claims and the server checks.
namespace Quorvex::Wire::Rewards {

/// The part of a lesson's video that the player must have watched for the lesson to pay its gems.
inline constexpr double LessonWatched = 0.9;
/// The gems of a lesson of no type; each type's are in the title's settings.
inline constexpr int UntypedLessonGems = 3;

/// The coins of a cheer-up, a video after a lost rated match: a quarter of its bet, rounded down.
inline constexpr std::int64_t CheerUpCoins(std::int64_t bet) {
    return static_cast<std::int64_t>(static_cast<float>(bet) * 0.25f);
}

/// The `reason` of a grant of coins or gems (`AddCurrency`), by which the server knows what the grant must be.
namespace Grant {
inline constexpr char ComputerGame[] = "computerGame";   ///< With the game's `level`, `moves` and end.
inline constexpr char ComputerVideo[] = "computerVideo"; ///< The video after a computer game, with its `level`.
inline constexpr char Lesson[] = "lesson";               ///< With the `lessonId` watched.
inline constexpr char SpeedChessTopUp[] = "speedChessTopUp";
inline constexpr char PowerModeRefund[] = "powerModeRefund";
inline constexpr char CheerUp[] = "cheerUp"; ///< A share of a lost bet, with the `challengeId`.
} // namespace Grant

} // namespace Quorvex::Wire::Rewards
