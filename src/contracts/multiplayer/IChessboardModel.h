#pragma once

#include "contracts/chess/ChessRecords.h"
#include "contracts/chess/ChessTypes.h"
#include "core/Enum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvex::Multiplayer {

class CCS;

QUORVEX_ENUM(AiOverrideStrength, NONE, STUPID, SMART);

QUORVEX_ENUM(AiOverrideResignBehaviour, NONE, ALWAYS, NEVER);

/// The board of one online match, shared by its state machine, its commands and the backend service.
/// Times are milliseconds; instants are on the server's clock.
struct Chessboard {
    std::shared_ptr<CCS> currentState; ///< When empty, the next event starts the state machine afresh.
    std::shared_ptr<CCS> previousState;

    ChessGrid squares;
    std::optional<ChessSquare> playerFromSquare;
    std::optional<ChessSquare> playerToSquare;
    std::optional<ChessSquare> opponentFromSquare;
    std::optional<ChessSquare> opponentToSquare;
    std::optional<ChessSquare> capturedSquare;
    std::optional<ChessSquare> clickedSquare;
    ChessMoveFlag playerMoveFlag = ChessMoveFlag::NONE;
    ChessMoveFlag opponentMoveFlag = ChessMoveFlag::NONE;
    std::optional<std::string> selectedPromo;
    std::optional<ChessMove> lastPlayerMove;

    ChessColor playerColor = ChessColor::NONE;
    ChessColor opponentColor = ChessColor::NONE;
    int playerScore = 0;
    int opponentScore = 0;
    bool isPlayerTurn = false;
    bool isPlayerInCheck = false;
    bool isOpponentInCheck = false;
    bool fiftyMoveDrawAvailable = false;
    bool threefoldRepeatDrawAvailable = false;
    GameEndReason gameEndReason = GameEndReason::NONE;
    bool opponentMoveRenderComplete = false; ///< No move of the player is accepted until it is.
    bool inSafeMode = false;
    bool inPlaybackMode = false;

    std::int64_t gameDuration = 0;       ///< For each side.
    std::int64_t backendPlayerTimer = 0; ///< As last reported by a turn.
    std::int64_t backendOpponentTimer = 0;
    std::int64_t lastMoveTime = 0;
    bool timersStopped = false;

    std::vector<std::string> notation;
    std::vector<ChessMove> moveList; ///< Replayed whenever the board is rebuilt.
    std::vector<MoveVO> moveVOCache; ///< The moves of the last rebuild.
    std::optional<std::string> fenBeforeLastMove;
    std::optional<std::string> previousPlayerTurnFen;
    std::optional<std::string> overrideFen; ///< When set, the game starts here and moveList is not replayed.

    bool isAiGame = false;
    bool aiWillResign = false;
    int aiMoveNumber = 0;
    float botDelay = 0.0f;             ///< Seconds of the current think time.
    std::int64_t botMoveTimestamp = 0; ///< When it began.
    AiOverrideStrength overrideAiStrength = AiOverrideStrength::NONE;
    AiOverrideResignBehaviour overrideAiResignBehaviour = AiOverrideResignBehaviour::NONE;
};

/// Holds the board of the running online match. A models reset drops it.
class IChessboardModel {
public:
    virtual ~IChessboardModel() = default;

    std::shared_ptr<Chessboard> activeChessboard;

    bool IsValidChallenge() const { return activeChessboard != nullptr; }
};

} // namespace Quorvex::Multiplayer
