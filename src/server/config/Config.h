#pragma once

#include "wire/Items.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Quorvex::Server {

// The members of these records are named after their keys in assets/server. Of the title data they hold only what
// the server acts on; the client gets the documents whole.

struct Range {
    int min = 0;
    int max = 0;
};

struct Money {
    int coins = 0;
    int gems = 0;
};

/// What a computer game at one level pays, and what a video after it may add.
struct ComputerLevelReward {
    struct Factor {
        double min = 0;
        double max = 0;
    };
    struct Video {
        Factor coins;                       ///< Of the level's coins.
        std::map<std::string, double> gems; ///< "chance", "chanceGems" and the gems offered after numbers of games.
    };

    int coins = 0;
    int gems = 0;
    Video rv;
};

struct CommonSettings {
    struct Premium {
        int maxFriendsCount = 0;
    };

    Premium premium;
    float matchCoinsMultiplyer = 0;
    float betLossAversionRatio = 0;
    double bonusCoinsFreeRatio = 0;
    double bonusCoinsRVRatio = 0;
    std::map<std::string, std::vector<int>> bonusCoinsRewards; ///< Per cent, for each "Free" and "RV" chest.
    std::vector<double> dailyRewardProgression;
    int matchmakingRandomRange = 0;
    int piggyBankMaxCap = 0;
    int piggyBankRewardPerGame = 0;
    int piggyBankUnlocksAtLeague = 0;
    int puzzleCompletedCoinsReward = 0;
    int speedChessTimeIncrement = 0;
    int unlockPuzzleAfterHours = 0;
    std::map<std::string, ComputerLevelReward> cpuModeRewards; ///< By level.
    int beginnerLessonReward = 0;
    int advanceLessonReward = 0;
    int strategicLessonReward = 0;
};

struct GameSettings {
    struct MetaSettings {
        /// The oldest client that may play. The platforms' own `minimumClientVersion` only asks for an update.
        std::string minimumClientVersion;
    };
    struct FriendsSettings {
        int searchPageMax = 0;
    };

    MetaSettings Meta;
    CommonSettings Common;
    FriendsSettings Friends;
    std::vector<std::string> AvatarBgColors;
    std::string videoLessonsBaseURL;
};

struct RewardSettings {
    Range chestGemsReward;
    Money onboardingReward;
    int coinPurchaseReward = 0;
    int dailyReward = 0; ///< What a video multiplies the daily reward by.
    int freeFullGameAnalysis = 0;
    int paydayRewardGems = 0;
    int ratingBoostTier1Reward = 0;
    int rvBoosterReward = 0;
};

struct Balloon {
    int balloonCoins = 0;
    int balloonGems = 0;
    int balloonPowerPlayMins = 0;
    double coinsRewardRatio = 0;
};

struct WheelSlot {
    std::string type;
    double value = 0;
    int probability = 0;
    std::string color;
    std::string label;
};

struct Economy {
    struct Defaults {
        int CURRENCY2 = 0; ///< Coins.
    };
    struct OwnedItem {
        std::string shopItemKey;
        int quantity = 0;
    };
    struct AdSettings {
        int chestCooldownTimeInMin = 0;
    };
    struct ShopChest {
        int min = 0;
        int max = 0;
        int cooldownInMins = 0;
    };
    struct EventRung {
        int gems = 0;
        double coinsRatio = 0; ///< Of the coins in the daily reward of the player's league.
    };
    struct Wheel {
        std::vector<WheelSlot> freeRewards;
        std::vector<WheelSlot> fortuneRewards;
    };

    std::string CatalogId;
    std::string StoreId;
    Defaults PlayerDefaults;
    std::vector<OwnedItem> PlayerDefaultOwnedItems;
    RewardSettings Rewards;
    AdSettings Ads;
    std::map<std::string, int> InventoryRewardedVideoCost;
    std::vector<std::int64_t> BettingIncrements;
    std::vector<std::int64_t> BlitzBettingIncrements;
    ShopChest ShopRVRewards;
    std::vector<EventRung> DailyEventRewards;
    std::map<std::string, Balloon> balloonRewards;
    std::vector<std::string> balloonRewardsProbability;
    Wheel spinWheel;
};

struct League {
    struct Reward {
        int gems = 0;
    };
    struct Qualification {
        int trophies = 0;
        Reward reward;
    };
    struct Trophies {
        int win = 0;
        int loss = 0;
    };

    std::string name;
    Qualification qualification;
    Trophies trophies;
    Money dailyReward;
};

struct CatalogueItem {
    std::string id;
    std::string kind;
    std::string name;
    std::string description;
    int gems = 0;           ///< The price.
    int coins = 0;          ///< What a coin pack pays out.
    int skinIndex = -1;     ///< Of a chess set.
    int lessonType = -1;    ///< Of a lesson.
    std::string pointsItem; ///< Counts the videos watched towards one of this item.
};

namespace ItemKind {
inline constexpr char Skin[] = "Skin";
inline constexpr char VideoLesson[] = "VideoLesson";
} // namespace ItemKind

struct Prize {
    int minRank = 0;
    int maxRank = 0;
    int trophies = 0;
    std::string chestType;
    int gems = 0;
    int hints = 0;
    int ratingBoosters = 0;
};

