#pragma once

#include "contracts/chess/AiRecords.h"
#include "contracts/chess/ChessRecords.h"

namespace Quorvex::CPU {

/// The states of the board; docs/computer-game.md has the transitions.
QUORVEX_ENUM(CCS, Default, PlayerTurn, PlayerTurnPieceSelected, PromoDialog, SafeMoveDialog, OpponentTurn,
             OpponentTurnPieceSelected, AnnounceResults);

/// A step takes back, or plays again, one move of each side.
inline constexpr std::size_t MOVES_PER_STEP = 2;

/// The board of the game against the computer.
struct IChessboardModel {
    CCS currentState = CCS::Default;
    CCS previousState = CCS::Default;
    ChessGrid squares;
    ChessColor playerColor = ChessColor::NONE;
    ChessColor opponentColor = ChessColor::NONE;
    bool isPlayerTurn = false; ///< Whose turn it was when the board was last set up.

    std::optional<FileRank> clickedSquare;
    std::optional<std::string> selectedPromo;
    std::optional<FileRank> playerFromSquare; ///< The selected piece, or where the last move began.
    std::optional<FileRank> playerToSquare;
    ChessMoveFlag playerMoveFlag = ChessMoveFlag::NONE;
    std::optional<FileRank> opponentFromSquare;
    std::optional<FileRank> opponentToSquare;
    ChessMoveFlag opponentMoveFlag = ChessMoveFlag::NONE;
    bool opponentMoveRenderComplete = false; ///< The player may not move until the screen has drawn the reply.

    std::optional<ChessSquare> capturedSquare;
    int playerScore = 0;
    int opponentScore = 0;
    bool isPlayerInCheck = false;
    bool isOpponentInCheck = false;
    GameEndReason gameEndReason = GameEndReason::NONE;
    std::optional<std::string> winnerId;

    std::int64_t playerTimer = 0;
    std::int64_t opponentTimer = 0;
    std::int64_t gameDuration = 0; ///< Zero for an untimed game.
    bool timersStopped = false;

    int aiMoveNumber = 0;
    AiMoveDelay aiMoveDelay = AiMoveDelay::CPU;
    std::optional<ChessMove> lastPlayerMove;
    std::optional<std::string> previousPlayerTurnFen; ///< The position before `lastPlayerMove`.
    std::vector<std::string> notation;
    std::vector<ChessMove> moveList;        ///< The record of the game: every save and replay is built from it.
    std::vector<ChessMove> trimmedMoveList; ///< The moves that were stepped back over, the earliest last.
    std::vector<MoveVO> moveVOCache;        ///< The moves of the last replay, as the screen draws them.

    int oldPlayerScore = 0; ///< The scores before the move that was drawn last; a rise is a capture.
    int oldOpponentScore = 0;

    bool usedHelp = false;
    bool inSafeMode = false;
    bool powerMode = false;
    int freeHints = 0;
    bool isPuzzleLastCpuGamePlayed = false;

    void Reset() { *this = {}; }
};

} // namespace Quorvex::CPU
