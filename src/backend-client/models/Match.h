#pragma once

#include "backend-client/models/PlayerData.h"
#include "wire/Endings.h"

namespace VeltriaSDK {

/// One move as the turn event carries it.
struct TurnModel {
    std::string from;
    std::string to;
    std::string promotion; ///< A piece letter, or empty.
    bool claimFiftyMoveDraw = false;
    bool claimThreefoldRepeatDraw = false;
    std::string senderId;
    std::string moveFlag;
    std::int64_t lastMoveTimestamp = 0; ///< Server time of the move; becomes the time at which the event leaves.
    std::int64_t senderTimer = 0;       ///< The mover's remaining milliseconds at `lastMoveTimestamp`.
    VELTRIA_FIELDS(from, to, promotion, claimFiftyMoveDraw, claimThreefoldRepeatDraw, senderId, moveFlag,
                   lastMoveTimestamp, senderTimer)

    /// The turn's identity: its fields joined without a separator.
    std::string ToString() const;
};

struct ChallengePlayerModel {
    std::int64_t betValue = 0;
    bool isEventMatch = false;
    bool powerMode = false;
    std::string tournamentId;
    bool isBot = false;
    std::string playerColor;
    int eloScore = 0;
    VELTRIA_FIELDS(betValue, isEventMatch, powerMode, tournamentId, isBot, playerColor, eloScore)
};

/// What "startChallenge" sends.
struct ChallengeStartRequestModel {
    std::int64_t matchDuration = 0;
    bool isRanked = false;
    Map<ChallengePlayerModel> playersData;
    VELTRIA_FIELDS(matchDuration, isRanked, playersData)
};

/// What "endChallenge" sends.
struct ChallengeEndRequestModel {
    std::string challengeId;
    std::string gameEndReason;
    OptionalText winnerId;
    std::vector<std::string> moves; ///< Of a match against a bot, as "e2e4" or "e7e8q".
};

struct ChallengeEndPlayerModel {
    int eloChange = 0;
    int eloScore = 0;
    int totalGamesWon = 0;
    int totalGamesLost = 0;
    int totalGamesDrawn = 0;
    int trophies = 0;
    int league = 0;
    int dailyStarsReceived = 0;
    int lifeTimeStarsReceivedLevel = 0;
    std::int64_t piggyBankReward = 0;
    std::int64_t piggyBankExipryTimestamp = 0;
    std::optional<PlayerDataEvent> dailyEventData;
    std::optional<FriendData> friendData;
    VELTRIA_FIELDS(eloChange, eloScore, totalGamesWon, totalGamesLost, totalGamesDrawn, trophies, league,
                   dailyStarsReceived, lifeTimeStarsReceivedLevel, piggyBankReward, piggyBankExipryTimestamp,
                   dailyEventData, friendData)
};

/// The result of a match: the answer to "endChallenge", which the master relays to the opponent.
struct ChallengeEndDataModel {
    std::string gameEndReason;
    OptionalText winnerId;
    OptionalMap<int> winnerBonusRewards;
    OptionalMap<ChallengeEndPlayerModel> playersData;
    /// Whether the house pays what it pays around the match (the chests, the bet's return, the videos' boosts).
    std::optional<bool> followUps;
    /// Each side's time left by player id, where the server fixed it for an end without a move.
    OptionalMap<std::int64_t> clocks;
    VELTRIA_FIELDS(gameEndReason, winnerId, winnerBonusRewards, playersData, followUps, clocks)
};
static_assert(ChallengeEndDataModel::fieldKeys.ends_with(Quorvex::Wire::Endings::ClocksKey),
              "The clocks are not under the wire's key");

} // namespace VeltriaSDK
