#pragma once

#include "chessboard/Names.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvex::Rules {
class Game;
}

/// Positions as FEN text.
namespace Quorvex::Rules::Fen {

inline constexpr std::string_view GameStartPosition = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

/// A FEN that cannot be read. Most messages begin with their number.
struct ValidationException : ApplicationException {
    using ApplicationException::ApplicationException;
};

/// One piece letter of the placement field.
struct PlacedPiece {
    PlayerColourNames colour;
    PieceNames name;
    int ordinal;
};

/// A FEN that has passed every check. Missing fields have their defaults.
struct Position {
    std::string text;
    std::vector<PlacedPiece> pieces;
    PlayerColourNames activeColour = PlayerColourNames::White;
    std::string castling;
    std::string enPassant = "-";
    int halfMoveClock = 0;
    int fullMoveNumber = 1;
};

/// Throws `ValidationException` at the first fault.
Position Parse(std::string_view fenString);

/// Rearranges the game's own pieces. Its history must be empty.
void SetBoardPosition(Game& game, const Position& position);

/// All six fields. The en-passant square is written after every double step.
std::string GetBoardPosition(Game& game);

/// The first four fields, with the en-passant square only if the capture is legal: equal for equal positions.
std::string GetRepetitionText(Game& game);

} // namespace Quorvex::Rules::Fen
