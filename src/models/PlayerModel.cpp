/*
 * Answers questions about the player by comparing inherited player data with the settings, the
 * store lists and the server clock. Offers and cooldowns are plain timestamps, which HasCome turns
 * into yes or no at the time of the call, so no timers run. Item counts live in one inventory
 * keyed by item, and the power-up counters and the inventory summary read from it. Reset swaps the
 * player data for a fresh value and leaves the injected services in place.
 */
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "core/Random.h"
#include "models/ResettableModel.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"
#include "wire/Friends.h"
#include "wire/Items.h"

#include <algorithm>

namespace Quorvex {
namespace {

class PlayerModel : public IPlayerModel, public ResettableModel {
public:
    // The shown ratings outlive a models reset, but not the game that made them up.
    ~PlayerModel() override { PublicProfile::fakeEloScores.clear(); }

    // The spin is free from its timestamp on, whereas the power play below is free until its own:
    // at time 100, a stamp of 100 allows the spin and ends the power play.
    bool freeSpinAvailable() const override { return HasCome(freeSpinTimestamp); }
    bool IsFreePowerPlayAvailable() const override { return !HasCome(freePowerPlayExipryTimestamp); }
    bool IsShopRvRewardAvailable() const override { return HasCome(shopRvRewardCooldownTimestamp); }
    bool IsDailyEventExpired() const override { return HasCome(dailyEventExpiryTimestamp); }

    bool HasAdsFreePeriod(const IAdsSettingsModel& adsSettings) const override {
        // The period ends at an exact time, not at midnight: with 3 days, an account created on
        // day 1 at 15:00 loses it on day 4 at 15:00. The comparison uses DateTime::UtcNow, not
        // serverClock.
        return TimeUtil::ToDateTime(creationDate) + TimeSpan::FromDays(adsSettings.freeNoAdsPeriod) >
               DateTime::UtcNow();
    }

    bool IsPiggyBankUnlocked() const override { return league >= settings->piggyBankUnlocksAtLeague; }
    bool IsPiggyBankAvailable() const override { return piggyBank >= settings->piggyBankMinCap; }
    bool IsPiggyBankMaxedOut() const override { return piggyBank >= settings->piggyBankMaxCap; }
    bool IsPiggyBankDoublerActive() const override { return !HasCome(piggyBankDoublerExipryTimestamp); }

    bool HasPiggyBankExpired() const override {
        // 0 stands for no expiry set; without the first test it would count as long past.
        return piggyBankExpiryTimeStamp != 0 && HasCome(piggyBankExpiryTimeStamp);
    }

    float PiggyBankFilledRatio() const override {
        // The cap is 0 between a reset and the next sign-in.
        if (settings->piggyBankMaxCap <= 0) return 0;
        // Both are cast first, as integer division would give 0 for 30 of 120 instead of 0.25. A
        // piggyBank above the cap gives more than 1.
        return static_cast<float>(piggyBank) / static_cast<float>(settings->piggyBankMaxCap);
    }

    bool OwnsVGood(const std::string& key) const override { return inventory.ContainsKey(key); }
    int GetInventoryItemCount(const std::string& key) const override { return inventory.GetOr(key, 0); }

    void UpdateGoodsInventory(const std::string& key, int quantity) override {
        // An item not held yet starts from 0, and a negative quantity takes away: 5 held and -2
        // leaves 3.
        inventory.Set(key, GetInventoryItemCount(key) + quantity);
    }

    int PowerUpHintCount() const override { return GetInventoryItemCount(Wire::Item::PowerUpHint); }
    int PowerUpHindsightCount() const override { return GetInventoryItemCount(Wire::Item::PowerUpHindsight); }
    int PowerUpSafeMoveCount() const override { return GetInventoryItemCount(Wire::Item::PowerUpSafeMove); }

    PlayerInventoryVO GetPlayerInventory() const override {
        return {.safeMoveCount = PowerUpSafeMoveCount(),
                .hintCount = PowerUpHintCount(),
                .hindsightCount = PowerUpHindsightCount(),
                .coinCount = coins,
                .gemsCount = gems,
                .allLessonsUnlocked = OwnsAllLessons()};
    }

    // Every lesson and every theme is open to the player.
    bool OwnsAllLessons() const override { return true; }
    bool OwnsAllThemes() const override { return true; }

    std::optional<std::string> GetLockedSkin() const override {
        // A copy, so the erasing below leaves the store's own list whole.
        auto skins = store->lists.at(StoreItemKind::SKIN);
        std::erase_if(skins, [this](const StoreItemPtr& skin) { return OwnsVGood(skin->key); });
        if (skins.empty()) return std::nullopt;
        return Random::Pick(skins)->key;
    }

    FriendPtr GetFriend(const std::string& playerId) const override {
        // Searched in this order, so the entry in friends wins when a player is in several maps.
        for (const FriendMap* players : {&friends, &community, &search}) {
            if (const FriendPtr* found = players->TryGetValue(playerId)) return *found;
        }
        return nullptr;
    }

    bool IsFriend(const std::string& playerId) const override { return friends.ContainsKey(playerId); }

    int GetSocialFriendsCount() const override {
        return static_cast<int>(std::ranges::count_if(
            friends, [](const auto& entry) { return entry.second->friendType == Friend::FRIEND_TYPE_SOCIAL; }));
    }

    /// A blocked player is moved from `friends` to `blocked`, which the limit does not count.
    int FriendsCountedTowardLimit(const std::string& exceptId) const override {
        return static_cast<int>(std::ranges::count_if(friends, [&](const auto& entry) {
            return entry.first != exceptId &&
                   Wire::Friends::CountsTowardLimit(entry.second->friendType, blocked.ContainsKey(entry.first));
        }));
    }

    int dailyStarsReceivedLevel() const override { return settings->GetDailySocialStarsLevel(dailyStarsReceived); }

    void UpdateVideoProgress(const std::string& videoId, float progress) override { videos[videoId] = progress; }

    float GetVideoProgress(const std::string& videoId) const override {
        // find adds no entry for a video never started, which reads as 0.
        const auto video = videos.find(videoId);
        return video == videos.end() ? 0 : video->second;
    }

    bool isVideoFullyWatched(const std::string& videoId) const override {
        // An exact match: progress just below the maximum does not count, so the stored value has
        // to be MAX_VIDEO_PROGRESS itself.
        return GetVideoProgress(videoId) == MAX_VIDEO_PROGRESS;
    }

private:
    // True at the timestamp itself and after it. A timestamp of 0 has come already, which leaves
    // an unset cooldown open and an unset expiry over.
    bool HasCome(std::int64_t timestamp) const { return serverClock->currentTimestamp() >= timestamp; }

    void Reset() override { ResettablePlayerData::operator=({}); }

    Inject<IServerClock> serverClock;
    Inject<ISettingsModel> settings;
    Inject<IStoreSettingsModel> store;
};

} // namespace

void BindPlayerModel(Injector& injector) {
    injector.Bind<IPlayerModel, PlayerModel>();
}

} // namespace Quorvex
