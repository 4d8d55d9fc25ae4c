/*
 * Builds one side's sixteen pieces and answers questions about that side: what it attacks, whether
 * it is in check, may castle, can move or can claim a draw. Attack tests by kind look outward from
 * the target square, while move generation goes through the piece list and lets each piece add its
 * own moves. Check is the opponent's attack on this side's king, so the two players depend on each
 * other through the game. Castling and the final status are built on these tests.
 */
#include "chessboard/Player.h"

#include "chessboard/Game.h"

#include <algorithm>
#include <numeric>

namespace Quorvex::Rules {
namespace {

using enum PieceNames;

/// Kinds and files, in the order of a new side's piece list.
constexpr std::pair<PieceNames, int> BackRankPieces[] = {{King, 4},   {Queen, 3},  {Rook, 0},   {Rook, 7},
                                                         {Bishop, 2}, {Bishop, 5}, {Knight, 1}, {Knight, 6}};

int SumOfBasicValues(const Pieces& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), 0,
                           [](int sum, const Piece* piece) { return sum + piece->BasicValue(); });
}

} // namespace

// The pieces live in a deque because its emplace_back leaves references to earlier elements valid,
// so the pointers in `pieces` hold while it grows. The board must exist already, as each piece is
// given its square.
Player::Player(Game& game, PlayerColourNames colour) : game(game), colour(colour) {
    const auto create = [&](PieceNames name, int file, int rank) {
        pieces.push_back(&ownedPieces.emplace_back(name, *this, *game.board.GetSquare(file, rank)));
    };
    for (const auto& [name, file] : BackRankPieces)
        create(name, file, BackRank());
    for (int file = 0; file < Board::FileCount; ++file)
        create(Pawn, file, IsWhite() ? 1 : 6);
    // BackRankPieces begins with the king, which puts it at the front of the list; reordering that
    // table would break this.
    king = pieces.front();
}

Player& Player::OpposingPlayer() const {
    return IsWhite() ? game.playerBlack : game.playerWhite;
}

std::vector<PieceNames> Player::PieceTypes() const {
    std::vector<PieceNames> types;
    for (const Piece* piece : pieces)
        if (std::ranges::count(types, piece->name) == 0) types.push_back(piece->name);
    return types;
}

bool Player::HasPieceName(PieceNames pieceName) const {
    return std::ranges::count(pieces, pieceName, &Piece::name) > 0;
}

int Player::TotalPieceBasicValue() const {
    return SumOfBasicValues(pieces);
}

int Player::CapturedEnemyPiecesTotalBasicValue() const {
    return SumOfBasicValues(capturedEnemyPieces);
}

// Relies on Capture removing the piece from `pieces`: that is what ends the loop, and why it is no
// range loop.
void Player::CaptureAllPieces() {
    while (!pieces.empty())
        pieces.back()->Capture();
}

void Player::DemoteAllPieces() {
    for (Piece& piece : ownedPieces)
        if (piece.hasBeenPromoted) piece.Demote();
}

// Looks outward from the square, which finds the attackers because every kind's vectors are symmetric.
Piece* Player::PieceNameAttackingSquare(const Square& square, PieceNames pieceName) const {
    const PieceType& type = TypeOf(pieceName);
    // A pawn attacks forward only, so the offsets are negated: a white pawn that reaches the
    // square by MatrixWidth - 1 is looked for at the square's ordinal minus that amount.
    const int pawnOffsets[] = {-PawnAttackLeftOffset(), -PawnAttackRightOffset()};
    for (const int offset : pieceName == Pawn ? std::span<const int>(pawnOffsets) : type.moveVectors) {
        // A slider is sought along the whole line, where the first piece met hides those behind
        // it; other kinds are looked for one offset away.
        Piece* piece =
            type.slides ? game.board.LinesFirstPiece(square, offset) : game.board.GetPiece(square.ordinal + offset);
        if (piece && piece->Is(*this, pieceName)) return piece;
    }
    return nullptr;
}

bool Player::CanAttackSquare(const Square& square) const {
    for (const PieceNames name : {Pawn, Knight, Bishop, Rook, Queen, King})
        if (PieceNameAttackingSquare(square, name)) return true;
    return false;
}

