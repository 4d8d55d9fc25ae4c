#pragma once

#include "ai-plugin/Bitboards.h"

#include <span>

namespace Quorvex::Ai {

/// Centipawns in the middle game and in the ending; the material on the board blends the two.
struct Tapered {
    int middle = 0;
    int end = 0;

    constexpr Tapered operator+(Tapered other) const { return {middle + other.middle, end + other.end}; }
    constexpr Tapered operator*(int factor) const { return {middle * factor, end * factor}; }
    constexpr void operator+=(Tapered other) { *this = *this + other; }
};

/// What a kind of piece is worth, and what its file (from the nearer edge) and its rank (from home) add.
struct Placement {
    Tapered material;
    Tapered byFile[4];
    Tapered byRank[8];
    /// What a square adds beyond its file and its rank, by rank from home and file from the nearer edge.
    Tapered bySquare[8][4];
};

/// The weights of the evaluation's terms, one place for them all, so that a fit to game results can move them.
struct EvaluationWeights {
    Placement placements[KIND_COUNT];
    Tapered centrePawn;
    Tapered doubledPawn;
    Tapered isolatedPawn;
    Tapered backwardPawn;
    Tapered connectedPawn;
    Tapered passedPawnByRank[8];
    /// For each rank of a passed pawn from the fourth on, by the distance of the enemy king and of ours to its stop.
    Tapered passedTheirKing;
    Tapered passedOurKing;
    Tapered passedBlocked;
    Tapered bishopPair;
    Tapered rookOnOpenFile;
    Tapered rookOnHalfOpenFile;
    Tapered rookOnSeventh;
    Tapered knightOutpost;
    Tapered officerAttackedByPawn;
    /// An officer or a queen attacked by a knight or a bishop, and a queen attacked by a rook.
    Tapered attackedByMinor;
    Tapered queenAttackedByRook;
    /// A piece of the side not to move that is attacked and not defended.
    Tapered hanging;
    /// An officer or a queen that a pawn could attack by a safe step forward.
    Tapered pawnPushThreat;
    Tapered shieldPawnAdvanced;
    Tapered shieldPawnMissing;
    /// By `Kind`, for each safe square beyond the usual number.
    Tapered mobilityStep[5];
    /// What an officer's number of safe squares adds beyond its steps, by `Kind` from the knight on.
    Tapered mobilityByCount[4][28];
    /// An officer or a queen attacked by a pawn that stands safely: guarded, or attacked by nothing.
    Tapered threatBySafePawn;
    /// For each file of the king and beside it, the enemy pawn nearest to it there, by its rank from its home.
    Tapered pawnStorm[8];
    /// Each square of the centre files on the second to fourth ranks where no pawn of ours stands and no enemy pawn
    /// reaches, counted twice behind a pawn of ours.
    Tapered space;
    /// Each step from the king to the nearest pawn of either side.
    Tapered kingPawnDistance;
    /// A passed pawn with a rook of its side behind it on its file, and one whose stop is empty and not held by the
    /// enemy, by its ranks beyond the third.
    Tapered rookBehindPassed;
    Tapered passedFree;
    /// The danger to a king, in units that count for more the more there are of them: by `Kind`, each officer that
    /// attacks the squares around the king, each attack on its ring, each ring square defended by nothing or by the
    /// king or queen alone, and each kind of officer that can give a safe check.
    int kingAttackerUnits[5];
    int kingRingAttackUnits;
    int kingWeakSquareUnits;
    int kingSafeCheckUnits[5];
    int kingNoQueenUnits;
    /// The middle-game score is units² / `kingDangerDivisor`, up to `kingDangerCap`.
    int kingDangerDivisor;
    int kingDangerCap;
    /// What the move is worth to the side that has it.
    int tempo;

