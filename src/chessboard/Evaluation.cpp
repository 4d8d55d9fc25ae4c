/*
 * Scores a position from one side's view as the sum of piece values and positional points, less
 * the same sum for the opponent. Score calls Points for both sides; Points adds TotalPieceValue to
 * PositionPoints, which goes through the side's pieces and sends them to PositionalPoints for the
 * rules of their kind. Those rules change with the game's stage. Pawn totals go through the game's
 * pawn hash table, so a position met again need not have its pawns scored anew.
 */
#include "chessboard/Evaluation.h"

#include "chessboard/Game.h"

#include <algorithm>

namespace Quorvex::Rules::Evaluation {
namespace {

using enum PieceNames;
using enum GameStageNames;

constexpr int LeaperValueByRing[] = {1, 7, 18, 27};
constexpr int RookValueByRing[] = {10, 20, 30, 40};
/// One quarter of the board, by distance from the nearer back rank and from the nearer side edge.
constexpr int BishopValues[4][4] = {{10, 10, 10, 10}, {10, 25, 20, 20}, {10, 49, 30, 30}, {10, 20, 30, 40}};
constexpr int FileBonus[] = {0, 6, 16, 32, 32, 16, 6, 0};
// Indexed by the rank as the pawn's own side counts it, from 0; nothing is earned before the
// fourth rank.
constexpr int AdvancementBonus[] = {0, 0, 0, 45, 75, 120, 240, 999};
constexpr int MissingNeighbourPenalty[] = {10, 30, 40, 50, 50, 40, 30, 10};
/// By the defender's `PieceNames`.
constexpr int DefenderPoints[] = {60, 45, 45, 30, 20, 20};

constexpr int DrivenAwayPenalty = 30;
constexpr int OpenSquarePenalty = 75;
constexpr int EnoughOpenness = 900;
// Far larger than the other terms, yet under half of a 32-bit int's range, so Score can still
// subtract.
constexpr int CheckMatePenalty = 999'999'999;

int SquareValue(PieceNames name, const Square& square) {
    // Both indexes fold the board into one quarter: b3 and g6 both read row 2, column 1, which is
    // 49.
    if (name == Bishop)
        return BishopValues[std::min(square.Rank(), 7 - square.Rank())][std::min(square.File(), 7 - square.File())];
    return (name == Rook ? RookValueByRing : LeaperValueByRing)[square.Ring()];
}

bool HasPawnAt(const Player& side, int ordinal) {
    // GetPiece answers null off the board, so callers may pass ordinals beyond the edge and get
    // false.
    const Piece* piece = side.game.board.GetPiece(ordinal);
    return piece && piece->Is(side, Pawn);
}

/// The side's pawns on the line that begins at `ordinal`.
int PawnsAlong(const Player& side, int ordinal, int offset) {
    int count = 0;
    for (; Board::IsOnBoard(ordinal); ordinal += offset)
        count += HasPawnAt(side, ordinal);
    return count;
}

int PawnsOnFile(const Player& side, int file) {
    // The file number is also the ordinal of that file's first-rank square. Files -1 and 8 are off
    // the board and count 0 pawns, so callers need no edge check.
    return PawnsAlong(side, file, Board::MatrixWidth);
}

int Mobility(Piece& piece) {
    Moves moves;
    piece.GenerateLazyMoves(moves);
    // The piece's own square counts along with its destinations, and the sum is quartered. A rook
    // on a1 that can go only to a2 and b1 has 10 + 10 + 10 = 30, which gives 7.
    int sum = SquareValue(piece.name, *piece.square);
    for (const Move& move : moves)
        sum += SquareValue(piece.name, *move.to);
    return sum >> 2;
}

int OpenLinePenalty(const Player& side, const Square& start, int directionOffset) {
    int penalty = 0;
    for (int step = 1; step <= 3; ++step) {
        const Square* square = side.game.board.GetSquare(start.ordinal + step * directionOffset);
        // Only the edge or the side's own pawn or rook closes the line; other pieces leave it
        // open. A line costs 225 at most.
        if (!square || (square->piece && (square->piece->Is(side, Pawn) || square->piece->Is(side, Rook)))) break;
        penalty += OpenSquarePenalty;
    }
    return penalty;
}

int KnightPoints(const Piece& knight, GameStageNames stage) {
    // In the endgame only nearness to the enemy king counts: a distance of 5 gives -80.
    if (stage == End) return -16 * TaxiCabDistanceToEnemyKingPenalty(knight);
    return 8 * SquareValue(Knight, *knight.square) - (CanBeDrivenAwayByPawn(knight) ? DrivenAwayPenalty : 0);
}

int BishopPoints(Piece& bishop, GameStageNames stage) {
    const int penalty = stage != End && CanBeDrivenAwayByPawn(bishop) ? DrivenAwayPenalty : 0;
    return 2 * SquareValue(Bishop, *bishop.square) + Mobility(bishop) - penalty;
}

int RookPoints(Piece& rook, GameStageNames stage) {
    int points = Mobility(rook);
    if (stage != Opening) points -= TaxiCabDistanceToEnemyKingPenalty(rook);
    if (stage == End) return points;
    // The two bonuses add up: a file without the side's pawns earns 20, and one without any pawns
    // 30.
    if (PawnsOnFile(rook.player, rook.square->File()) == 0) points += 20;
    if (PawnsOnFile(rook.player.OpposingPlayer(), rook.square->File()) == 0) points += 10;
    // Relative rank 6 is the seventh rank as the rook's side sees it.
    if (rook.player.RelativeRank(*rook.square) == 6) points += 30;
    return points;
}

int QueenPoints(const Piece& queen, GameStageNames stage) {
    // In the opening each rank forward costs 7, which keeps the queen at home; later she is drawn
    // towards the enemy king.
    return stage == Opening ? -7 * queen.player.RelativeRank(*queen.square) : -TaxiCabDistanceToEnemyKingPenalty(queen);
}

int Shelter(const Piece& king) {
    const Player& side = king.player;
    const int ordinal = king.square->ordinal;
    const int forward = side.PawnForwardOffset();

    int points = -Openness(side, *king.square);
    // A pawn right in front costs nothing, one still two squares ahead costs 75, and neither costs
    // 225.
    if (!HasPawnAt(side, ordinal + forward)) points -= HasPawnAt(side, ordinal + 2 * forward) ? 75 : 225;
    // Castling is itself one king move, so a castled king is allowed one before the penalty.
    if (king.noOfMoves > (side.hasCastled ? 1 : 0)) points -= 200;
    // The count starts on the king's own rank and runs forward, so pawns behind him give no
    // shelter. On the a- or h-file the file beyond the edge has no pawns and costs 200 as well.
    for (const int fileStep : {0, 1, -1})
        if (PawnsAlong(side, ordinal + fileStep, forward) == 0) points -= 200;
    return points;
}

int KingPoints(Piece& king, GameStageNames stage) {
    // Shelter matters only while the enemy has a queen, and is not counted in the opening.
    const int shelter = stage != Opening && king.player.OpposingPlayer().HasPieceName(Queen) ? Shelter(king) : 0;
    // Before the endgame the square's value is subtracted, which favours the edge; in the endgame
    // it is added, and so is freedom to move.
    if (stage != End) return shelter - SquareValue(King, *king.square);
    Moves moves;
    king.GenerateLazyMoves(moves);
    return shelter + SquareValue(King, *king.square) + 10 * static_cast<int>(moves.size());
}

int PawnStructurePoints(const Piece& pawn) {
    const Player& side = pawn.player;
    const int file = pawn.square->File();
    const int missingNeighbours = (PawnsOnFile(side, file - 1) == 0) + (PawnsOnFile(side, file + 1) == 0);

    int points = -missingNeighbours * MissingNeighbourPenalty[file];
    // A doubled pawn does not also pay the extra 100 for being isolated. A lone e-pawn with no
    // neighbours loses 2 x 50, then 100, then 30 for lack of support: 230 in all.
    if (PawnsOnFile(side, file) > 1)
        points -= 75;
    else if (missingNeighbours == 2)
        points -= 100;

    // The squares on either side, and the two behind from which a pawn of the same side would
    // defend this one.
    const int supports[] = {-1, 1, -side.PawnAttackLeftOffset(), -side.PawnAttackRightOffset()};
    if (std::ranges::none_of(supports, [&](int offset) { return HasPawnAt(side, pawn.square->ordinal + offset); }))
        points -= 30;
    return points;
}

bool IsPassed(const Piece& pawn) {
    const int forward = pawn.player.PawnForwardOffset();
    // The search starts one rank ahead on three files, so enemy pawns beside or behind the pawn do
    // not stop it from being passed.
    for (const int fileStep : {-1, 0, 1})
        if (PawnsAlong(pawn.player.OpposingPlayer(), pawn.square->ordinal + forward + fileStep, forward) > 0)
            return false;
    return true;
}

int PawnPoints(const Piece& pawn, GameStageNames stage) {
    const int file = pawn.square->File();
    const int rank = pawn.player.RelativeRank(*pawn.square);
    const bool isCentral = file == 3 || file == 4;

    int points = PawnStructurePoints(pawn) + FileBonus[file];
    if (isCentral && rank == 1 && stage != End) points -= 200;
    if (isCentral && rank == 3 && stage == Opening) points += 150;

    int advancement = AdvancementBonus[rank];
    if (IsPassed(pawn)) {
        points += 80;
        advancement *= 2;
    }
    // Advancement grows in worth as material leaves the board and is worth nothing while
    // LowestMaterialCount is at its maximum. A passed pawn on relative rank 5 has 2 x 120 = 240;
    // with half the material gone it earns 2 x 240 / 2 = 240. Multiplying first keeps the integer
    // division from rounding to zero.
    const int materialGone = Game::MaxMaterialCount - pawn.player.game.LowestMaterialCount();
    return points + 2 * advancement * materialGone / Game::MaxMaterialCount;
}

int CastlingPoints(const Player& side) {
    if (side.hasCastled) return 117;
    if (side.king->HasMoved()) return -247;
    // Losing both rights through the rooks costs 214, less than the 247 for moving the king.
    return -107 * (!side.HasCastlingRight(KingSide) + !side.HasCastlingRight(QueenSide));
}

} // namespace

int PositionalPoints(Piece& piece) {
    const GameStageNames stage = piece.player.game.Stage();
    switch (piece.name) {
    case Pawn: return PawnPoints(piece, stage);
    case Bishop: return BishopPoints(piece, stage) + DefensePoints(piece);
    case Knight: return KnightPoints(piece, stage) + DefensePoints(piece);
    case Rook: return RookPoints(piece, stage) + DefensePoints(piece);
    case Queen: return QueenPoints(piece, stage) + DefensePoints(piece);
    case King: return KingPoints(piece, stage);
    }
    return 0;
}

int DefensePoints(const Piece& piece) {
    // The cheapest defender earns the most: 60 for a pawn, 20 for a king.
    const Piece* defender = piece.player.CheapestPieceDefendingSquare(*piece.square);
    return defender ? DefenderPoints[static_cast<int>(defender->name)] : 0;
}

bool CanBeDrivenAwayByPawn(const Piece& piece) {
    const Player& side = piece.player;
    const Player& enemy = side.OpposingPlayer();
    for (const int attack : {side.PawnAttackLeftOffset(), side.PawnAttackRightOffset()}) {
        // This is the square from which an enemy pawn steps forward to attack the piece. For a
        // white piece on e4 that means d6 or f6, and for a double step an unmoved pawn on d7 or
        // f7.
        const int oneStepAway = piece.square->ordinal + attack + side.PawnForwardOffset();
        const int twoStepsAway = oneStepAway + side.PawnForwardOffset();
        if (HasPawnAt(enemy, oneStepAway)) return true;
        // HasPawnAt has just found a pawn there, so the pointer is not null.
        if (HasPawnAt(enemy, twoStepsAway) && !side.game.board.GetPiece(twoStepsAway)->HasMoved()) return true;
    }
    return false;
}

int TaxiCabDistanceToEnemyKingPenalty(const Piece& piece) {
    // The result is a positive distance, 14 from corner to opposite corner; callers subtract it.
    const Square& king = *piece.player.OpposingPlayer().king->square;
    return std::abs(piece.square->Rank() - king.Rank()) + std::abs(piece.square->File() - king.File());
}

int Openness(const Player& side, const Square& squareKing) {
    int openness = 0;
    for (const int offset : KingVectors) {
        openness += OpenLinePenalty(side, squareKing, offset);
        // Stopping early saves work. The last line adds at most 225, so the result never exceeds
        // 1125.
        if (openness > EnoughOpenness) break;
    }
    return openness;
}

int DefencePointsForPlayer(const Square& square, const Player& side) {
    const Piece* defender = side.CheapestPieceDefendingSquare(square);
    return defender ? defender->Value() : TypeOf(King).value;
}

int PawnForkTwoMajorPiecesBonus(const Piece& pawn) {
    const auto forkedValue = [&](int attack) {
        const Piece* target = pawn.player.game.board.GetPiece(pawn.square->ordinal + attack);
        return pawn.CanCapture(target) && target->name != Pawn ? target->Value() : 0;
    };
    // The minimum is 0 unless both attacked squares hold an enemy piece other than a pawn, so a
    // single attack earns nothing.
    return std::min(forkedValue(pawn.player.PawnAttackLeftOffset()), forkedValue(pawn.player.PawnAttackRightOffset()));
}

int PositionPointsJustPawns(Player& side) {
    Game& game = side.game;
    // The key covers the whole position, not just the pawns: pawn points also depend on the stage
    // and the material left, which can differ under the same pawn structure.
    int points = game.hashTablePawn.ProbeHash(game.board.hashCodes, side.colour);
    if (points == HashTablePawn::NotFoundInHashTable) {
        points = 0;
        for (Piece* piece : side.pieces)
            if (piece->name == Pawn) points += PositionalPoints(*piece);
    }
    game.hashTablePawn.RecordHash(game.board.hashCodes, points, side.colour);
    return points;
}

int PositionPoints(Player& side) {
    int points = PositionPointsJustPawns(side) + CastlingPoints(side);
    for (Piece* piece : side.pieces)
        if (piece->name != Pawn) points += PositionalPoints(*piece);
    if (std::ranges::count(side.pieces, Bishop, &Piece::name) >= 2) points += 500;
    if (std::ranges::count(side.pieces, Rook, &Piece::name) >= 2) points += 100;
    return side.IsInCheckMate() ? points - CheckMatePenalty : points;
}

int TotalPieceValue(const Player& side) {
    int total = 0;
    for (const Piece* piece : side.pieces)
        total += piece->Value();
    return total;
}

int Points(Player& side) {
    return PositionPoints(side) + TotalPieceValue(side);
}

int Score(Player& side) {
    return Points(side) - Points(side.OpposingPlayer());
}

} // namespace Quorvex::Rules::Evaluation