Pieces Player::PiecesAttackingSquare(const Square& square) const {
    Pieces attackers;
    for (Piece* piece : pieces)
        if (piece->CanAttackSquare(square)) attackers.push_back(piece);
    return attackers;
}

Moves Player::AttackersMoveList(Square& square) const {
    Moves moves;
    for (Piece* attacker : PiecesAttackingSquare(square))
        moves.emplace_back(MoveNames::Standard, *attacker, square, square.piece);
    return moves;
}

Piece* Player::CheapestPieceDefendingSquare(const Square& square) const {
    for (const PieceNames name : PieceTypes())
        if (Piece* defender = PieceNameAttackingSquare(square, name)) return defender;
    return nullptr;
}

Piece* Player::CornerRook(const Castling& castling) const {
    Piece* piece = game.board.GetPiece(castling.rookFromFile, BackRank());
    return piece && piece->Is(*this, Rook) ? piece : nullptr;
}

bool Player::HasCastlingRight(const Castling& castling) const {
    const Piece* rook = CornerRook(castling);
    return !king->HasMoved() && rook && !rook->HasMoved();
}

bool Player::CanCastle(const Castling& castling) const {
    if (!HasCastlingRight(castling)) return false;
    // If the first piece met from the king is the corner rook, the squares between them are empty.
    if (game.board.LinesFirstPiece(*king->square, castling.direction) != CornerRook(castling)) return false;
    const auto isAttacked = [&](int steps) {
        return OpposingPlayer().CanAttackSquare(
            *game.board.GetSquare(king->square->ordinal + steps * castling.direction));
    };
    // The king may not start on, cross or land on an attacked square. On the queen side that tests
    // files 4, 3 and 2; file 1 must be empty but may be attacked.
    return !IsInCheck() && !isAttacked(1) && !isAttacked(2);
}

bool Player::DetermineCheckStatus() const {
    return OpposingPlayer().CanAttackSquare(*king->square);
}

bool Player::IsInCheck() const {
    return game.hashTableCheck.QueryandCachePlayerInCheckStatusForPosition(game.board.hashCodes, *this);
}

void Player::GenerateLazyMoves(Moves& moves, MoveListNames movesType) {
    for (Piece* piece : pieces)
        piece->GenerateLazyMoves(moves, movesType);
}

void Player::GenerateLegalMoves(Moves& moves) {
    for (Piece* piece : pieces)
        piece->GenerateLegalMoves(moves);
}

bool Player::CanMove() {
    Moves moves;
    for (Piece* piece : pieces) {
        piece->GenerateLegalMoves(moves);
        if (!moves.empty()) return true;
    }
    return false;
}

PlayerStatusNames Player::Status() {
    if (CanMove()) return IsInCheck() ? PlayerStatusNames::InCheck : PlayerStatusNames::Normal;
    return IsInCheck() ? PlayerStatusNames::InCheckMate : PlayerStatusNames::InStalemate;
}

bool Player::CanClaimFiftyMoveDraw() const {
    return game.HalfMoveClock() >= Move::FiftyMoveLimit;
}

// The size includes the king, so 2 means one other piece: a bishop or knight passes, a pawn does
// not. King, bishop and knight make 3 with a single knight, which is refused.
bool Player::CanClaimInsufficientMaterialDraw() const {
    const auto knights = std::ranges::count(pieces, Knight, &Piece::name);
    switch (pieces.size()) {
    case 1: return true;
    case 2: return knights == 1 || HasPieceName(Bishop);
    case 3: return knights == 2;
    default: return false;
    }
}

// The set-up position is not in the move history, so it is counted separately. Knights out and
// back from the set-up give 1 + 1 = 2, and the same again gives 2 + 1 = 3.
int Player::QXCanClaimMoveRepetitionDraw() const {
    if (game.moveHistory.empty()) return 1;
    const std::string& position = game.moveHistory.back().threefoldCheckFEN;
    const auto inHistory = std::ranges::count(game.moveHistory, position, &Move::threefoldCheckFEN);
    return static_cast<int>(inHistory) + (position == game.setUp.threefoldCheckFEN ? 1 : 0);
}

} // namespace Quorvex::Rules