    /// The weights one by one, middle and ending, for a fit that treats them all alike.
    std::span<int> Values() { return {&placements[0].material.middle, sizeof(*this) / sizeof(int)}; }
};

// clang-format off
inline constexpr EvaluationWeights DEFAULT_WEIGHTS{
    .placements = {
        {{88, 103},   {{-29, 1}, {-23, 5}, {-9, -2}, {-11, -2}},
                      {{0, 0}, {-20, 2}, {-11, -5}, {-9, 3}, {2, 12}, {8, 25}, {47, 48}, {0, 0}},
                      {{{0, 0}, {0, 0}, {0, 0}, {0, 0}},
                       {{1, 1}, {4, 2}, {4, 0}, {-25, 11}},
                       {{4, 9}, {0, -5}, {-2, 3}, {-4, 0}},
                       {{2, 11}, {-10, 2}, {0, -3}, {2, 1}},
                       {{-10, 10}, {5, -6}, {1, 3}, {-7, -5}},
                       {{-2, -5}, {-15, 14}, {-11, 1}, {14, -9}},
                       {{-13, -23}, {2, 4}, {5, 7}, {9, 12}},
                       {{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {{305, 331},  {{-22, -14}, {-13, 4}, {-7, 7}, {-1, 16}},
                      {{-9, -17}, {-5, -8}, {8, -5}, {8, 20}, {14, 15}, {4, 9}, {3, 5}, {-48, -27}},
                      {{{-1, 3}, {8, 1}, {0, 14}, {4, -15}},
                       {{19, 2}, {6, 3}, {-25, -4}, {5, 1}},
                       {{2, 4}, {11, -2}, {0, -5}, {-10, 2}},
                       {{5, 7}, {-9, 8}, {-1, -6}, {1, 0}},
                       {{11, -2}, {-7, -7}, {0, 5}, {-6, 9}},
                       {{4, 3}, {-14, -2}, {-3, 0}, {-2, 3}},
                       {{-18, -5}, {0, 8}, {18, 4}, {0, 7}},
                       {{-15, -6}, {0, 4}, {-1, 0}, {-2, -4}}}},
        {{314, 353},  {{-15, -6}, {0, 8}, {-6, 14}, {2, 15}},
                      {{-13, -4}, {7, -2}, {0, 12}, {13, 1}, {10, 9}, {7, 13}, {-25, 7}, {-17, -6}},
                      {{{-14, 2}, {17, 6}, {-4, -6}, {-1, 2}},
                       {{16, -4}, {-1, 2}, {9, -6}, {-15, 6}},
                       {{0, 4}, {6, -9}, {3, 13}, {-12, -2}},
                       {{16, -5}, {-12, -4}, {-6, -3}, {7, 9}},
                       {{-5, -4}, {-15, 5}, {-1, 5}, {23, 0}},
                       {{-1, 6}, {-2, -1}, {5, 13}, {-1, -7}},
                       {{-19, -2}, {3, 9}, {-5, 0}, {-1, 2}},
                       {{0, 4}, {2, 2}, {-4, -3}, {-3, -2}}}},
        {{435, 583},  {{-23, 17}, {-5, 12}, {-3, 12}, {9, 5}},
                      {{-4, -7}, {-18, 2}, {-8, -3}, {-1, 4}, {-8, 19}, {14, 15}, {11, 13}, {-11, 23}},
                      {{{4, 2}, {-7, -9}, {-3, 8}, {1, -2}},
                       {{-7, 11}, {-1, -9}, {5, -3}, {-8, 4}},
                       {{4, -3}, {1, 5}, {1, 0}, {-6, -3}},
                       {{-2, 1}, {-2, 7}, {-5, 0}, {13, -2}},
                       {{-3, 4}, {-2, 5}, {-1, -2}, {-3, 9}},
                       {{-13, 12}, {11, 3}, {2, -3}, {10, 1}},
                       {{1, -3}, {-3, 2}, {-9, 4}, {3, -3}},
                       {{-4, 0}, {-5, 7}, {-4, 6}, {-8, 5}}}},
        {{997, 1034}, {{6, -3}, {8, 12}, {13, 20}, {14, 25}},
                      {{2, -22}, {10, -5}, {0, 10}, {1, 22}, {6, 25}, {7, 13}, {0, 16}, {9, 14}},
                      {{{0, 1}, {-8, 4}, {2, -9}, {7, -2}},
                       {{3, 7}, {1, 2}, {1, -3}, {-1, -5}},
                       {{-5, 2}, {18, -4}, {2, 3}, {-9, 5}},
                       {{4, 2}, {14, 6}, {5, -1}, {-18, 7}},
                       {{-3, 0}, {-8, 2}, {14, 12}, {8, 1}},
                       {{11, -1}, {-10, -3}, {-5, 5}, {14, 4}},
                       {{5, -3}, {-3, 2}, {-5, 8}, {9, 5}},
                       {{-3, -1}, {7, 8}, {-1, -1}, {10, 10}}}},
        {{0, 0},      {{7, -16}, {25, -3}, {8, 3}, {9, 6}},
                      {{7, -40}, {-9, -10}, {-30, -1}, {-71, 16}, {-74, 20}, {-74, 27}, {-76, 10}, {-79, -19}},
                      {{{-2, -7}, {4, 1}, {-6, 2}, {5, 1}},
                       {{3, 7}, {6, -7}, {-8, -6}, {-2, -1}},
                       {{-8, -3}, {-15, 2}, {15, -4}, {19, -2}},
                       {{-4, 8}, {-4, -2}, {6, -4}, {-6, -2}},
                       {{-1, -1}, {-1, 0}, {-2, 4}, {2, -2}},
                       {{0, 1}, {1, 8}, {1, 7}, {0, -8}},
                       {{0, 7}, {0, 0}, {1, -5}, {2, 6}},
                       {{0, -2}, {0, 1}, {0, 3}, {1, 2}}}},
    },
    .centrePawn = {12, -8},
    .doubledPawn = {-5, -6},
    .isolatedPawn = {-4, -18},
    .backwardPawn = {-5, -16},
    .connectedPawn = {9, 0},
    .passedPawnByRank = {{0, 0}, {1, 17}, {9, 10}, {-1, 27}, {16, 49}, {50, 96}, {72, 138}, {0, 0}},
    .passedTheirKing = {4, 8},
    .passedOurKing = {-1, -6},
    .passedBlocked = {-10, 1},
    .bishopPair = {26, 62},
    .rookOnOpenFile = {40, 1},
    .rookOnHalfOpenFile = {19, 12},
    .rookOnSeventh = {5, 14},
    .knightOutpost = {26, 10},
    .officerAttackedByPawn = {-33, -30},
    .attackedByMinor = {39, 16},
    .queenAttackedByRook = {39, 13},
    .hanging = {14, 35},
    .pawnPushThreat = {11, 14},
    .shieldPawnAdvanced = {-11, 11},
    .shieldPawnMissing = {-36, 18},
    .mobilityStep = {{0, 0}, {5, 4}, {2, 5}, {1, 5}, {0, 3}},
    .mobilityByCount = {{{-10, 0}, {5, -7}, {2, 4}, {1, -1}, {4, 2}, {2, 5}, {-1, 5},
                         {3, 0}, {-8, -7}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
                         {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
                         {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
                        {{-10, -3}, {-5, -5}, {3, -2}, {5, -1}, {4, 10}, {7, 4}, {5, 8},
                         {-3, 6}, {-4, -1}, {-4, 0}, {0, -3}, {-1, -2}, {0, -1}, {-1, -3},
                         {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
                         {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
                        {{-8, -5}, {1, 1}, {-2, 2}, {3, 0}, {4, -2}, {6, -3}, {-1, 5},
                         {4, 2}, {2, 5}, {-4, 6}, {2, 3}, {1, 3}, {-1, -2}, {-3, -2},
                         {-3, -7}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
                         {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
                        {{5, 0}, {2, 0}, {0, -1}, {-6, -1}, {-3, -1}, {-4, -1}, {-1, 0},
                         {0, 3}, {5, 3}, {2, 3}, {0, 3}, {2, -3}, {3, 2}, {3, -1},
                         {-2, -2}, {0, 2}, {-2, 0}, {-2, 0}, {1, 2}, {0, 0}, {2, 1},
                         {0, 0}, {1, 0}, {-1, -2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    .threatBySafePawn = {1, 0},
    .pawnStorm = {{0, 0}, {4, 1}, {7, -3}, {8, 3}, {-6, 5}, {-13, 2}, {3, 7}, {0, 0}},
    .space = {1, -1},
    .kingPawnDistance = {-7, -18},
    .rookBehindPassed = {7, 7},
    .passedFree = {0, 13},
    .kingAttackerUnits = {0, 36, 24, 51, 38},
    .kingRingAttackUnits = 7,
    .kingWeakSquareUnits = 19,
    .kingSafeCheckUnits = {0, 71, 14, 67, 57},
    .kingNoQueenUnits = 112,
    .kingDangerDivisor = 246,
    .kingDangerCap = 503,
    .tempo = 11,
};
// clang-format on

/// The weights that `Evaluate` uses.
const EvaluationWeights& Weights();
/// Only for fitting the weights: no search may run while they change.
void UseWeights(const EvaluationWeights& weights);

} // namespace Quorvex::Ai
