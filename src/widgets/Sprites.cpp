/*
 * Turns keys and numbers into pictures by building a resource name from a folder, a key and a
 * suffix. Apart from the fixed table of store icons, every lookup ends in `Find`, which gives an
 * empty picture for a key it refuses or a name without art.
 */
#include "widgets/Sprites.h"

#include "platform/Resources.h"
#include "wire/Items.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <map>

namespace Quorvex::Sprites {
namespace {

constexpr int LAST_LIKE_LEVEL = 6;
constexpr std::array MOODS{"Default", "Smile", "Smirk", "Geek", "Cool", "Devil", "Lol", "Wink", "Goofy"};

// `StoreIcon` looks here first and uses the name as it is, without the check in `Find`. The keys
// are views, so their text must last as long as the map.
const std::map<std::string_view, const char*> STORE_ICONS{
    {"coins", "Coin"},
    {"Coin", "Coin"},
    {"gems", "Gem"},
    {"Gem", "Gem"},
    {"CoinPack1", "Coins1"},
    {"CoinPack2", "Coins2"},
    {"CoinPack3", "Coins3"},
    {"CoinPack4", "Coins4"},
    {Wire::Item::Hint, "Hint"},
    {Wire::Item::Key, "Key"},
    {Wire::Item::Ticket, "Ticket"},
    {Wire::Item::GemsBooster, "Gems2"},
    {Wire::Item::PowerMode, "PowerMode"},
    {Wire::Item::RatingBooster, "RatingBooster"},
    {Wire::Item::ContinueWithoutAd, "Bolt"},
    {"FullGameAnalysis", "Analysis"},
    {Wire::Item::PowerUpSafeMove, "SafeMove"},
    {"trophies2", "Trophy"},
    {"RankSticker", "Trophy"},
    {"LeaguePromotionSticker", "Crown"},
};

/// The key may come from another player, so it can name nothing outside the folder.
Picture Find(std::string_view folder, std::string_view key, std::string_view suffix = {}) {
    // A key such as "../x" fails at its first dot. The letter is taken as unsigned because
    // `std::isalnum` is undefined for most negative values.
    if (!std::ranges::all_of(key, [](unsigned char letter) { return std::isalnum(letter); })) return {};
    const auto name = fmt::format("{}/{}{}", folder, key, suffix);
    return Resources::HasPicture(name) ? Picture(name) : Picture();
}

} // namespace

Picture StoreIcon(std::string_view key) {
    const auto known = STORE_ICONS.find(key);
    return known != STORE_ICONS.end() ? known->second : Find("skins", key, "/Icon");
}

Picture Chest(std::string_view chestType, bool open) {
    return Find("chests", chestType, open ? "Open" : "");
}

Picture DefaultAvatar(std::string_view avatarId) {
    return Find("avatars", avatarId);
}

Picture Mood(int emojiId) {
    // There are nine moods, so 0 to 8 stand for themselves, while -1 and 9 both become 0.
    return Find("moods", MOODS[emojiId >= 0 && emojiId < std::ssize(MOODS) ? emojiId : 0]);
}

Picture CPUAvatar(int level) {
    return Find("kings", std::to_string(level));
}

Picture League(int league) {
    // A negative number gives an empty picture, since `Find` refuses the minus sign.
    return Find("leagues", std::to_string(league));
}

Picture LikeIcon(int level) {
    // Level 9 becomes "likes/6" and level -2 becomes "likes/0".
    return Find("likes", std::to_string(std::clamp(level, 0, LAST_LIKE_LEVEL)));
}

Picture Flag(std::string_view countryId) {
    return Find("Flags", countryId);
}

} // namespace Quorvex::Sprites
