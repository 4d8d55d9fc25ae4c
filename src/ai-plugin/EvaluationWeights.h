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
        {{88, 106},   {{-25, -1}, {-22, 6}, {-9, 1}, {-13, 0}},
                      {{0, 0}, {-24, 4}, {-10, -3}, {-9, 2}, {8, 9}, {11, 25}, {46, 51}, {0, 0}},
                      {{{0, 0}, {0, 0}, {0, 0}, {0, 0}},
                       {{-2, 1}, {4, 3}, {5, -1}, {-30, 12}},
                       {{3, 8}, {4, -5}, {-4, 4}, {-5, 1}},
                       {{7, 9}, {-16, 4}, {-1, 0}, {3, -2}},
                       {{-11, 9}, {4, -6}, {8, 2}, {-5, -6}},
                       {{-2, -8}, {-13, 13}, {-12, 2}, {17, -7}},
                       {{-11, -20}, {2, 4}, {3, 5}, {8, 12}},
                       {{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {{309, 330},  {{-23, -16}, {-14, 10}, {-5, 6}, {2, 14}},
                      {{-11, -16}, {-7, -10}, {7, -3}, {6, 20}, {14, 16}, {9, 8}, {7, 5}, {-46, -28}},
                      {{{0, 3}, {8, 3}, {2, 13}, {0, -15}},
                       {{20, 2}, {5, 2}, {-24, -4}, {2, -1}},
                       {{2, 3}, {6, -1}, {0, -3}, {-6, 1}},
                       {{4, 5}, {-8, 8}, {-2, -7}, {0, 2}},
                       {{4, -1}, {-10, -6}, {2, 5}, {0, 8}},
                       {{2, 2}, {-6, 0}, {-2, 0}, {-3, 1}},
                       {{-15, -5}, {0, 8}, {16, 3}, {3, 8}},
                       {{-13, -5}, {0, 3}, {-1, 0}, {-2, -5}}}},
        {{318, 349},  {{-17, -7}, {3, 4}, {-7, 12}, {5, 19}},
                      {{-11, -4}, {8, -2}, {0, 13}, {12, 1}, {11, 10}, {6, 12}, {-24, 5}, {-16, -9}},
                      {{{-11, 1}, {14, 6}, {-6, -7}, {3, 4}},
                       {{12, -3}, {6, -1}, {10, -2}, {-18, 5}},
                       {{1, 8}, {2, -9}, {5, 10}, {-14, -1}},
                       {{14, -5}, {-6, -6}, {-7, -3}, {4, 11}},
                       {{-4, -5}, {-20, 4}, {0, 7}, {28, 0}},
                       {{-5, 4}, {1, 1}, {1, 9}, {3, -4}},
                       {{-17, -2}, {3, 9}, {-6, 0}, {-1, 1}},
                       {{0, 3}, {2, 2}, {-3, -2}, {-3, -4}}}},
        {{441, 581},  {{-26, 17}, {-2, 13}, {2, 8}, {8, 6}},
                      {{-4, -3}, {-18, 7}, {-6, -2}, {5, 4}, {-11, 16}, {11, 13}, {11, 13}, {-8, 16}},
                      {{{1, 5}, {-10, -10}, {1, 8}, {5, 0}},
                       {{-7, 9}, {1, -6}, {5, 0}, {-10, 5}},
                       {{4, -2}, {3, 6}, {3, 0}, {-8, -5}},
                       {{-3, 1}, {1, 6}, {-1, -3}, {14, 2}},
                       {{-4, 3}, {-2, 5}, {-2, -3}, {-4, 7}},
                       {{-11, 9}, {11, 5}, {-1, -4}, {7, 0}},
                       {{1, -3}, {-3, 2}, {-8, 4}, {3, -3}},
                       {{-4, -1}, {-4, 4}, {-4, 4}, {-6, 4}}}},
        {{993, 1027}, {{3, -6}, {6, 10}, {15, 21}, {13, 23}},
                      {{0, -21}, {7, -6}, {3, 8}, {-1, 23}, {5, 23}, {6, 12}, {1, 13}, {8, 13}},
                      {{{-2, 1}, {-9, 3}, {3, -6}, {8, -2}},
                       {{1, 5}, {3, 2}, {-1, -2}, {-1, -5}},
                       {{-1, 2}, {14, -4}, {7, 4}, {-13, 3}},
                       {{2, 2}, {16, 7}, {3, -1}, {-17, 7}},
                       {{-5, 1}, {-8, 0}, {11, 9}, {11, 3}},
                       {{10, -1}, {-10, -4}, {-4, 5}, {13, 4}},
                       {{6, -3}, {-3, 2}, {-3, 7}, {7, 3}},
                       {{-3, -1}, {6, 7}, {0, -1}, {9, 9}}}},
        {{0, 0},      {{5, -21}, {22, 2}, {7, 4}, {14, 5}},
                      {{13, -45}, {-15, -12}, {-32, -2}, {-71, 17}, {-74, 22}, {-74, 30}, {-77, 9}, {-79, -19}},
                      {{{-4, -8}, {2, 0}, {-5, 0}, {13, 0}},
                       {{2, 9}, {0, -8}, {-6, -7}, {-2, -2}},
                       {{-8, -5}, {-10, 3}, {12, -5}, {16, -2}},
                       {{-3, 7}, {-3, -1}, {4, -2}, {-6, -3}},
                       {{-1, -1}, {-1, 2}, {-2, 3}, {2, -1}},
                       {{0, -1}, {1, 8}, {1, 9}, {0, -5}},
                       {{0, 5}, {0, 2}, {0, -6}, {2, 5}},
                       {{0, -1}, {0, 1}, {0, 3}, {1, 2}}}},
    },
    .centrePawn = {14, -11},
    .doubledPawn = {-12, -4},
    .isolatedPawn = {-6, -16},
    .backwardPawn = {-3, -14},
    .connectedPawn = {8, -3},
    .passedPawnByRank = {{0, 0}, {7, 21}, {10, 11}, {5, 30}, {17, 52}, {50, 98}, {71, 137}, {0, 0}},
    .passedTheirKing = {0, 11},
    .passedOurKing = {0, -6},
    .passedBlocked = {-8, -8},
    .bishopPair = {26, 62},
    .rookOnOpenFile = {39, 1},
    .rookOnHalfOpenFile = {22, 16},
    .rookOnSeventh = {5, 14},
    .knightOutpost = {30, 16},
    .officerAttackedByPawn = {-33, -30},
    .attackedByMinor = {36, 16},
    .queenAttackedByRook = {35, 12},
    .hanging = {15, 37},
    .pawnPushThreat = {10, 15},
    .shieldPawnAdvanced = {-16, 4},
    .shieldPawnMissing = {-39, 10},
    .mobilityStep = {{0, 0}, {5, 4}, {3, 5}, {2, 4}, {-1, 4}},
    .mobilityByCount = {},
    .threatBySafePawn = {0, 0},
    .pawnStorm = {},
    .space = {0, 0},
    .kingPawnDistance = {0, 0},
    .rookBehindPassed = {0, 0},
    .passedFree = {0, 0},
    .kingAttackerUnits = {0, 31, 26, 54, 43},
    .kingRingAttackUnits = 9,
    .kingWeakSquareUnits = 16,
    .kingSafeCheckUnits = {0, 67, 19, 68, 56},
    .kingNoQueenUnits = 111,
    .kingDangerDivisor = 253,
    .kingDangerCap = 502,
    .tempo = 10,
};
// clang-format on

/// The weights that `Evaluate` uses.
const EvaluationWeights& Weights();
/// Only for fitting the weights: no search may run while they change.
void UseWeights(const EvaluationWeights& weights);

} // namespace Quorvex::Ai
