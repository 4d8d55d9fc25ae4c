#pragma once

#include "chessboard/Player.h"

/// The library's own static scoring of a position; a pawn is worth 1000.
namespace Quorvex::Rules::Evaluation {

int PositionalPoints(Piece& piece);
/// The points for being defended, by the kind of the defender.
int DefensePoints(const Piece& piece);
/// Whether an enemy pawn could attack the piece with one advance.
bool CanBeDrivenAwayByPawn(const Piece& piece);
int TaxiCabDistanceToEnemyKingPenalty(const Piece& piece);
/// How exposed the side's king would be on the square.
int Openness(const Player& side, const Square& squareKing);
/// The value of the side's first attacker of the square; a king's value if there is none.
int DefencePointsForPlayer(const Square& square, const Player& side);
/// The lesser value of the two pieces that the pawn forks, if it does.
int PawnForkTwoMajorPiecesBonus(const Piece& pawn);

int PositionPointsJustPawns(Player& side);
int PositionPoints(Player& side);
int TotalPieceValue(const Player& side);
int Points(Player& side);
/// The side's points less its opponent's.
int Score(Player& side);

} // namespace Quorvex::Rules::Evaluation
