/*
 * Spreads the signed-in player's account over the flat player model. FillPlayer unwraps the nested
 * records and passes each to a helper for one area, in an order that lets the active inventory
 * override the avatar from the public profile. Collections are emptied before they are refilled,
 * so a repeated fill does not pile up entries.
 */
#include "features/backend/records/PlayerRecords.h"

#include "features/backend/records/DailyEventRecords.h"
#include "features/backend/records/StoreRecords.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

// The avatar and its colour set here are provisional: FillActiveInventory may replace them
// afterwards.
void FillIdentity(IPlayerModel& player, const VeltriaSDK::PlayerModel& account) {
    const auto& profile = account.publicProfile;
    player.id = account.PlayerId();
    player.name = profile.displayName;
    player.countryId = account.Location();
    player.league = profile.league;
    player.dailyEventRing = profile.eventGlow != 0;
    player.avatarId = profile.avatarId.value_or("");
    player.avatarBgColorId = profile.avatarBgColor.value_or("");
    player.uploadedPicId = profile.uploadPicId.value_or("");
    player.isQuorvexTester = false;

    // Both the statistics record and the map inside it may be absent; then, as when the map has no
    // "score", the earnings are 0.
    const bool hasStatistics = account.statistics && account.statistics->statistics;
    player.totalEarnings = hasStatistics ? account.statistics->statistics->GetOr("score", 0) : 0;
}

void FillInfo(IPlayerModel& player, const VeltriaSDK::PlayerDataInfo& info) {
    player.creationDate = TimeUtil::ToUnixTimestamp(info.created);
    player.tag = info.tag;
    player.editedName = info.editedName.value_or("");
    player.isOnboardingCompleted = info.isOnboardingCompleted;
    player.selectedEmojiId = info.selectedEmojiId;
    player.selectedEmojiExpiryTimestamp = info.selectedEmojiExpiryTimestamp;

    player.eloScore = info.eloScore;
    player.totalGamesWon = info.gamesWon;
    player.totalGamesLost = info.gamesLost;
    player.totalGamesDrawn = info.gamesDrawn;
    player.trophies = info.trophies;
    player.trophies2 = info.trophies2;

    player.dailyStarsReceived = info.dailyStarsReceived;
    player.lifeTimeStarsReceived = info.lifeTimeStarsReceived;
    player.lifeTimeStarsSent = info.lifeTimeStarsSent;
    player.lifeTimeStarsReceivedLevel = info.lifeTimeStarsReceivedLevel;
    player.dailyRewardCollectCounter = info.dailyRewardCollectCounter;
    player.isFBConnectRewardClaimed = info.isFBConnectRewardClaimed;

    // Cleared even when the record has no progress, since insert would otherwise keep old entries,
    // and their old values, in a map.
    player.videos.clear();
    if (info.videosProgress) player.videos.insert(info.videosProgress->begin(), info.videosProgress->end());
}

// Later items of the same kind win. With avatar "a1" from the profile, an Avatar item keyed "a7"
// makes it "a7", whereas the key "unassigned" is skipped and leaves "a1" in place.
void FillActiveInventory(IPlayerModel& player, const std::vector<VeltriaSDK::PlayerInventoryItem>& items) {
    for (const auto& item : items) {
        if (item.key == "unassigned") continue;
        // Both spellings of the kind stand for the skin in use.
        if (item.kind == "Skin" || item.kind == "Skin_") player.activeSkinId = item.key;
        if (item.kind == "Avatar") player.avatarId = item.key;
        if (item.kind == "AvatarBgColor") player.avatarBgColorId = item.key;
    }
}

