#pragma once

#include "contracts/chess/AiRecords.h"
#include "contracts/chess/ChessRecords.h"
#include "core/Enum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvex::Multiplayer {

/// The states of the online board. A piece may be selected in either side's turn, and stays so while a draw that the
/// opponent's move made claimable is on offer.
QUORVEX_ENUM(CCS, Default, PlayerTurn, PromoDialog, SafeMoveDialog, DrawOnPlayerTurnAvailable, OpponentTurn,
             DrawOnOpponentTurnAvailable, GameEnded, AnnounceResults);

/// Both sides' times left, in milliseconds.
struct SideTimes {
    std::int64_t player = 0;
    std::int64_t opponent = 0;
};

/// The board of one online match, shared by its state machine, its commands and the backend service.
/// Times are milliseconds; instants are on the server's clock.
struct Chessboard {
    CCS currentState = CCS::Default;

    // The position, with a move of the player that the room may not have confirmed yet
    ChessGrid squares;
    std::vector<std::string> notation;
    MoveVO lastMove;
    std::string fenBeforeLastMove;
    bool fiftyMoveDrawAvailable = false;
    bool threefoldRepeatDrawAvailable = false;
    GameEndReason gameEndReason = GameEndReason::NONE;

    // The game as both players have it
    ChessColor playerColor = ChessColor::NONE;
    ChessColor opponentColor = ChessColor::NONE;
    std::optional<std::string> overrideFen; ///< A start other than the usual one.
    std::vector<ChessMove> moveList;        ///< Replayed whenever the board is rebuilt.
    std::optional<ChessMove> lastPlayerMove;
    bool isPlayerTurn = false;

    // What the next event is about
    FileRank clickedSquare;
    std::string selectedPromo;
    ChessMove opponentMove;

    // The player's input
    std::optional<FileRank> selectedSquare;
    ChessMove playerMove;                    ///< The move being made.
    bool isPlayerMoveInFlight = false;       ///< It has been sent and has not come back.
    bool opponentMoveRenderComplete = false; ///< No move of the player is accepted until it is.
    bool isEnding = false;                   ///< The end is being settled, and the board takes no input.
    bool inSafeMode = false;
    bool inPlaybackMode = false;

    // The clocks
    std::int64_t gameDuration = 0;       ///< For each side.
    std::int64_t backendPlayerTimer = 0; ///< As last reported by a turn, which leaves out the time earned.
    std::int64_t backendOpponentTimer = 0;
    std::int64_t playerTimeEarned = 0; ///< Speed-chess increments, and what a bot is given back after a pause.
    std::int64_t opponentTimeEarned = 0;
    std::int64_t lastMoveTime = 0;
    bool timersStopped = false; ///< For good.
    /// Where the server fixed them for an end that no move brought about, which the clocks then show.
    std::optional<SideTimes> endTimes;

    // The bot
    bool isAiGame = false;
    bool aiWillResign = false;
    int aiMoveNumber = 0;
    float botDelay = 0.0f;             ///< Seconds of the current think time.
    std::int64_t botMoveTimestamp = 0; ///< When it began.

    // Both clients work the clocks out from the same turns, so they agree whatever happens to the link.
    std::int64_t PlayerTimeLeft(std::int64_t now) const {
        return backendPlayerTimer + playerTimeEarned - (isPlayerTurn ? now - lastMoveTime : 0);
    }
    std::int64_t OpponentTimeLeft(std::int64_t now) const {
        return backendOpponentTimer + opponentTimeEarned - (isPlayerTurn ? 0 : now - lastMoveTime);
    }
};

using ChessboardPtr = std::shared_ptr<Chessboard>;

/// Holds the board of the running online match. A models reset drops it.
class IChessboardModel {
public:
    virtual ~IChessboardModel() = default;

    ChessboardPtr activeChessboard;

    bool IsValidChallenge() const { return activeChessboard != nullptr; }
};

} // namespace Quorvex::Multiplayer
