/*
 * Describes the player's progress document as plain data, split into parts that can each be
 * absent. PlayerDataModel gathers the parts, and each part inherits the same two flags and adds
 * its own values. The field macro that closes a struct lists the members for the JSON codec, whose
 * readers are instantiated in Records.cpp. Some structs take their keys from a wire list, while
 * the others pass only their members. PlayerModel holds the document and reads the friend records
 * out of it.
 */
#pragma once

#include "backend-client/models/EconomySettings.h"
#include "backend-client/models/Tournaments.h"
#include "wire/PlayerData.h"

namespace VeltriaSDK {

// The backend's document of the signed-in player's progress. The keys of the parts that the server keeps are the
// wire's.

/// The two flags that every part of the document carries.
struct DataModelBase {
    // A part built in code starts as cached and not dirty. The base has no field list of its own,
    // so each derived part has to name both flags in its list.
    bool isCached = true;
    bool isDirty = false;
};

struct PlayerDataMeta : DataModelBase {
    bool isInitialized = false;
    std::string clientVersion;
    VELTRIA_WIRE_FIELDS(Quorvex::Wire::PlayerData::Meta, isCached, isDirty, isInitialized, clientVersion)
};

/// An item in use: its short code, its kind ("Skin", "Avatar", ...) and its data.
struct PlayerInventoryItem {
    std::string key;
    std::string kind;
    // Kept as unparsed text, so whoever needs the item's data must parse it and handle its absence
    // first.
    OptionalText json;
    VELTRIA_FIELDS(key, kind, json)
};

struct PlayerDataInfo : DataModelBase {
    OptionalText fbId;
    Quorvex::DateTime created;
    bool isOnline = false;
    int eloScore = 0;
    int trophies = 0;
    int trophies2 = 0;
    int earnings = 0;
    int gamesWon = 0;
    int gamesLost = 0;
    int gamesDrawn = 0;
    // An absent list and an empty one are different states here, so check for presence before
    // going through the items.
    OptionalList<PlayerInventoryItem> activeInventory;
    OptionalMap<float> videosProgress;
    int league = 0;
    int eloCompletedPlacementGames = 0;
    OptionalText editedName;
    int totalGamesCount = 0;
    std::string tag;
    bool firstLongMatchCompleted = false;
    bool isSearchRegistered = false;
    bool isFBConnectRewardClaimed = false;
    bool careerLeagueSet = false;
    OptionalText uploadedPicId;
    int dailyStarsReceived = 0;
    int lifeTimeStarsReceived = 0;
    int lifeTimeStarsSent = 0;
    int lifeTimeStarsReceivedLevel = 0;
    bool isOnboardingCompleted = false;
    int dailyRewardCollectCounter = 0;
    int selectedEmojiId = 0;
    // Timestamps in this document are 64-bit, unlike the counters beside them; an int would end at
    // 2147483647.
    std::int64_t selectedEmojiExpiryTimestamp = 0;
    // A new member needs an entry here as well, since its declaration alone tells the codec
    // nothing. The keys come from the wire's Info list, so that list and this one have to change
    // together.
    VELTRIA_WIRE_FIELDS(Quorvex::Wire::PlayerData::Info, isCached, isDirty, fbId, created, isOnline, eloScore, trophies,
                        trophies2, earnings, gamesWon, gamesLost, gamesDrawn, activeInventory, videosProgress, league,
                        eloCompletedPlacementGames, editedName, totalGamesCount, tag, firstLongMatchCompleted,
                        isSearchRegistered, isFBConnectRewardClaimed, careerLeagueSet, uploadedPicId,
                        dailyStarsReceived, lifeTimeStarsReceived, lifeTimeStarsSent, lifeTimeStarsReceivedLevel,
                        isOnboardingCompleted, dailyRewardCollectCounter, selectedEmojiId, selectedEmojiExpiryTimestamp)
};

struct PlayerDataEconomy : DataModelBase {
    int shopRvRewardClaimedCount = 0;
    int shopRvMaxReward = 0;
    int balloonRewardsClaimedCount = 0;
    int outOfGemsSessionCount = 0;
    int cpuPowerupUsedCount = 0;
    int totalPowerupUsageCount = 0;
    std::int64_t chestUnlockTimestamp = 0;
    std::int64_t rvUnlockTimestamp = 0;
    int piggyBankGems = 0;
    std::int64_t piggyBankExpiryTimestamp = 0;
    std::int64_t piggyBankDoublerExipryTimestamp = 0;
    std::int64_t freePowerPlayExipryTimestamp = 0;
    std::int64_t shopRvRewardCooldownTimestamp = 0;
    OptionalText lastWatchedVideoId;
    int freeSpinCounter = 0;
    int fortuneSpinCounter = 0;
    std::int64_t freeSpinTimestamp = 0;
    // ClaimRewardResult and UpdateActiveInventoryResult carry both reward lists under the same
    // names and with the same type, so a change of the element type affects those replies too.
    OptionalList<SpinWheelReward> freeSpinRewards;
    OptionalList<SpinWheelReward> fortuneSpinRewards;
    VELTRIA_WIRE_FIELDS(Quorvex::Wire::PlayerData::Economy, isCached, isDirty, shopRvRewardClaimedCount,
                        shopRvMaxReward, balloonRewardsClaimedCount, outOfGemsSessionCount, cpuPowerupUsedCount,
                        totalPowerupUsageCount, chestUnlockTimestamp, rvUnlockTimestamp, piggyBankGems,
                        piggyBankExpiryTimestamp, piggyBankDoublerExipryTimestamp, freePowerPlayExipryTimestamp,
                        shopRvRewardCooldownTimestamp, lastWatchedVideoId, freeSpinCounter, fortuneSpinCounter,
                        freeSpinTimestamp, freeSpinRewards, fortuneSpinRewards)
};

struct DailyEventRewards {
    int gems = 0;
    int coins = 0;
    VELTRIA_WIRE_FIELDS(Quorvex::Wire::PlayerData::EventRewards, gems, coins)
};

// This part also travels outside the document: ClaimRewardResult has an optional copy of the whole
// struct. A change to its fields therefore changes what is read from that reply as well.
struct PlayerDataEvent : DataModelBase {
    std::int64_t eventTimeStamp = 0;
    std::int64_t dailyEventExpiryTimestamp = 0;
    int dailyEventProgress = 0;
    std::string dailyEventState;
    OptionalList<DailyEventRewards> dailyEventRewards;
    VELTRIA_WIRE_FIELDS(Quorvex::Wire::PlayerData::Events, isCached, isDirty, eventTimeStamp, dailyEventExpiryTimestamp,
                        dailyEventProgress, dailyEventState, dailyEventRewards)
};

struct PlayerDataTournament : DataModelBase {
    bool isReportingInChampionship = false;
    // Starts at -1, which is no valid position, because 0 would already mean the first entry of a
    // collection.
    int reportingChampionshipCollectionIndex = -1;
    int tournamentMaxScore = 0;
    int playerTimeZoneSlot = 0;
    // A plain map, so "no tournaments" has one form, the empty map. TournamentsOpResult has an
    // optional map of the same name, which must be checked before its value is copied here.
    Map<ActiveTournament> activeTournaments;
    // No wire key list is passed, so the member names are all that the macro has to go by.
    // Renaming a member here can change the key that is read.
    VELTRIA_FIELDS(isCached, isDirty, isReportingInChampionship, reportingChampionshipCollectionIndex,
                   tournamentMaxScore, playerTimeZoneSlot, activeTournaments)
};

struct CPUPerformanceModel {
    int played = 0;
    int rank = 0;
    VELTRIA_FIELDS(played, rank)
};

/// The resumable game against the computer.
struct CPUGameModel {
    int playerColor = 0;
    int opponentColor = 0;
    int freeHints = 0;
    bool usedHelp = false;
    bool powerMode = false;
    OptionalList<std::string> movesList;
    OptionalList<std::string> trimmedMovesList;
    OptionalText gameId; ///< The server's, which the game's rewards name.
    VELTRIA_FIELDS(playerColor, opponentColor, freeHints, usedHelp, powerMode, movesList, trimmedMovesList, gameId)
};

// Besides being read as part of the challenge data, this struct has a writer in Records.cpp, so a
// change to its fields affects what is sent as well as what is read.
struct CPUStatsModel {
    int totalGames = 0;
    int unlockedLevel = 0;
    int currentLevel = 0;
    bool inProgress = false;
    OptionalList<CPUPerformanceModel> performance;
    // Nothing in the struct ties this to inProgress, so test the saved game itself before using
    // it.
    std::optional<CPUGameModel> savedGame;
    VELTRIA_FIELDS(totalGames, unlockedLevel, currentLevel, inProgress, performance, savedGame)
};

/// The warm-up puzzle.
struct ChessPuzzle {
    std::string fen;
    OptionalList<std::string> moves;
    std::string description;
    VELTRIA_FIELDS(fen, moves, description)
};

struct PlayerDataChallenge : DataModelBase {
    OptionalText currentChallengeId;
    OptionalMap<std::string> activeChallenges;
    OptionalMap<std::string> pendingChallenges;
    std::optional<CPUStatsModel> cpuStats;
    std::optional<ChessPuzzle> puzzle;
    int puzzleIndex = 0;
    VELTRIA_FIELDS(isCached, isDirty, currentChallengeId, activeChallenges, pendingChallenges, cpuStats, puzzle,
                   puzzleIndex)
};

/// The player's record of one friend, with the results against that friend.
struct FriendData {
    std::string friendType;
    std::int64_t lastMatchTimestamp = 0;
    int flagMask = 0;
    int gamesWon = 0;
    int gamesLost = 0;
    int gamesDrawn = 0;
    VELTRIA_FIELDS(friendType, lastMatchTimestamp, flagMask, gamesWon, gamesLost, gamesDrawn)
};

struct PlayerDataFriends : DataModelBase {
    // Absence can occur at two levels: the whole friends part may be missing, or the part may be
    // there without this map. PlayerModel::FriendsStats turns both cases into an empty map.
    OptionalMap<FriendData> friends;
    VELTRIA_FIELDS(isCached, isDirty, friends)
};

struct PlayerDataBlocked : DataModelBase {
    OptionalMap<std::string> blocked;
    VELTRIA_FIELDS(isCached, isDirty, blocked)
};

struct PlayerDataModel {
    // Each part is optional by itself, so having the document does not mean having a given part.
    // Reading the league, for example, takes a check of the document and then of info.
    std::optional<PlayerDataMeta> meta;
    std::optional<PlayerDataInfo> info;
    std::optional<PlayerDataEconomy> economy;
    std::optional<PlayerDataEvent> events;
    std::optional<PlayerDataTournament> tournament;
    std::optional<PlayerDataChallenge> challenge;
    std::optional<PlayerDataFriends> friends;
    std::optional<PlayerDataBlocked> blocked;
    VELTRIA_WIRE_FIELDS(Quorvex::Wire::PlayerData::Parts, meta, info, economy, events, tournament, challenge, friends,
                        blocked)
};

} // namespace VeltriaSDK