/// A tournament that repeats: a window of `durationMinutes`, then a pause of `waitTimeMinutes`.
struct Tournament {
    std::string shortCode;
    std::string name;
    std::string type;
    std::int64_t startTime = 0;
    std::int64_t durationMinutes = 0;
    std::int64_t waitTimeMinutes = 0;
    int pacerTopScore = 0;
    std::vector<Prize> prizes;
};

struct TournamentSettings {
    /// A computer entrant, so that a table with few people is still a race.
    struct Pacer {
        std::string name;
        std::string country;
    };

    int groupSize = 0;
    double prizeGrowthPerLeague = 0;
    Tournament championship;
    std::vector<Tournament> arena;
    std::vector<Pacer> pacers;
};

/// The rules that the client is never told.
struct Rules {
    struct StarLevel {
        int stars = 0;
        int gems = 0;
    };

    /// What keeps one player from stalling or starving the others. Counts "per minute" refill evenly over the minute.
    struct Limits {
        int seatSeconds = 0; ///< How long a dropped player keeps their seat; the room's creator has no say.
        /// An address is its block, a /24 or a /64 (`AddressBlock`), for each count kept by address.
        int connectionsPerAddress = 0;
        /// Of the whole server, within what the descriptors allow. When they are all taken, the one that has been
        /// idle longest makes room for a new one.
        int connections = 0;
        int requestLineSeconds = 0;      ///< For a new connection to send its first request line.
        int signInsPerMinute = 0;        ///< From one address, sign-ups included.
        int wrongPasswordsPerMinute = 0; ///< From one address for one name.
        /// Attempts with a password for one name, and the wrong ones per hour, from all addresses together. A device
        /// that has signed in to the name before is held to neither.
        int nameSignInsPerMinute = 0;
        int nameWrongPasswordsPerHour = 0;
        int invitesPerMinute = 0;    ///< Match invitations from one player.
        int friendAddsPerMinute = 0; ///< From one player.
        /// Started by one player. A bot's moves are the client's word, so this bounds what a made-up game earns.
        int botGamesPerHour = 0;
        /// Computer games that one player ends before making a move, paid an hour: the computer game's rewards are
        /// due whatever its end, so this bounds what resigning at once earns.
        int unplayedComputerGamesPerHour = 0;
        /// Computer games that pay one player an hour, however they end: a game that is resigned after a move or two
        /// pays like any other, so this bounds what such games earn, as `botGamesPerHour` does for bots.
        int computerGamesPerHour = 0;
        /// Ends of games against a bot or the computer that the referee refuses, for one player: beyond them, the
        /// player's ends wait until the count comes back, so that forged ones cannot keep the referee busy.
        int refusedEndsPerHour = 0;
    };

    int startingGems = 0;
    int startingElo = 0;
    int minimumElo = 0;
    int placementGames = 0;
    int placementEloFactor = 0;
    int eloFactor = 0;
    std::string defaultCountry;
    std::vector<std::string> avatars;
    std::vector<std::string> guestNames;
    std::vector<std::string> guestSurnames;
    int videoCooldownMinutes = 0;
    int freeSpinCooldownMinutes = 0;
    int balloonCooldownMinutes = 0;
    int paydayCooldownMinutes = 0;
    int premiumMoodMinutes = 0;
    int freeMoods = 0;
    int moodCount = 0;
    int puzzleGiftGems = 0;
    int socialCircleSize = 0;
    Limits limits;
    int rewardedVideoSeconds = 0; ///< The shortest that a rewarded video plays.
    int computerGameSeconds = 0;  ///< The shortest time between two computer games' rewards.
    int botEloSpread = 0;         ///< A bot is rated at most this far from the player.
    /// What the house pays around a match, beside the pot (the chests, the bet's return, a video's boost), needs a
    /// game that the server saw played: this many moves by each side, and time on the server's clock.
    int followUpMoves = 0;
    /// Games in any 24 hours for which the same two people are paid those follow-ups.
    int followUpGamesPerPair = 0;
    std::vector<StarLevel> starLevels;
    std::vector<std::string> profanity;
};

struct Puzzle {
    std::string fen;
    std::vector<std::string> moves;
    std::string description;
};

struct Announcement {
    std::string id;
    std::string heading;
    std::string body;
};

/// Everything in assets/server, checked.
struct Config {
    /// A file of the same name in `overrideFolder` is laid over the built-in one as a JSON merge patch.
    /// Throws `std::runtime_error` naming the file and key at fault.
    static Config Load(const std::filesystem::path& overrideFolder);

    const CatalogueItem* FindItem(const std::string& id) const;
    const Tournament* FindTournament(const std::string& shortCode) const;
    /// The number is clamped, since the table may have shrunk since a player reached a league.
    const League& LeagueAt(int number) const;

    std::map<std::string, std::string> titleData; ///< JSON text by key, as the client gets it.
    GameSettings game;
    Economy economy;
    std::vector<League> leagues;
    std::vector<CatalogueItem> catalogue; ///< With the lessons.
    TournamentSettings tournaments;
    Rules rules;
    std::vector<Puzzle> puzzles;
    std::vector<Announcement> announcements;
};

} // namespace Quorvex::Server
