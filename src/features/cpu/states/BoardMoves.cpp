/*
 * Makes moves in the chess service and copies their outcome into the board model. Every move, live
 * or replayed, goes through Play; the two public play methods then append it to `moveList`, while
 * Replay reads that list and rebuilds position, turn, scores, notation and cached moves from it.
 * So taking back a move means shortening the list and replaying.
 */
#include "features/cpu/states/BoardMoves.h"

#include <algorithm>

namespace Quorvex::CPU {

void BoardMoves::Replay() {
    SetUpStartPosition();
    for (std::size_t played = 0; played < board->moveList.size(); ++played) {
        if (TryReplay(board->moveList[played])) continue;
        // Cuts off the failing move and starts afresh, because a move that ended the game has
        // already changed the position. If the fifth move fails, `played` is 4 and four moves
        // stay. The list shrinks each time, so the recursion ends, at the latest with an empty
        // list.
        board->moveList.resize(played);
        board->trimmedMoveList.clear();
        return Replay();
    }
}

// Needs both player squares set, or `value()` throws. The move is listed only after Play has
// accepted it. Clearing the end reason lets ConfirmPlayerMove go on to the opponent's turn, where
// the wrong move is rolled back.
void BoardMoves::PlayPlayerMove(const std::optional<std::string>& promo) {
    Play({board->playerFromSquare.value(), board->playerToSquare.value(), std::nullopt, promo}, true);
    board->moveList.push_back(*board->lastPlayerMove);
    // A wrong move is taken back, even one that stalemates.
    if (IsWrongPuzzleMove()) board->gameEndReason = GameEndReason::NONE;
}

void BoardMoves::PlayOpponentMove(const ChessMove& move) {
    Play(move, false);
    board->moveList.push_back({move.from, move.to, std::nullopt, move.promo});
    // The piece selected in advance has just been captured, so OPPONENT_MOVE_COMPLETE must find no
    // selection to carry over.
    if (board->capturedSquare && board->capturedSquare->fileRank == board->playerFromSquare)
        board->playerFromSquare.reset();
}

// Ignores the promotion piece, so a pawn's move can be checked before the player has chosen one.
bool BoardMoves::IsLegal(const ChessMove& move) const {
    return std::ranges::any_of(chessService->GetLegalMoves(),
                               [&](const ChessMove& legal) { return legal.from == move.from && legal.to == move.to; });
}

bool BoardMoves::IsWrongPuzzleMove() const {
    return appInfo->gameMode == GameMode::PUZZLE && board->gameEndReason != GameEndReason::CHECKMATE &&
           puzzleService->GetCurrentMove() != board->lastPlayerMove.value().MoveToString();
}

MoveVO BoardMoves::GetMoveVO(bool isPlayerMove) const {
    return {.fromSquare = board->squares[(isPlayerMove ? board->playerFromSquare : board->opponentFromSquare).value()],
            .toSquare = board->squares[(isPlayerMove ? board->playerToSquare : board->opponentToSquare).value()],
            .moveFlag = isPlayerMove ? board->playerMoveFlag : board->opponentMoveFlag,
            .isPlayerInCheck = board->isPlayerInCheck,
            .isOpponentInCheck = board->isOpponentInCheck,
            .pieceColor = isPlayerMove ? board->playerColor : board->opponentColor,
            .playerScore = board->playerScore,
            .opponentScore = board->opponentScore,
            .notation = board->notation,
            .capturedSquare = board->capturedSquare,
            .totalMoveCount = static_cast<int>(board->moveList.size())};
}

void BoardMoves::SetUpStartPosition() {
    if (game->devFen) {
        chessService->NewGame(*game->devFen, board->squares);
        // The side to move in a custom position goes to the computer, so the player starts by
        // waiting.
        board->opponentColor = chessService->GetNextMoveColor();
        board->playerColor = Opposite(board->opponentColor);
    } else {
        chessService->NewGame(board->squares);
    }
    board->isPlayerTurn = board->playerColor == chessService->GetNextMoveColor();
    board->gameEndReason = GameEndReason::NONE;
    board->isPlayerInCheck = board->isOpponentInCheck = false;
    board->aiMoveNumber = 0;
    board->notation.clear();
    board->moveVOCache.clear();
    board->previousPlayerTurnFen.reset();
}

bool BoardMoves::TryReplay(const ChessMove& move) {
    try {
        Play(move, board->isPlayerTurn);
    } catch (const IllegalMoveError&) {
        return false;
    }
    if (!board->isPlayerTurn) ++board->aiMoveNumber;
    // Must come before the turn flips, since GetMoveVO needs the side that has just moved.
    board->moveVOCache.push_back(GetMoveVO(board->isPlayerTurn));
    board->isPlayerTurn = !board->isPlayerTurn;
    // The game may have been saved while a mating move waited for its confirmation.
    return board->gameEndReason == GameEndReason::NONE;
}

void BoardMoves::Play(ChessMove move, bool isPlayerMove) {
    // The position and the moving piece have to be read before MakeMove changes them. If it
    // throws, none of the fields below is touched.
    const std::string fenBefore = chessService->GetFen();
    move.piece = board->squares[move.from].piece;
    const auto result = chessService->MakeMove(move.from, move.to, move.promo, isPlayerMove, board->squares);

    if (isPlayerMove) {
        board->playerFromSquare = move.from;
        board->playerToSquare = move.to;
        board->playerMoveFlag = result.moveFlag;
        board->lastPlayerMove = move;
        board->previousPlayerTurnFen = fenBefore;
    } else {
        board->opponentFromSquare = move.from;
        board->opponentToSquare = move.to;
        board->opponentMoveFlag = result.moveFlag;
    }
    board->isPlayerInCheck = result.isPlayerInCheck;
    board->isOpponentInCheck = result.isOpponentInCheck;
    board->playerScore = chessService->GetScore(board->playerColor);
    board->opponentScore = chessService->GetScore(board->opponentColor);
    board->notation.push_back(result.description);
    board->capturedSquare = result.capturedSquare;
    board->gameEndReason = result.gameEndReason;
}

} // namespace Quorvex::CPU
