#pragma once

/// The rules of the rewards that the game claims and the server checks.
namespace Quorvex::Wire::Rewards {

/// The part of a lesson's video that the player must have watched for the lesson to pay its gems.
inline constexpr double LessonWatched = 0.9;

} // namespace Quorvex::Wire::Rewards
