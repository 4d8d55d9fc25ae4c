#pragma once

#include "backend-client/models/Match.h"

namespace VeltriaSDK {

// The replies of the server-side functions that have no model of their own.

/// `inbox` is JSON text: a map of InboxDataMessage.
struct TournamentsOpResult {
    std::string op;
    bool status = false;
    OptionalText tournamentId;
    OptionalList<TournamentLeaderboardEntry> leaderboardEntries;
    std::optional<TournamentData> tournamentData;
    OptionalMap<ActiveTournament> activeTournaments;
    int league = 0;
    int trophies = 0;
    int trophies2 = 0;
    OptionalText inbox;
    int inboxCount = 0;
    VELTRIA_FIELDS(op, status, tournamentId, leaderboardEntries, tournamentData, activeTournaments, league, trophies,
                   trophies2, inbox, inboxCount)
};

/// `inbox` is JSON text: a map of InboxDataMessage. `collect` is what a collected message granted.
struct InboxOpResult {
    int count = 0;
    OptionalText inbox;
    OptionalMap<int> collect;
    OptionalText messageId;
    VELTRIA_FIELDS(count, inbox, collect, messageId)
};

struct ChallengeOpResult {
    std::string op;
    bool status = false;
    OptionalText challengeId;
    std::optional<ChallengeEndDataModel> challengeEndedInfo;
    OptionalText error;                  ///< Why a refusal refuses.
    std::optional<std::int64_t> botSeed; ///< For a match against a bot: the seed of the bot's think times.
    VELTRIA_FIELDS(op, status, challengeId, challengeEndedInfo, error, botSeed)
};

struct ClaimRewardResult {
    OptionalText error;
    std::string claimRewardType;
    std::int64_t chestUnlockTimestamp = 0;
    int gems = 0;
    int coins = 0;
    std::int64_t msgStartTime = 0;
    OptionalMap<int> rewards;
    OptionalMap<std::int64_t> rewardsLong;
    std::int64_t shopRvRewardCooldownTimestamp = 0;
    int shopRvMaxReward = 0;
    int ratingBoostTier1Reward = 0;
    int ratingBoosterReward = 0;
    std::int64_t rvUnlockTimestamp = 0;
    int eloScore = 0;
    std::optional<EconomyBalloonReward> balloonReward;
    OptionalText dailyEventState;
    int dailyEventRing = 0;
    std::optional<PlayerDataEvent> playerDataEvent;
    std::int64_t freeSpinTimestamp = 0;
    OptionalList<SpinWheelReward> freeSpinRewards;
    OptionalList<SpinWheelReward> fortuneSpinRewards;
    std::int64_t premiumEmojiExipryTimestamp = 0;
    std::optional<int> freeSpinIndex; ///< The slot that the free spin drew.
    OptionalText viewId;              ///< Of the rewarded video that has started.
    VELTRIA_FIELDS(error, claimRewardType, chestUnlockTimestamp, gems, coins, msgStartTime, rewards, rewardsLong,
                   shopRvRewardCooldownTimestamp, shopRvMaxReward, ratingBoostTier1Reward, ratingBoosterReward,
                   rvUnlockTimestamp, eloScore, balloonReward, dailyEventState, dailyEventRing, playerDataEvent,
                   freeSpinTimestamp, freeSpinRewards, fortuneSpinRewards, premiumEmojiExipryTimestamp, freeSpinIndex,
                   viewId)
};

struct UpdateActiveInventoryResult {
    bool status = false;
    OptionalList<SpinWheelReward> freeSpinRewards;
    OptionalList<SpinWheelReward> fortuneSpinRewards;
    VELTRIA_FIELDS(status, freeSpinRewards, fortuneSpinRewards)
};

struct AddVirtualCurrencyResult {
    std::string currency;
    int amount = 0; ///< The change of the balance.
    VELTRIA_KEYED_FIELDS("currency, balanceChange", currency, amount)
};

struct PingResult {
    std::int64_t serverReceiptTimestamp = 0;
    std::int64_t clientSendTimestamp = 0;
};

} // namespace VeltriaSDK
