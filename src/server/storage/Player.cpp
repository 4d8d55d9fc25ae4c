/*
 * Lists the members that make up each record's JSON, and does the arithmetic on what a player
 * holds. Coins and gems are members of `Player` and other items are entries of `inventory`:
 * `Amount` reads across both and `Holding` gives the place to write, which `Grant` and `Spend`
 * combine.
 */
#include "server/storage/Player.h"

#include "server/support/Fields.h"
#include "server/support/Record.h"

#include <algorithm>

namespace Quorvex::Server {

QUORVEX_WIRE_RECORD(PlayerInfo, Quorvex::Wire::PlayerData::Info, fbId, created, eloScore, trophies, trophies2, earnings,
                    gamesWon, gamesLost, gamesDrawn, videosProgress, league, eloCompletedPlacementGames, editedName,
                    tag, uploadedPicId, dailyStarsReceived, lifeTimeStarsReceived, lifeTimeStarsSent,
                    lifeTimeStarsReceivedLevel, isOnboardingCompleted, dailyRewardCollectCounter, selectedEmojiId,
                    selectedEmojiExpiryTimestamp)
QUORVEX_WIRE_RECORD(PlayerEconomy, Quorvex::Wire::PlayerData::Economy, shopRvRewardClaimedCount,
                    balloonRewardsClaimedCount, chestUnlockTimestamp, rvUnlockTimestamp, piggyBankGems,
                    freePowerPlayExipryTimestamp, shopRvRewardCooldownTimestamp, lastWatchedVideoId, freeSpinCounter,
                    freeSpinTimestamp)
QUORVEX_WIRE_RECORD(DailyEvent::Rung, Quorvex::Wire::PlayerData::EventRewards, gems, coins)
QUORVEX_WIRE_RECORD(DailyEvent, Quorvex::Wire::PlayerData::Events, eventTimeStamp, dailyEventExpiryTimestamp,
                    dailyEventProgress, dailyEventState, dailyEventRewards)
QUORVEX_FULL_WIRE_RECORD(InboxMessage, Quorvex::Wire::PlayerData::InboxMessage, msgId, type, isDaily, heading, body,
                         time, reward, trophies, rank, chestType, tournamentType, tournamentId, league, startTime)
QUORVEX_STORED_RECORD(VideoView, id, startedAt)
QUORVEX_STORED_RECORD(ComputerGame, id, level, playerColor, startedAt, isPaid)
QUORVEX_STORED_RECORD(Entitlements, dailyRewardAt, dailyBonusGems, puzzleAt, puzzleGift, paydayAt, balloonAt,
                      balloonOffer, views, lessonsRewarded, computerGameAt, computerGamePaid, computerGame,
                      computerLevel, powerModes, followUpGames)
QUORVEX_STORED_RECORD(Player, id, name, country, avatarId, avatarBgColor, activeSkinId, facebookName, appleId,
                      clientVersion, pushToken, timeZone, lastLogin, bannedUntil, glowUntil, starsResetAt, coins, gems,
                      inventory, info, economy, events, entitlements, inbox, messagesPosted, readAnnouncements,
                      lastMatchId, puzzleIndex, cpuStats, trees)

namespace {

// For writing only: `inventory[key]` adds an entry of 0 for an item not yet held. Reads go through
// `Amount`, which adds nothing.
std::int64_t& Holding(Player& player, const std::string& key) {
    if (key == Coins) {
        return player.coins;
    }
    return key == Gems ? player.gems : player.inventory[key];
}

} // namespace

// `Trophies2` is no holding: it lives in `info`, where this does not look, so it cannot be spent
// through `Spend` either.
std::int64_t Player::Amount(const std::string& key) const {
    if (key == Coins || key == Gems) {
        return key == Coins ? coins : gems;
    }
    const auto found = inventory.find(key);
    return found == inventory.end() ? 0 : found->second;
}

void Player::Grant(const Goods& goods) {
    for (const auto& [key, amount] : goods) {
        if (key == Trophies2) {
            // Added with its sign and without the cap, so a negative amount takes trophies away.
            // For the other keys, zero and negative amounts are skipped.
            info.trophies2 += static_cast<int>(amount);
        } else if (amount > 0) {
            // A player 5 short of `MaxAmount` who is granted 10 ends at `MaxAmount`, and the rest
            // is lost.
            Holding(*this, key) = std::min(MaxAmount, Amount(key) + amount);
        }
    }
}

bool Player::Spend(const std::string& key, std::int64_t amount) {
    // A negative amount is refused because subtracting it would add to the holding.
    if (amount < 0 || amount > Amount(key)) {
        return false;
    }
    // Spending 3 of 3 leaves 0, and the entry is removed below; spending 4 of 3 never gets here.
    // Spending 0 of an item not held succeeds, and the entry that `Holding` adds for it is swept
    // out as well.
    Holding(*this, key) -= amount;
    // The client takes every item that is listed for owned.
    std::erase_if(inventory, [](const auto& item) { return item.second == 0; });
    return true;
}

} // namespace Quorvex::Server
