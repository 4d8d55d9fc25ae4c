#pragma once

#include <cstddef>
#include <string_view>

/// The keys of the player data document, which the server writes and the game reads: each part's, in the order of
/// the game's record. The game's records have exactly these members (`VELTRIA_WIRE_FIELDS`); the server's stored
/// player keeps some of them under the same names (`QUORVEX_WIRE_RECORD`). Misspellings are those of the stored
/// documents.
namespace Quorvex::Wire::PlayerData {

inline constexpr std::string_view Parts = "meta, info, economy, events, tournament, challenge, friends, blocked";

inline constexpr std::string_view Meta = "isCached, isDirty, isInitialized, clientVersion";

inline constexpr std::string_view Info =
    "isCached, isDirty, fbId, created, isOnline, eloScore, trophies, trophies2, earnings, gamesWon, gamesLost, "
    "gamesDrawn, activeInventory, videosProgress, league, eloCompletedPlacementGames, editedName, totalGamesCount, "
    "tag, firstLongMatchCompleted, isSearchRegistered, isFBConnectRewardClaimed, careerLeagueSet, uploadedPicId, "
    "dailyStarsReceived, lifeTimeStarsReceived, lifeTimeStarsSent, lifeTimeStarsReceivedLevel, "
    "isOnboardingCompleted, dailyRewardCollectCounter, selectedEmojiId, selectedEmojiExpiryTimestamp";

inline constexpr std::string_view Economy =
    "isCached, isDirty, shopRvRewardClaimedCount, shopRvMaxReward, balloonRewardsClaimedCount, outOfGemsSessionCount, "
    "cpuPowerupUsedCount, totalPowerupUsageCount, chestUnlockTimestamp, rvUnlockTimestamp, piggyBankGems, "
    "piggyBankExpiryTimestamp, piggyBankDoublerExipryTimestamp, freePowerPlayExipryTimestamp, "
    "shopRvRewardCooldownTimestamp, lastWatchedVideoId, freeSpinCounter, fortuneSpinCounter, freeSpinTimestamp, "
    "freeSpinRewards, fortuneSpinRewards";

/// The part "events": today's win-streak challenge.
inline constexpr std::string_view Events = "isCached, isDirty, eventTimeStamp, dailyEventExpiryTimestamp, "
                                           "dailyEventProgress, dailyEventState, dailyEventRewards";
/// One rung of `dailyEventRewards`.
inline constexpr std::string_view EventRewards = "gems, coins";

/// One message of the player's inbox, in the title context.
inline constexpr std::string_view InboxMessage = "msgId, type, isDaily, heading, body, time, reward, trophies, rank, "
                                                 "chestType, tournamentType, tournamentId, league, startTime";

/// The keys of a list written "a, b, c", with any spaces and line breaks around them, one after another.
class Keys {
public:
    constexpr explicit Keys(std::string_view list) : rest(list) {}

    constexpr bool Next(std::string_view& key) {
        if (done) return false;
        const auto comma = rest.find(',');
        key = Trim(rest.substr(0, comma));
        done = comma == std::string_view::npos;
        rest = done ? std::string_view() : rest.substr(comma + 1);
        return true;
    }

private:
    static constexpr std::string_view Trim(std::string_view text) {
        constexpr std::string_view blanks = " \t\r\n";
        const auto first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos) return {};
        return text.substr(first, text.find_last_not_of(blanks) - first + 1);
    }

    std::string_view rest;
    bool done = false;
};

/// Whether the key is one of the list's.
constexpr bool Lists(std::string_view list, std::string_view key) {
    Keys keys(list);
    for (std::string_view each; keys.Next(each);)
        if (each == key) return true;
    return false;
}

/// Whether every key of `some` is one of the list's.
constexpr bool ListsAll(std::string_view list, std::string_view some) {
    Keys keys(some);
    for (std::string_view each; keys.Next(each);)
        if (!Lists(list, each)) return false;
    return true;
}

/// Whether both lists hold the same keys in the same order.
constexpr bool SameKeys(std::string_view one, std::string_view other) {
    Keys left(one);
    Keys right(other);
    std::string_view a;
    std::string_view b;
    while (true) {
        const bool more = left.Next(a);
        if (more != right.Next(b)) return false;
        if (!more) return true;
        if (a != b) return false;
    }
}

} // namespace Quorvex::Wire::PlayerData
