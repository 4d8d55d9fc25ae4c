#pragma once

#include "contracts/chess/ChessTypes.h"

#include <stdexcept>
#include <vector>

namespace Quorvex {

/// A move or question that the current position does not allow. The game is as it was.
struct IllegalMoveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The rules of chess over the one current game. An empty promotion letter counts as none.
class IChessService {
public:
    using Promo = std::optional<std::string>;

    virtual ~IChessService() = default;

    /// A FEN that cannot be read throws a `std::runtime_error` and changes nothing.
    virtual void NewGame(const std::string& fen, ChessGrid& squares) = 0;
    virtual void NewGame(ChessGrid& squares) = 0;
    /// The cells that the piece may move to, a promotion's four times; none for an empty square.
    virtual std::vector<ChessSquare> GetPossibleMoves(FileRank fromSquare, const ChessGrid& squares) = 0;
    /// Throws `IllegalMoveError` unless this is a legal move of the side to move. Promotes to a queen by default.
    virtual ChessMoveResult MakeMove(FileRank fromSquare, FileRank toSquare, const Promo& promo, bool isPlayerTurn,
                                     ChessGrid& squares) = 0;
    /// Every legal move of the side to move.
    virtual std::vector<ChessMove> GetLegalMoves() = 0;

    virtual std::string GetFen() = 0;
    /// Leads from the position that the game began at to the current one.
    virtual GameHistory GetHistory() = 0;
    virtual ChessColor GetNextMoveColor() = 0;
    virtual bool HasInsufficientMaterial(ChessColor chessColor) = 0;
    virtual std::optional<ChessPiece> GetPieceAtLocation(FileRank location) = 0;
    /// The king counts.
    virtual int GetPieceCount(ChessColor color) = 0;
    /// The side's material less its opponent's, in pawns.
    virtual int GetScore(ChessColor color) = 0;

    /// Pinned pieces and the king count as defenders.
    virtual bool IsSquareDefended(FileRank attackDestination, ChessColor defendingPlayerColor) = 0;
    virtual bool WillSquareBeDefendedAfterMove(FileRank attackOrigin, FileRank attackDestination, const Promo& promo,
                                               ChessColor defendingPlayerColor) = 0;
    /// The cheapest legal capture of the piece on the square, which must hold one.
    virtual std::optional<ChessMove> GetCheapestAttackingMoveToSquare(FileRank location) = 0;
    virtual std::optional<ChessMove> GetCheapestAttackingMoveToSquareAfterMove(FileRank from, FileRank to,
                                                                               const Promo& promo) = 0;
    virtual std::vector<ChessMove> GetCaptureMoves(FileRank attackOrigin) = 0;
    /// The enemy pieces that are undefended or can be taken by a cheaper piece.
    virtual std::vector<FileRank> GetProfitableCapturesAvailable(ChessColor attackerColor) = 0;
    /// Whether the move leaves any piece of the mover open to such a capture.
    virtual bool WillMoveCauseWeakExchangeOrFeed(FileRank from, FileRank to, const Promo& promo) = 0;

    static std::string GetAlgebraicLocation(FileRank fileRank) { return fileRank.GetAlgebraicLocation(); }
    static FileRank GetFileRankLocation(char file, char rank) { return FileRank::FromAlgebraic(file, rank); }
};

} // namespace Quorvex
