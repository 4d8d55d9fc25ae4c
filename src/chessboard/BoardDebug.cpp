/*
 * Draws a game's board as text, reading each square through Symbol and adding Captures to the two
 * back-rank rows, and writes move lists on one line.
 */
#include "chessboard/BoardDebug.h"

#include "chessboard/Game.h"

#include <fmt/format.h>

namespace Quorvex::Rules::BoardDebug {
namespace {

char Symbol(const Square& square) {
    if (square.piece) return square.piece->FenLetter();
    // Empty squares show their colour, so diagonals can be followed in plain text.
    return square.Colour() == PlayerColourNames::Black ? '#' : '.';
}

std::string Captures(const Player& side) {
    std::string letters = " :";
    for (const Piece* piece : side.capturedEnemyPieces)
        letters += piece->FenLetter();
    return letters;
}

} // namespace

std::string DebugGetBoard(Game& game) {
    std::string text = fmt::format("  0 1 2 3 4 5 6 7 :PlayerToPlay = {}\n", ToString(game.playerToPlay->colour));
    for (int rank = Board::RankCount - 1; rank >= 0; --rank) {
        text += std::to_string(rank + 1);
        for (int file = 0; file < Board::FileCount; ++file)
            text += {' ', Symbol(*game.board.GetSquare(file, rank))};
        // A side's captures stand at the end of its own back rank's row, as the enemy letters it
        // has taken.
        for (const Player* side : {&game.playerWhite, &game.playerBlack})
            if (rank == side->BackRank()) text += Captures(*side);
        text += '\n';
    }
    return text + fmt::format("  a b c d e f g h :TurnNo = {}\n", game.turnNo);
}

std::string PvLine(const Moves& moves) {
    std::string text;
    // Each move ends with a space, the last one too; an empty list gives an empty text.
    for (const Move& move : moves)
        text += fmt::format("{}{}{}{} ", move.piece->Abbreviation(), move.from->Name(), move.pieceCaptured ? "x" : "",
                            move.to->Name());
    return text;
}

} // namespace Quorvex::Rules::BoardDebug
