// Finds the warm-up puzzles in games that the engine plays against itself, and prints them, easiest first:
//
//     build/bin/find-puzzles > assets/server/puzzles.json

#include "MateSolver.h"
#include "chess/ChessService.h"
#include "chess/RankedMoves.h"
#include "core/Json.h"
#include "core/Random.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <map>
#include <thread>

namespace Quorvex {
namespace {

/// How many puzzles of each length are wanted.
const std::map<int, int> QUOTAS{{1, 20}, {2, 30}, {3, 14}};

constexpr int ATTACKER_DEPTH = 3;
constexpr int DEFENDER_DEPTH = 1;
constexpr char DEFENDER_CHOICES[] = "4";
constexpr int OPENING_PLIES = 8;
constexpr int MAX_PLIES = 60;
// A mate is only interesting while the defender still has an army.
constexpr int MIN_DEFENDER_PIECES = 8;
constexpr int MAX_MATERIAL_LEAD = 8;

struct Puzzle {
    std::string fen;
    std::vector<std::string> moves;
    int mateIn = 0;
    bool startsQuietly = false;
    int firstMoveChoices = 0;

    auto Difficulty() const { return std::tuple(mateIn, startsQuietly, firstMoveChoices); }
};

/// A position with the defender to move, and the move that he made.
struct Slip {
    std::string fen;
    ChessMove move;
};

ChessMove ToChessMove(const Rules::Move& move) {
    return {{move.from->File(), move.from->Rank()}, {move.to->File(), move.to->Rank()}};
}

/// Plays games and searches their ends for forced mates.
class PuzzleFinder {
public:
    /// The defender's moves of a game that he lost, the last one first; none if he survived.
    std::vector<Slip> PlayGame(ChessColor attacker) {
        engine.NewGame(DEFENDER_CHOICES);
        chess.NewGame(squares);
        std::vector<Slip> slips;
        for (int ply = 0; ply < MAX_PLIES; ++ply) {
            const bool attacks = chess.GetNextMoveColor() == attacker;
            const auto candidates = Search(attacks ? ATTACKER_DEPTH : DEFENDER_DEPTH);
            const ChessMove move = attacks && ply >= OPENING_PLIES ? candidates.front() : Random::Pick(candidates);
            if (!attacks) slips.insert(slips.begin(), {chess.GetFen(), move});

            const GameEndReason end = Play(move).gameEndReason;
            if (end == GameEndReason::CHECKMATE && attacks) return slips;
            if (end != GameEndReason::NONE) break;
        }
        return {};
    }

    /// The puzzle that follows the slip, if there is exactly one way to mate in that many moves and none in fewer.
    std::optional<Puzzle> Solve(const Slip& slip, int mateIn) {
        if (slip.move.promo) return std::nullopt;
        chess.NewGame(slip.fen, squares);
        const ChessColor defender = chess.GetNextMoveColor();
        Play(slip.move);
        if (chess.GetPieceCount(defender) < MIN_DEFENDER_PIECES || -chess.GetScore(defender) > MAX_MATERIAL_LEAD)
            return std::nullopt;

        Puzzle puzzle{slip.fen, {slip.move.MoveToString()}, mateIn};
        puzzle.firstMoveChoices = static_cast<int>(chess.GetLegalMoves().size());
        for (int left = mateIn; left > 0; --left) {
            const auto keys = MateSolver::MatingMoves(SideToMove(), left);
            if (keys.size() != 1 || MateSolver::CanMate(SideToMove(), left - 1)) return std::nullopt;
            if (!Append(puzzle, keys.front())) return std::nullopt;
            if (left == mateIn) puzzle.startsQuietly = !SideToMove().IsInCheck();
            if (left > 1 && !Append(puzzle, LongestDefence(left - 1))) return std::nullopt;
        }
        return puzzle;
    }

private:
    std::vector<ChessMove> Search(int depth) {
        engine.SetPosition(chess.GetFen());
        engine.GoDepth(depth);
        while (!engine.Results())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        return RankedMoves(*engine.Results()).moves;
    }

    Rules::Move LongestDefence(int mateIn) {
        Rules::Player& attacker = SideToMove().OpposingPlayer();
        const auto defences = MateSolver::LegalMoves(SideToMove());
        for (const Rules::Move& move : defences) {
            const Rules::TrialMove defence(move);
            if (!MateSolver::CanMate(attacker, mateIn - 1)) return move;
        }
        return defences.front();
    }

    /// A puzzle's moves are only squares, so a promotion is refused.
    bool Append(Puzzle& puzzle, const Rules::Move& move) {
        if (move.IsPromotion()) return false;
        puzzle.moves.push_back(ToChessMove(move).MoveToString());
        Play(ToChessMove(move));
        return true;
    }

    ChessMoveResult Play(const ChessMove& move) {
        return chess.MakeMove(move.from, move.to, move.promo, false, squares);
    }
    Rules::Player& SideToMove() { return *chess.game.playerToPlay; }

    ChessAiPlugin engine;
    ChessService chess;
    ChessGrid squares;
};

std::vector<Puzzle> FindPuzzles() {
    PuzzleFinder finder;
    std::vector<Puzzle> puzzles;
    for (auto wanted = QUOTAS; !wanted.empty();) {
        // The player is White and Black in turn.
        const auto slips = finder.PlayGame(puzzles.size() % 2 == 0 ? ChessColor::WHITE : ChessColor::BLACK);
        // A game gives one puzzle: the longest that is still wanted.
        for (int mateIn = QUOTAS.rbegin()->first; mateIn > 0; --mateIn) {
            if (!wanted.contains(mateIn) || std::ssize(slips) < mateIn) continue;
            const auto puzzle = finder.Solve(slips[mateIn - 1], mateIn);
            if (!puzzle || std::ranges::count(puzzles, puzzle->moves, &Puzzle::moves) > 0) continue;
            puzzles.push_back(*puzzle);
            std::cerr << fmt::format("{}: mate in {}\n", puzzles.size(), mateIn);
            if (--wanted[mateIn] == 0) wanted.erase(mateIn);
            break;
        }
    }
    std::ranges::stable_sort(puzzles, {}, &Puzzle::Difficulty);
    return puzzles;
}

} // namespace
} // namespace Quorvex

int main() {
    using namespace Quorvex;
    Random::Seed(1);
    const char* separator = "[\n  ";
    for (const Puzzle& puzzle : FindPuzzles()) {
        const Json record{{"fen", puzzle.fen},
                          {"moves", puzzle.moves},
                          {"description", fmt::format("warmupPuzzleMateIn{}", puzzle.mateIn)}};
        std::cout << std::exchange(separator, ",\n  ") << record.dump();
    }
    std::cout << "\n]\n";
}
