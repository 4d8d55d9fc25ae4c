#pragma once

#include "chessboard/Game.h"

#include <algorithm>
#include <iterator>

/// An exhaustive search for short mates. It finds the puzzles, and the tests prove them with it.
namespace Quorvex::MateSolver {

inline Rules::Moves LegalMoves(Rules::Player& side) {
    Rules::Moves moves;
    side.GenerateLegalMoves(moves);
    return moves;
}

inline bool CanMate(Rules::Player& attacker, int inMoves);

/// Whether this move, counted as the first, mates in at most that many moves against every defence.
inline bool ForcesMate(Rules::Player& attacker, const Rules::Move& move, int inMoves) {
    const Rules::TrialMove attack(move);
    Rules::Player& defender = attacker.OpposingPlayer();
    if (inMoves == 1) return defender.IsInCheckMate();

    const Rules::Moves defences = LegalMoves(defender);
    if (defences.empty()) return defender.IsInCheck();
    return std::ranges::all_of(defences, [&](const Rules::Move& reply) {
        const Rules::TrialMove defence(reply);
        return CanMate(attacker, inMoves - 1);
    });
}

inline bool CanMate(Rules::Player& attacker, int inMoves) {
    return inMoves > 0 && std::ranges::any_of(LegalMoves(attacker), [&](const Rules::Move& move) {
               return ForcesMate(attacker, move, inMoves);
           });
}

/// Every move that forces mate in at most that many moves.
inline Rules::Moves MatingMoves(Rules::Player& attacker, int inMoves) {
    Rules::Moves moves;
    std::ranges::copy_if(LegalMoves(attacker), std::back_inserter(moves),
                         [&](const Rules::Move& move) { return ForcesMate(attacker, move, inMoves); });
    return moves;
}

} // namespace Quorvex::MateSolver
