/*
 * Declares the service that keeps the rules library's game and exposes it as the application's own
 * records of squares, pieces and moves. The display grid belongs to the caller and is passed into
 * the calls that fill or read it. The private helpers turn locations and colours into references
 * to objects inside the game.
 */
#pragma once

#include "chessboard/Game.h"
#include "contracts/chess/IChessService.h"

namespace Quorvex {

/// The only gateway to the rules library. It holds the one current game.
class ChessService : public IChessService {
public:
    // Being public, it can be changed from outside, but such a change does not reach a caller's
    // grid until the next refill.
    Rules::Game game;

    void NewGame(const std::string& fen, ChessGrid& squares) override;
    void NewGame(ChessGrid& squares) override;
    std::vector<ChessSquare> GetPossibleMoves(FileRank fromSquare, const ChessGrid& squares) override;
    // Throws IllegalMoveError if the move is not legal or the piece is not the side's to move.
    // `isPlayerTurn` chooses which of the two check flags in the result is set.
    ChessMoveResult MakeMove(FileRank fromSquare, FileRank toSquare, const Promo& promo, bool isPlayerTurn,
                             ChessGrid& squares) override;
    std::vector<ChessMove> GetLegalMoves() override;

    std::string GetFen() override;
    GameHistory GetHistory() override;
    ChessColor GetNextMoveColor() override;
    bool HasInsufficientMaterial(ChessColor chessColor) override;
    std::optional<ChessPiece> GetPieceAtLocation(FileRank location) override;
    int GetPieceCount(ChessColor color) override;
    int GetScore(ChessColor color) override;

    bool IsSquareDefended(FileRank attackDestination, ChessColor defendingPlayerColor) override;
    bool WillSquareBeDefendedAfterMove(FileRank attackOrigin, FileRank attackDestination, const Promo& promo,
                                       ChessColor defendingPlayerColor) override;
    std::optional<ChessMove> GetCheapestAttackingMoveToSquare(FileRank location) override;
    std::optional<ChessMove> GetCheapestAttackingMoveToSquareAfterMove(FileRank from, FileRank to,
                                                                       const Promo& promo) override;
    std::vector<ChessMove> GetCaptureMoves(FileRank attackOrigin) override;
    std::vector<FileRank> GetProfitableCapturesAvailable(ChessColor attackerColor) override;
    bool WillMoveCauseWeakExchangeOrFeed(FileRank from, FileRank to, const Promo& promo) override;

    /// Why the game is over in the current position; `NONE` while it goes on.
    GameEndReason GetGameEndReason();

private:
    Rules::Player& Side(ChessColor color);
    Rules::Square& SquareAt(FileRank location);
    Rules::Piece& PieceAt(FileRank location);
    // Gives an empty list for an empty square, where GetTargetMove throws.
    Rules::Moves GetMoves(FileRank from);
    Rules::Move GetTargetMove(FileRank from, FileRank to, const Promo& promo);
    void UpdateChessboard(ChessGrid& squares);
};

} // namespace Quorvex
