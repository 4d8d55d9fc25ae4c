/*
 * Keeps each chessman in step with its side's piece list, the opponent's captures, the board and
 * the material counts. Capture and Uncapture mirror each other, linked by the list position that
 * Capture returns. Promote and Demote both pass through ChangeKind, which recounts the piece.
 */
#include "chessboard/Piece.h"

#include "chessboard/Game.h"

#include <algorithm>

namespace Quorvex::Rules {
namespace {

constexpr int StrandedPawnValue = 850;

int IdentifierCode(PieceNames name, const Player& player, const Square& home) {
    // A black pawn from file 3 gets 16 + 8 + 3 = 27; a white piece from file 0 gets 0.
    return (player.IsWhite() ? 0 : 16) + (name == PieceNames::Pawn ? 8 : 0) + home.File();
}

} // namespace

Piece::Piece(PieceNames name, Player& player, Square& startLocation)
    : player(player), identifierCode(IdentifierCode(name, player, startLocation)), startLocation(startLocation),
      name(name), square(&startLocation) {
    player.game.board.Place(*this, startLocation);
    CountIn(+1);
}

char Piece::FenLetter() const {
    return player.IsWhite() ? Abbreviation() : static_cast<char>(Abbreviation() - 'A' + 'a');
}

int Piece::Value() const {
    const bool isOnBackRank = square->Rank() == 0 || square->Rank() == Board::RankCount - 1;
    return name == PieceNames::Pawn && isOnBackRank ? StrandedPawnValue : Type().value;
}

int Piece::ImageIndex() const {
    return Type().blackImageIndex + (player.IsWhite() ? 1 : 0);
}

HashCodes Piece::HashCodesForSquareOrdinal(int ordinal) const {
    const HashCodes entry = PieceHashCodes::MasterHashCodes(identifierCode, ordinal);
    if (!hasBeenPromoted) return entry;
    const HashCodes addend = PieceHashCodes::PromotionAddend(name);
    return {entry.a + addend.a, entry.b + addend.b};
}

// The piece must be in its side's list, since the place found is erased unchecked. Its square
// stays set, and Uncapture puts it back there.
int Piece::Capture() {
    const auto place = std::ranges::find(player.pieces, this);
    const auto ordinal = static_cast<int>(place - player.pieces.begin());
    player.pieces.erase(place);
    player.OpposingPlayer().capturedEnemyPieces.push_back(this);
    player.game.board.Lift(*this);
    isInPlay = false;
    CountIn(-1);
    return ordinal;
}

void Piece::Uncapture(int ordinal) {
    // Captures must be undone latest first, or the saved position no longer fits the list.
    player.pieces.insert(player.pieces.begin() + ordinal, this);
    std::erase(player.OpposingPlayer().capturedEnemyPieces, this);
    player.game.board.Place(*this, *square);
    isInPlay = true;
    CountIn(+1);
}

void Piece::Promote(PieceNames kind) {
    if (hasBeenPromoted) throw ApplicationException("Piece has already been promoted!");
    if (name != PieceNames::Pawn) throw ApplicationException("Attempt to promote piece that is not a pawn");
    if (!CanPromoteTo(kind)) throw ApplicationException(PromotionRefused);
    ChangeKind(kind);
}

void Piece::Demote() {
    if (!hasBeenPromoted) throw ApplicationException("Cannot demote a piece that hasn't yet been promoted!");
    ChangeKind(PieceNames::Pawn);
}

void Piece::ChangeKind(PieceNames kind) {
    // Counting out under the old kind and in under the new makes a promotion take one from the
    // pawns and add one to the material. A captured piece was already counted out.
    if (isInPlay) CountIn(-1);
    name = kind;
    hasBeenPromoted = kind != PieceNames::Pawn;
    if (isInPlay) CountIn(+1);
}

// The king counts nowhere, so a full side has 7: a queen and two each of rooks, bishops and
// knights.
void Piece::CountIn(int change) {
    if (name == PieceNames::Pawn)
        player.pawnCountInPlay += change;
    else if (name != PieceNames::King)
        player.materialCount += change;
}

} // namespace Quorvex::Rules
