/*
 * Runs a game by making, undoing and redoing moves on one shared board. Play wraps Make, passes
 * the turn and fills in the rest of the record, while TrialMove uses bare Make and Undo and leaves
 * the turn alone. Both paths append to moveHistory, so a reference into it may dangle after a
 * further move. Undo must mirror Make step by step, or the board, piece lists and counters drift
 * apart.
 */
#include "chessboard/Game.h"

#include "chessboard/Fen.h"

#include <algorithm>
#include <utility>

namespace Quorvex::Rules {

Game::Game() {
    setUp.threefoldCheckFEN = Fen::GetRepetitionText(*this);
}

void Game::New(std::string_view fenString) {
    const Fen::Position position = Fen::Parse(fenString.empty() ? Fen::GameStartPosition : fenString);
    hashTablePawn.Clear();
    hashTableCheck.Clear();
    // Undoing comes before the redo list is cleared, because UndoMove pushes each move onto that
    // list.
    UndoAllMoves();
    moveRedoList.clear();
    saveGameFileName.clear();
    Fen::SetBoardPosition(*this, position);
    board.startingHashCodes = board.hashCodes;
}

void Game::MakeAMove(MoveNames moveName, Piece& piece, Square& square) {
    moveRedoList.clear();
    Play(moveName, piece, square);
}

void Game::UndoMove() {
    if (moveHistory.empty()) return;
    moveRedoList.push_back(moveHistory.back());
    Undo();
    playerToPlay = &playerToPlay->OpposingPlayer();
}

void Game::UndoAllMoves() {
    while (!moveHistory.empty())
        UndoMove();
}

void Game::RedoMove() {
    if (moveRedoList.empty()) return;
    const Move& move = moveRedoList.back();
    // Play leaves moveRedoList untouched, so the reference stays valid until the pop below;
    // MakeAMove would clear the list under it.
    Play(move.name, *move.piece, *move.to);
    moveHistory.back().timeStamp = move.timeStamp;
    moveRedoList.pop_back();
}

void Game::RedoAllMoves() {
    while (!moveRedoList.empty())
        RedoMove();
}

Piece* Game::DoubleSteppedPawn() const {
    if (moveHistory.empty()) return setUp.doubleSteppedPawn;
    const Move& last = moveHistory.back();
    const bool isDoubleStep =
        last.piece->name == PieceNames::Pawn && std::abs(last.to->Rank() - last.from->Rank()) == 2;
    return isDoubleStep ? last.piece : nullptr;
}

Square* Game::EnPassantSquare() {
    const Piece* pawn = DoubleSteppedPawn();
    return pawn ? board.GetSquare(pawn->square->ordinal - pawn->player.PawnForwardOffset()) : nullptr;
}

int Game::LowestMaterialCount() const {
    return std::min(playerWhite.materialCount, playerBlack.materialCount);
}

// The weaker side decides: counts of 7 and 6 give Middle, 7 and 3 give End. Promotions can lift a
// count above 7, so the test is not for equality.
GameStageNames Game::Stage() const {
    constexpr int leastForMiddleGame = 4;
    if (LowestMaterialCount() >= MaxMaterialCount) return GameStageNames::Opening;
    return LowestMaterialCount() >= leastForMiddleGame ? GameStageNames::Middle : GameStageNames::End;
}

std::string Game::FileName() const {
    return saveGameFileName.empty() ? "New Game" : saveGameFileName;
}

void Game::Play(MoveNames moveName, Piece& piece, Square& square) {
    Make(moveName, piece, square);
    playerToPlay = &playerToPlay->OpposingPlayer();

    // These two try moves, which may reallocate the history, so they come before the reference into it.
    Player& enemy = piece.player.OpposingPlayer();
    const PlayerStatusNames enemyStatus = enemy.Status();
    std::string repetitionText = Fen::GetRepetitionText(*this);

    Move& record = moveHistory.back();
    record.enemyStatus = enemyStatus;
    record.threefoldCheckFEN = std::move(repetitionText);
    record.isInCheck = piece.player.IsInCheck();
    record.isEnemyInCheck = enemy.IsInCheck();
    record.hashCodes = board.hashCodes;
}

void Game::Make(MoveNames moveName, Piece& piece, Square& square) {
    // The pawn taken en passant stands one step behind the destination, so the victim is looked up
    // there.
    const int stepBack = moveName == MoveNames::EnPassent ? piece.player.PawnForwardOffset() : 0;
    // Built before anything moves, because the constructor reads the piece's present square and
    // kind and the clock of the previous record.
    Move record(moveName, piece, square, board.GetPiece(square.ordinal - stepBack));
    record.turnNo = turnNo++;
    // With turnNo at 4, the record keeps 4 and the piece gets 5, while the record saves the
    // piece's old value for Undo.
    record.lastMoveTurnNo = std::exchange(piece.lastMoveTurnNo, turnNo);
    ++piece.noOfMoves;

    if (record.pieceCaptured) record.pieceCapturedOrdinal = record.pieceCaptured->Capture();
    board.Lift(piece);
    // The kind changes between Lift and Place because a promoted piece has different hash keys
    // from the pawn it was.
    if (const auto kind = record.PromotedTo()) piece.Promote(*kind);
    board.Place(piece, square);
    MoveCastlingRook(record, true);
    moveHistory.push_back(std::move(record));
}

void Game::Undo() {
    const Move& record = moveHistory.back();
    Piece& piece = *record.piece;

    MoveCastlingRook(record, false);
    // The mover leaves its square before the captured piece returns, as both may need the same
    // one.
    board.Lift(piece);
    if (record.IsPromotion()) piece.Demote();
    board.Place(piece, *record.from);
    if (record.pieceCaptured) record.pieceCaptured->Uncapture(record.pieceCapturedOrdinal);

    --piece.noOfMoves;
    piece.lastMoveTurnNo = record.lastMoveTurnNo;
    --turnNo;
    moveHistory.pop_back();
}

void Game::MoveCastlingRook(const Move& move, bool forward) {
    if (move.name != KingSide.name && move.name != QueenSide.name) return;
    const Castling& castling = move.name == KingSide.name ? KingSide : QueenSide;
    Player& side = move.piece->player;
    Square& home = *board.GetSquare(castling.rookFromFile, side.BackRank());
    Square& castled = *board.GetSquare(castling.rookToFile, side.BackRank());

    Piece& rook = *(forward ? home : castled).piece;
    board.Lift(rook);
    board.Place(rook, forward ? castled : home);
    rook.noOfMoves += forward ? 1 : -1;
    rook.lastMoveTurnNo = forward ? turnNo : move.lastMoveTurnNo;
    side.hasCastled = forward;
}

bool CausesCheck(const Move& move) {
    const TrialMove trial(move);
    return move.piece->player.IsInCheck();
}

std::uint64_t Perft(Player& playerToPlay, int depth) {
    if (depth <= 0) return 1;
    constexpr std::size_t usualMoveCount = 64;
    Moves moves;
    moves.reserve(usualMoveCount);
    playerToPlay.GenerateLazyMoves(moves);

    std::uint64_t leaves = 0;
    for (const Move& move : moves) {
        const TrialMove trial(move);
        // Lazy moves may leave the mover in check, so legality is tested once the move is made.
        // From the standard start, depth 1 gives 20 and depth 2 gives 400.
        if (!playerToPlay.IsInCheck()) leaves += Perft(playerToPlay.OpposingPlayer(), depth - 1);
    }
    return leaves;
}

} // namespace Quorvex::Rules
