#pragma once

#include "contracts/chess/ChessTypes.h"
#include "contracts/models/GameTimeMode.h"
#include "contracts/models/StoreItem.h"
#include "contracts/multiplayer/IChessboardModel.h"

#include <cstdint>
#include <string>

namespace Quorvex::Multiplayer {

/// What the screen needs to know before it draws a game.
struct SetupChessboardVO {
    bool isPlayerWhite = false;
    bool isRanked = false;
    bool powerMode = false;
    GameTimeMode gameTimeMode = GameTimeMode::Default;
    std::string challengeId;
    bool isEventMatch = false;
};

/// The outcome of an online game, for the results and rewards dialogs.
struct ResultsVO {
    GameEndReason reason = GameEndReason::NONE;
    bool playerWins = false;
    bool isCalledOff = false; ///< By the backend, which returns the bet as for a draw.
    int currentEloScore = 0;  ///< The change is already in it.
    int eloScoreDelta = 0;
    bool isRanked = false;
    bool followUps = false; ///< The server pays the chests, the bet's return and the videos' boosts.
    int powerupUsedCount = 0;
    std::string playerName;
    std::string opponentName;
    std::string challengeId;
    StoreItemPtr ratingBoostStoreItem;
    bool tournamentMatch = false;
    int tournamentMatchScore = 0;
    int winTimeBonus = 0;
    std::int64_t betValue = 0;
    bool powerMode = false;
    int earnedStars = 0; ///< The trophies that a win brings.
    float coinsMultiplyer = 0;
    std::int64_t piggyBankReward = 0;
    bool isPiggyBank2xActive = false;
    int movesCount = 0; ///< Of both sides.
    StoreItemPtr fullGameAnalysisStoreItem;
    bool freeGameAnalysisAvailable = false;
    bool isAnalysisRVEnabled = false;
    bool isRatingBoosterRVEnabled = false;
    std::int64_t coolDownTimeUTC = 0; ///< Server time from which the next rewarded video may be watched.
    /// The clocks at the end as the server fixed them; without them they stay where they stopped.
    std::optional<SideTimes> endTimes;
};

} // namespace Quorvex::Multiplayer
