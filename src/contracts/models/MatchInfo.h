#pragma once

#include "contracts/chess/AiRecords.h"
#include "contracts/models/GameTimeMode.h"
#include "contracts/models/PublicProfile.h"
#include "utils/OrderedDictionary.h"

#include <optional>
#include <vector>

namespace Quorvex {

QUORVEX_ENUM(EndGameResult, NONE, PLAYER_WON, OPPONENT_WON, GAME_DRAWN);

/// What is known about one online match, from its set-up to its rewards.
struct MatchInfo {
    // Set-up
    std::string challengeId;
    std::int64_t gameStartTimeMilliseconds = 0; ///< Server time.
    std::int64_t createTimeMs = 0;              ///< Device time.
    GameTimeMode gameTimeMode = GameTimeMode::Default;
    std::int64_t gameDuration = 0; ///< One side's starting time in milliseconds.
    double gameDurationMs = 0;
    ChessColor playerColor = ChessColor::NONE;
    std::int64_t betValue = 0;
    bool isRanked = false;
    bool isTournamentMatch = false;
    bool isEventMatch = false;
    bool isSpeedChess = false;
    bool isLongPlay = false;
    bool powerMode = false;

    // The opponent
    PublicProfilePtr opponentPublicProfile = std::make_shared<PublicProfile>();
    std::string opponentEntityId;
    std::optional<std::string> botId; ///< Also set when the computer plays on for an opponent who left.
    float botDifficulty = 0;
    std::optional<std::uint32_t> botSeed; ///< Of the bot's think times, given by the server in a match against a bot.

    // The invitation to a long match
    std::optional<std::string> acceptStatus;
    std::optional<std::string> challengerId;
    std::optional<std::string> challengedId;
    bool acceptedThisSession = false;

    // Play
    int freeHints = 0;
    int playerPowerupUsedCount = 0;
    int opponentPowerupUsedCount = 0;
    std::optional<std::string> drawOfferStatus;
    std::optional<std::string> drawOfferedBy;
    std::int64_t lastAdShownUTC = 0;    ///< Device time.
    std::vector<std::string> movesList; ///< Every turn received; a repeated one is ignored.
    std::vector<std::string> playersStarred;
    std::vector<std::string> opponentsCapturedPieces;
    std::vector<std::string> playersCapturedPieces;
    std::vector<MoveAnalysis> movesAnalysisList;
    MatchAnalysis matchAnalysis;

    // The end
    EndGameResult endGameResult = EndGameResult::NONE;
    std::string winnerId;      ///< Stays empty when nobody won.
    std::string gameEndReason; ///< The name of a GameEndReason.
    int playerEloScoreDelta = 0;
    int tournamentMatchScore = 0;
    int tournamentMatchWinTimeBonus = 0;
    std::optional<OrderedDictionary<std::string, int>> bonusRewards;
    /// The server pays what the house pays around the match: none of it for a match that it did not see played.
    bool followUps = false;
    std::int64_t piggyBankReward = 0;
    bool autoEventDlgShown = false;

    bool isBotMatch() const { return botId.has_value(); }
};

using MatchInfoPtr = std::shared_ptr<MatchInfo>;

} // namespace Quorvex
