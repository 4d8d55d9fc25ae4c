#pragma once

#include "chessboard/PieceHashCodes.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex::Rules {

class Piece;
struct Square;

/// A candidate move, or the record of a move made, which holds all that is needed to take it back.
struct Move {
    static constexpr int FiftyMoveLimit = 100;
    static constexpr int SeventyFiveMoveLimit = 150;

    MoveNames name = MoveNames::Standard;
    Piece* piece = nullptr;
    Square* from = nullptr;
    /// For en passant the empty square behind the captured pawn; for castling the king's destination.
    Square* to = nullptr;
    Piece* pieceCaptured = nullptr;
    /// Half-moves since the last capture or pawn move, this one included.
    int fiftyMoveDrawCounter = 0;

    // Filled when the move is made.
    int turnNo = 0;
    int lastMoveTurnNo = 0;
    /// Where the captured piece stood in its side's list.
    int pieceCapturedOrdinal = -1;

    // Filled when the move is made in earnest, not as a trial.
    bool isInCheck = false;
    bool isEnemyInCheck = false;
    PlayerStatusNames enemyStatus = PlayerStatusNames::Normal;
    HashCodes hashCodes;
    /// The position after the move as the repetition rule compares it.
    std::string threefoldCheckFEN;
    std::chrono::duration<double> timeStamp{};

    Move(MoveNames name, Piece& piece, Square& to, Piece* pieceCaptured);

    int MoveNo() const { return turnNo / 2 + 1; }
    bool IsFiftyMoveDraw() const { return fiftyMoveDrawCounter >= FiftyMoveLimit; }
    bool IsSeventyFiveMoveDraw() const { return fiftyMoveDrawCounter >= SeventyFiveMoveLimit; }
    /// The kind that the pawn becomes, if this is a promotion.
    std::optional<PieceNames> PromotedTo() const;
    bool IsPromotion() const { return PromotedTo().has_value(); }

    /// The short notation of the move lists. It reads the game, so ask right after the move has been made.
    std::string QXDescription() const;
    /// The from-to notation, such as "Nb1xBc3".
    std::string Description() const;
    std::string DebugText() const;
};

using Moves = std::vector<Move>;

std::string_view MoveNameToString(MoveNames name);
/// Any unknown text gives `Standard`.
MoveNames MoveNameFromString(std::string_view moveName);

} // namespace Quorvex::Rules
