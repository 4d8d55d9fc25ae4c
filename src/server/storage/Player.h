#pragma once

#include "core/Json.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Quorvex::Server {

/// Amounts by reward key: `Coins`, `Gems`, `Trophies2` or the id of an item.
using Goods = std::map<std::string, std::int64_t>;

inline constexpr char Coins[] = "coins";
inline constexpr char Gems[] = "gems";
inline constexpr char Trophies2[] = "trophies2";

/// The part "info" of the player data document.
struct PlayerInfo {
    std::string fbId;
    std::int64_t created = 0;
    int eloScore = 0;
    int trophies = 0;  ///< Won in matches; they decide the league.
    int trophies2 = 0; ///< Won in tournaments.
    std::int64_t earnings = 0;
    int gamesWon = 0;
    int gamesLost = 0;
    int gamesDrawn = 0;
    std::map<std::string, double> videosProgress;
    int league = 0;
    int eloCompletedPlacementGames = 0;
    std::string editedName;
    std::string tag;
    std::string uploadedPicId;
    int dailyStarsReceived = 0;
    int lifeTimeStarsReceived = 0;
    int lifeTimeStarsSent = 0;
    int lifeTimeStarsReceivedLevel = 0;
    bool isOnboardingCompleted = false;
    int dailyRewardCollectCounter = 0;
    int selectedEmojiId = 0;
    std::int64_t selectedEmojiExpiryTimestamp = 0;
    bool operator==(const PlayerInfo&) const = default;
};

/// The part "economy" of the player data document.
struct PlayerEconomy {
    int shopRvRewardClaimedCount = 0;
    int balloonRewardsClaimedCount = 0;
    std::int64_t chestUnlockTimestamp = 0;
    std::int64_t rvUnlockTimestamp = 0;
    int piggyBankGems = 0;
    std::int64_t freePowerPlayExipryTimestamp = 0;
    std::int64_t shopRvRewardCooldownTimestamp = 0;
    std::string lastWatchedVideoId;
    int freeSpinCounter = 0;
    std::int64_t freeSpinTimestamp = 0;
    bool operator==(const PlayerEconomy&) const = default;
};

/// The part "events" of the player data document: today's win-streak challenge.
struct DailyEvent {
    struct Rung {
        int gems = 0;
        int coins = 0;
        bool operator==(const Rung&) const = default;
    };

    static constexpr char Running[] = "running";
    static constexpr char Lost[] = "lost";
    static constexpr char Completed[] = "completed";

    std::int64_t eventTimeStamp = 0;
    std::int64_t dailyEventExpiryTimestamp = 0;
    int dailyEventProgress = 0;
    std::string dailyEventState;
    std::vector<Rung> dailyEventRewards;
    bool operator==(const DailyEvent&) const = default;
};

struct InboxMessage {
    std::string msgId;
    std::string type;
    bool isDaily = false;
    std::string heading;
    std::string body;
    std::int64_t time = 0;
    Goods reward;
    int trophies = 0;
    int rank = 0;
    std::string chestType;
    std::string tournamentType;
    std::string tournamentId;
    std::string league;
    std::int64_t startTime = 0;
    bool operator==(const InboxMessage&) const = default;
};

/// A rewarded video that has begun to play, and has not yet paid.
struct VideoView {
    std::string id;
    std::int64_t startedAt = 0;
    bool operator==(const VideoView&) const = default;
};

/// A game against the computer that the server has opened for the player: its rewards are paid once its end is
/// borne out.
struct ComputerGame {
    std::string id;
    int level = 0;
    std::string playerColor; ///< "white" or "black".
    std::int64_t startedAt = 0;
    bool isPaid = false; ///< Its end has been accepted, and `Entitlements::computerGamePaid` is its.
    bool operator==(const ComputerGame&) const = default;
};

/// What the player may claim, and when. The client never sees this.
struct Entitlements {
    std::int64_t dailyRewardAt = 0;
    int dailyBonusGems = 0; ///< From a full piggy bank.
    std::int64_t puzzleAt = 0;
    bool puzzleGift = false;
    std::int64_t paydayAt = 0;
    std::int64_t balloonAt = 0;
    Goods balloonOffer;                        ///< By the reward type that takes it.
    std::vector<VideoView> views;              ///< The newest last.
    std::vector<std::string> lessonsRewarded;  ///< Ids of the lessons that have paid.
    std::int64_t computerGameAt = 0;           ///< When the rewards of the latest computer game began to be paid.
    std::vector<std::string> computerGamePaid; ///< What that game has paid: the reasons and currencies.
    ComputerGame computerGame;                 ///< The latest that the server opened.
    int computerLevel = 1; ///< The highest level open to the player, by the wins that the server has accepted.
    int powerModes = 0;    ///< Won with videos and not yet used.
    /// When the games of the last day with each opponent that had the house's follow-ups ended, by the opponent's id.
    std::map<std::string, std::vector<std::int64_t>> followUpGames;
    bool operator==(const Entitlements&) const = default;
};

/// One account with everything that belongs to it alone.
struct Player {
    /// The balance of a currency or the count of an item.
    std::int64_t Amount(const std::string& key) const;
    /// Amounts stop at the largest that the client can hold.
    void Grant(const Goods& goods);
    /// Changes nothing and returns false when the player has less.
    [[nodiscard]] bool Spend(const std::string& key, std::int64_t amount);

    std::string id;
    std::string name;
    std::string country;
    std::string avatarId;
    std::string avatarBgColor;
    std::string activeSkinId;
    std::string facebookName;
    std::string appleId;
    std::string clientVersion;
    std::string pushToken;
    int timeZone = 0;
    std::int64_t lastLogin = 0;
    std::int64_t bannedUntil = 0;
    std::int64_t glowUntil = 0;
    std::int64_t starsResetAt = 0;

    std::int64_t coins = 0;
    std::int64_t gems = 0;
    Goods inventory;

    PlayerInfo info;
    PlayerEconomy economy;
    DailyEvent events;
    Entitlements entitlements;
    std::vector<InboxMessage> inbox;
    int messagesPosted = 0;
    std::vector<std::string> readAnnouncements;
    std::string lastMatchId;
    int puzzleIndex = 0;
    std::string cpuStats;                     ///< JSON text, which only the client interprets.
    std::map<std::string, std::string> trees; ///< The same, by name.
    bool operator==(const Player&) const = default;
};

void to_json(Json& json, const PlayerInfo& record);
void to_json(Json& json, const PlayerEconomy& record);
void to_json(Json& json, const DailyEvent& record);
void to_json(Json& json, const InboxMessage& record);
void to_json(Json& json, const Player& record);
void from_json(const Json& json, Player& record);

} // namespace Quorvex::Server