// Copies the timestamps and counters as they come; no timer is started or checked here.
void FillEconomy(IPlayerModel& player, const VeltriaSDK::PlayerDataEconomy& economy) {
    player.chestUnlockTimestamp = economy.chestUnlockTimestamp;
    player.rvUnlockTimestamp = economy.rvUnlockTimestamp;
    player.piggyBank = economy.piggyBankGems;
    player.piggyBankExpiryTimeStamp = economy.piggyBankExpiryTimestamp;
    player.piggyBankDoublerExipryTimestamp = economy.piggyBankDoublerExipryTimestamp;
    player.freePowerPlayExipryTimestamp = economy.freePowerPlayExipryTimestamp;
    player.shopRvRewardCooldownTimestamp = economy.shopRvRewardCooldownTimestamp;
    player.shopRvMaxReward = economy.shopRvMaxReward;
    player.lastWatchedVideo = economy.lastWatchedVideoId.value_or("");
    player.freeSpinCounter = economy.freeSpinCounter;
    player.fortuneSpinCounter = economy.fortuneSpinCounter;
    player.freeSpinTimestamp = economy.freeSpinTimestamp;
    player.cpuPowerupUsedCount = economy.cpuPowerupUsedCount;
}

// Rebuilds the owned goods under the shop's short codes, which is why the catalogue is needed to
// read an inventory. An id the catalogue does not list is kept as it is.
void FillGoods(IPlayerModel& player, const VeltriaSDK::InventoryModel& inventory, const VeltriaSDK::ShopModel& shop) {
    player.inventory.Clear();
    // An item without a count of remaining uses is entered as 1: uses of 5 give 5, no value gives
    // 1.
    for (const auto& [itemId, instance] : inventory.itemInstanceModel)
        player.UpdateGoodsInventory(ShortCodeOf(shop, itemId), instance.remainingUses.value_or(1));

    // Without any currency record the map is empty, so both balances below become 0 and do not
    // keep their former amounts.
    const auto balances = inventory.virtualCurrency.value_or(VeltriaSDK::Map<int>{});
    player.coins = balances.GetOr(Currency::COINS, 0);
    player.gems = balances.GetOr(Currency::GEMS, 0);
    player.bucks = 0;
}

void FillPuzzle(IPlayerModel& player, const std::optional<VeltriaSDK::PlayerDataChallenge>& challenge) {
    // Reset before the checks, so an account without a challenge or puzzle loses the previous
    // puzzle.
    player.chessPuzzle.reset();
    if (!challenge || !challenge->puzzle) return;
    const auto& puzzle = *challenge->puzzle;
    player.chessPuzzle = {puzzle.fen, puzzle.moves.value_or(std::vector<std::string>{}), puzzle.description};
}

// Each blocked player becomes a Friend with little more than an id and a name. The code writes
// through publicProfile without creating it, so it relies on a new Friend having one.
void FillBlocked(IPlayerModel& player, const std::optional<VeltriaSDK::PlayerDataBlocked>& data) {
    player.blocked.Clear();
    if (!data || !data->blocked) return;
    for (const auto& [playerId, displayName] : *data->blocked) {
        auto blocked = std::make_shared<Friend>();
        blocked->playerId = blocked->publicProfile->playerId = playerId;
        blocked->friendType = Friend::FRIEND_TYPE_COMMUNITY;
        blocked->publicProfile->name = displayName;
        player.blocked.Add(playerId, blocked);
    }
}

} // namespace

// Player data, info, economy and inventory are required: value() throws if one is absent. The
// first two are unwrapped before the model is touched. The active inventory, challenge, blocked
// list and events may be missing.
void FillPlayer(IPlayerModel& player, const VeltriaSDK::PlayerModel& account, const VeltriaSDK::ShopModel& shop) {
    const VeltriaSDK::PlayerDataModel& data = account.playerData.value();
    const VeltriaSDK::PlayerDataInfo& info = data.info.value();

    FillIdentity(player, account);
    FillInfo(player, info);
    // Must follow FillIdentity, which would otherwise overwrite the equipped avatar and colour
    // with those of the profile.
    if (info.activeInventory) FillActiveInventory(player, *info.activeInventory);
    FillEconomy(player, data.economy.value());
    FillGoods(player, account.inventory.value(), shop);
    FillPuzzle(player, data.challenge);
    FillBlocked(player, data.blocked);
    // Without events the daily event fields keep their values, unlike the puzzle and the blocked
    // list, which are cleared when their record is missing.
    if (data.events) FillDailyEventData(player, *data.events);
}

} // namespace Quorvex
