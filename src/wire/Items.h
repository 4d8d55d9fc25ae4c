#pragma once

/// The ids of the items that the server's catalogue sells and grants and the game's inventory counts.
namespace Quorvex::Wire::Item {

inline constexpr char Hint[] = "SpecialItemHint";
inline constexpr char Key[] = "SpecialItemKey";
inline constexpr char Ticket[] = "SpecialItemTicket";
inline constexpr char RatingBooster[] = "SpecialItemRatingBooster";
inline constexpr char GemsBooster[] = "SpecialItemGemsBooster";
inline constexpr char PowerMode[] = "SpecialItemPowerMode";
inline constexpr char ContinueWithoutAd[] = "SpecialItemContinueWithoutAd";
inline constexpr char PowerUpHint[] = "PowerUpHint";
inline constexpr char PowerUpHindsight[] = "PowerUpHindsight";
inline constexpr char PowerUpSafeMove[] = "PowerUpSafeMove";

} // namespace Quorvex::Wire::Item
