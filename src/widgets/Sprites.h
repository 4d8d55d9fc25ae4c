#pragma once

#include "platform/Picture.h"

/// Finds the art for the keys that the server and other players use. An unknown key gives an empty picture.
namespace Quorvex::Sprites {

/// A store item, a chess set, or a reward's short code ("coins", "gems", "SpecialItemHint").
Picture StoreIcon(std::string_view key);
Picture Chest(std::string_view chestType, bool open = false);
Picture DefaultAvatar(std::string_view avatarId);
/// An unknown mood is the default one.
Picture Mood(int emojiId);
/// The computer's king at a level from 1 to 10.
Picture CPUAvatar(int level);
Picture League(int league);
/// Levels beyond the last picture keep it.
Picture LikeIcon(int level);
Picture Flag(std::string_view countryId);

} // namespace Quorvex::Sprites
