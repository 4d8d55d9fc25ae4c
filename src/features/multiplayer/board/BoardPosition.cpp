/*
 * Plays moves through the chess rules and records on the board and the match what follows from
 * them. PlayMove takes one move; ProcessResume resets that record and replays the board's move
 * list through PlayMove. The move list itself is not written here: the caller adds a move once it
 * counts as played.
 */
#include "features/multiplayer/board/BoardPosition.h"

namespace Quorvex::Multiplayer {

void PlayMove(IChessService& rules, Chessboard& board, MatchInfo& match, const ChessMove& move) {
    // Read before MakeMove, which passes the turn to the other side.
    const ChessColor color = rules.GetNextMoveColor();
    const bool isPlayerMove = color == board.playerColor;
    // The screen moves the piece that it finds on the first square, as it stood before the move.
    const ChessSquare fromSquare = board.squares[move.from];
    board.fenBeforeLastMove = rules.GetFen();
    const ChessMoveResult result = rules.MakeMove(move.from, move.to, move.promo, isPlayerMove, board.squares);

    board.notation.push_back(result.description);
    board.fiftyMoveDrawAvailable = result.isFiftyMoveRuleActive;
    board.threefoldRepeatDrawAvailable = result.isThreefoldRepeatRuleActive;
    // The first reason stays, so a replay after the end keeps it, and a caller that takes a move
    // back must clear it first.
    if (board.gameEndReason == GameEndReason::NONE) board.gameEndReason = result.gameEndReason;
    board.lastMove = {.fromSquare = fromSquare,
                      .toSquare = board.squares[move.to],
                      .moveFlag = result.moveFlag,
                      .isPlayerInCheck = result.isPlayerInCheck,
                      .isOpponentInCheck = result.isOpponentInCheck,
                      .pieceColor = color,
                      .playerScore = rules.GetScore(board.playerColor),
                      .opponentScore = rules.GetScore(board.opponentColor),
                      .notation = board.notation,
                      .capturedSquare = result.capturedSquare};
    // The rules name the captured square, since a pawn taken en passant does not stand on the
    // target square.
    if (result.capturedSquare) {
        auto& captured = isPlayerMove ? match.opponentsCapturedPieces : match.playersCapturedPieces;
        captured.push_back(result.capturedSquare->piece.value().name);
    }
}

std::vector<MoveVO> ProcessResume(IChessService& rules, Chessboard& board, MatchInfo& match) {
    board.overrideFen ? rules.NewGame(*board.overrideFen, board.squares) : rules.NewGame(board.squares);
    board.notation.clear();
    board.lastMove = {};
    board.fiftyMoveDrawAvailable = board.threefoldRepeatDrawAvailable = false;
    board.selectedSquare.reset();
    board.isPlayerMoveInFlight = false;
    // SelectOrMove holds the player's move back while this is false, and after a replay there is
    // no opponent move to wait for.
    board.opponentMoveRenderComplete = true;
    board.aiMoveNumber = 0;
    match.playersCapturedPieces.clear();
    match.opponentsCapturedPieces.clear();

    std::vector<MoveVO> moves;
    for (const ChessMove& move : board.moveList) {
        PlayMove(rules, board, match, move);
        // After three moves with the player as White, the count is 1.
        if (board.lastMove.pieceColor == board.opponentColor) ++board.aiMoveNumber;
        moves.push_back(board.lastMove);
    }
    return moves;
}

} // namespace Quorvex::Multiplayer
