#pragma once

#include "contracts/analytics/AnalyticsContext.h"
#include "contracts/models/Friend.h"
#include "contracts/models/GameTimeMode.h"
#include "contracts/models/PlayerInventoryVO.h"
#include "wire/Friends.h"

#include <optional>

namespace Quorvex {

class IAdsSettingsModel;

/// One reward step of the daily event.
struct DailyEventRewardData {
    int coins = 0;
    int gems = 0;
    bool profileRing = false;
};

/// A warm-up puzzle. The side to move in `fen` is the computer's.
struct ChessPuzzle {
    std::string fen;
    std::vector<std::string> moves; ///< As in "e2e4".
    std::string description;        ///< A key of "LobbyPopupsTable".
};

/// What a models reset clears of the player. Timestamps are server time, 0 when not set.
struct ResettablePlayerData {
    // Identity
    std::string id;
    std::int64_t creationDate = 0;
    std::string tag;
    std::string name;
    std::string editedName; ///< The name that the player typed; empty when never edited.
    std::string countryId;
    std::string avatarId;
    std::string avatarBgColorId;
    int selectedEmojiId = 0;
    std::int64_t selectedEmojiExpiryTimestamp = 0;
    bool isQuorvexTester = false;
    bool isOnboardingCompleted = false;

    // Standing
    int eloScore = 0;
    int totalGamesWon = 0;
    int totalGamesLost = 0;
    int totalGamesDrawn = 0;
    int league = 0;
    bool leaguePromoted = false; ///< The last match changed the league.
    int trophies = 0;            ///< Progress through the leagues.
    int trophiesPrev = 0;        ///< `trophies` before the last match.
    int trophies2 = 0;           ///< The total shown on the profile.
    std::int64_t totalEarnings = 0;

    // Goods
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t bucks = 0;
    OrderedDictionary<std::string, int> inventory; ///< Short code to quantity.
    int cpuPowerupUsedCount = 0;

    // Rewards
    bool isFBConnectRewardClaimed = false;
    AnalyticsContext adContext = AnalyticsContext::unknown; ///< Of the ad being asked for or shown.
    int freeSpinCounter = 0;
    int fortuneSpinCounter = 0;
    std::int64_t freeSpinTimestamp = 0;
    std::int64_t freePowerPlayExipryTimestamp = 0;
    std::int64_t piggyBankDoublerExipryTimestamp = 0;
    std::int64_t shopRvRewardCooldownTimestamp = 0;
    std::int64_t shopRvMaxReward = 0;
    std::int64_t chestUnlockTimestamp = 0;
    int rewardQuantity = 0;
    float rewardCurrentPoints = 0;
    float rewardPointsRequired = 0;

    // The daily event
    std::int64_t dailyEventExpiryTimestamp = 0;
    std::vector<DailyEventRewardData> dailyEventRewards;
    int dailyEventProgress = 0;
    std::string dailyEventState; ///< "running", "completed" or "lost".

    // Lessons
    std::map<std::string, float> videos; ///< Lesson id to the watched fraction.
    std::string lastWatchedVideo;

    // Other players
    FriendMap friends;
    FriendMap blocked;
    FriendMap community;
    FriendMap search;
    FriendMap friendCache; ///< Players being added, until the friends list is refreshed.
    int notificationCount = 0;
    int dailyStarsReceived = 0;
    int lifeTimeStarsReceived = 0;
    int lifeTimeStarsSent = 0;
    int lifeTimeStarsReceivedLevel = 0;
};

/// The signed-in player, as the backend service fills it. Nothing of it is saved on the device.
class IPlayerModel : public ResettablePlayerData {
public:
    static constexpr float MAX_VIDEO_PROGRESS = 1.0f;

    virtual ~IPlayerModel() = default;

    // These survive a models reset.
    std::string lastOpponentID; ///< Empty when the last opponent was a bot.
    GameTimeMode lastGameMode = GameTimeMode::Default;
    std::string skillLevel;
    std::string uploadedPicId;
    std::string activeSkinId;
    std::int64_t defaultBet = 0;
    std::optional<ChessPuzzle> chessPuzzle;
    int dailyRewardCollectCounter = 0;
    bool dailyEventRing = false;
    std::int64_t piggyBank = 0;
    std::int64_t piggyBankExpiryTimeStamp = 0; ///< 0 for a bank that does not expire.
    std::int64_t rvUnlockTimestamp = 0;

    // Timers, read against the server's clock
    virtual bool freeSpinAvailable() const = 0;
    virtual bool IsFreePowerPlayAvailable() const = 0;
    virtual bool IsShopRvRewardAvailable() const = 0;
    virtual bool IsDailyEventExpired() const = 0;
    /// Whether the new player's time without ads still runs; this one reads the device's clock.
    virtual bool HasAdsFreePeriod(const IAdsSettingsModel& adsSettings) const = 0;

    // The piggy bank
    virtual bool IsPiggyBankUnlocked() const = 0;
    virtual bool IsPiggyBankAvailable() const = 0;
    virtual bool IsPiggyBankMaxedOut() const = 0;
    virtual bool IsPiggyBankDoublerActive() const = 0;
    virtual bool HasPiggyBankExpired() const = 0;
    /// Not clamped: an overfull bank gives more than 1.
    virtual float PiggyBankFilledRatio() const = 0;

    // Goods
    /// True whatever the quantity, even 0.
    virtual bool OwnsVGood(const std::string& key) const = 0;
    virtual int GetInventoryItemCount(const std::string& key) const = 0;
    /// Adds a signed quantity, making the entry when it is missing.
    virtual void UpdateGoodsInventory(const std::string& key, int quantity) = 0;
    virtual int PowerUpHintCount() const = 0;
    virtual int PowerUpHindsightCount() const = 0;
    virtual int PowerUpSafeMoveCount() const = 0;
    virtual PlayerInventoryVO GetPlayerInventory() const = 0;
    virtual bool OwnsAllLessons() const = 0;
    virtual bool OwnsAllThemes() const = 0;
    /// A random chess set that the player does not own, if there is one.
    virtual std::optional<std::string> GetLockedSkin() const = 0;

    // Other players
    /// Looks in `friends`, then `community`, then `search`; null when none has the id.
    virtual FriendPtr GetFriend(const std::string& playerId) const = 0;
    virtual bool IsFriend(const std::string& playerId) const = 0;
    virtual int GetSocialFriendsCount() const = 0;
    /// How many of `friends` other than `exceptId` count toward the limit on friends, as the server counts them.
    virtual int FriendsCountedTowardLimit(const std::string& exceptId = "") const = 0;
    /// Whether the player may add the player as a friend within `limit`, exactly when the server would take it.
    bool HasRoomForFriend(const std::string& playerId, int limit) const {
        return Wire::Friends::HasRoom(FriendsCountedTowardLimit(playerId), limit);
    }
    virtual int dailyStarsReceivedLevel() const = 0;

    // Lessons
    virtual void UpdateVideoProgress(const std::string& videoId, float progress) = 0;
    virtual float GetVideoProgress(const std::string& videoId) const = 0;
    virtual bool isVideoFullyWatched(const std::string& videoId) const = 0;
};

} // namespace Quorvex
