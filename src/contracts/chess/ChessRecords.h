#pragma once

#include "contracts/chess/ChessTypes.h"

#include <cstdint>
#include <vector>

namespace Quorvex {

/// A move as both game screens render it.
struct MoveVO {
    ChessSquare fromSquare;
    ChessSquare toSquare;
    ChessMoveFlag moveFlag = ChessMoveFlag::NONE;
    bool isPlayerInCheck = false;
    bool isOpponentInCheck = false;
    ChessColor pieceColor = ChessColor::NONE;
    int playerScore = 0;
    int opponentScore = 0;
    /// Every move so far, this one last.
    std::vector<std::string> notation;
    std::optional<ChessSquare> capturedSquare;
    int totalMoveCount = 0;
};

/// A hint, or a look back at the player's last move, as both game screens render it.
struct HintVO {
    ChessSquare fromSquare;
    ChessSquare toSquare;
    bool isHindsight = false;
    float strength = 0;
    std::string piece;
    std::string skinId;
    bool didPlayerMadeBestMove = false;
};

/// The player's move as the online game sends it.
struct PlayerTurnVO {
    ChessSquare fromSquare;
    ChessSquare toSquare;
    std::optional<std::string> promo;
    bool claimFiftyMoveDraw = false;
    bool claimThreefoldRepeatDraw = false;
    bool rejectThreefoldRepeatDraw = false;
    ChessMoveFlag moveFlag = ChessMoveFlag::NONE;
};

/// How the two clocks start; times are milliseconds.
struct InitTimerVO {
    std::int64_t startingTimer = 0;
    std::int64_t playerTimer = 0;
    std::int64_t opponentTimer = 0;
    bool isPlayerTurn = false;
    bool waitingForOpponentToAccept = false;
};

/// How the two clocks run on.
struct RunTimeControlVO {
    bool pauseAfterSwap = false;
    bool waitingForOpponentToAccept = false;
    bool playerJustAcceptedOnPlayerTurn = false;
    bool isResume = false;
};

namespace GameSettings {
inline constexpr float RESULTS_DISPLAY_TIME = 5.0f;
}

} // namespace Quorvex
