/*
 * Turns the command line into options, and a seed into a short, roughly even opening to start a
 * game from. An opening travels as move names, not as a position: it is built by playing moves
 * from START, and a player of the game replays the names from START in the same order, turning
 * each back into a move through the legal moves of the position reached.
 */
#include "benchmarks/versus/Versus.h"

#include "Arguments.h"
#include "ai-plugin/MoveGeneration.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <stdexcept>

namespace Quorvex::Versus {

using namespace Ai;

// The name must equal the move's ToString exactly, and it is matched against this position's legal
// moves only, so a name made for another position may give nothing.
std::optional<Move> Find(const Position& position, const std::string& name) {
    for (const Move move : LegalMoves(position))
        if (move.ToString() == name) return move;
    return std::nullopt;
}

/// A few plies from the start, each picked at random among the moves that a short search finds near the best, kept
/// only when the position is still about even.
std::vector<std::string> Opening(unsigned seed) {
    // One generator serves all tries, so a rejected opening is followed by different draws, while
    // the same seed repeats the whole sequence.
    std::mt19937 random(seed);
    TranspositionTable table;
    for (;;) {
        Position position = *Position::FromFen(START);
        std::vector<std::string> moves;
        const int plies = 6 + static_cast<int>(random() % 3);
        bool isEven = true;
        // One pass more than the moves played: with 6 plies, passes 0 to 5 each add a move and
        // pass 6 only judges the final position.
        for (int ply = 0; ply <= plies && isEven; ++ply) {
            const bool isLast = ply == plies;
            SearchLimits limits{.depth = isLast ? 8 : 4, .lines = isLast ? 1 : 6, .time = std::nullopt};
            // Cleared so that no search leans on entries left by earlier plies or rejected tries.
            table.Clear();
            const SearchResult result = Search(position, limits, table).Run();
            // A side mated or stalemated within a few plies is no opening to play from.
            if (result.lines.empty()) {
                isEven = false;
                break;
            }
            if (isLast) {
                isEven = std::abs(result.lines.front().score) <= 60;
                break;
            }
            // The best line always meets its own bound, so the modulo below never divides by zero.
            // With a best of 25, a line at -15 stays and one at -16 goes.
            std::vector<Move> near;
            for (const ScoredMove& line : result.lines)
                if (line.score >= result.lines.front().score - 40) near.push_back(line.move);
            const Move move = near[random() % near.size()];
            moves.push_back(move.ToString());
            position.Play(move);
        }
        if (isEven) return moves;
    }
}

Options Parse(int argc, char** argv) {
    Options options;
    Tools::ReadArguments(argc, argv, [&](const std::string& argument, const auto& text) {
        // Called only in branches that take a number, so flags such as --tune fetch no text; stoi
        // throws when the text does not start with one.
        const auto value = [&] { return std::stoi(text()); };
        if (argument == "--games")
            options.games = value();
        else if (argument == "--nodes")
            options.nodes = value();
        else if (argument == "--movetime")
            options.movetime = value();
        else if (argument == "--depth")
            options.depth = value();
        else if (argument == "--contempt")
            options.contempt = value();
        else if (argument == "--jobs")
            options.jobs = std::max(1, value());
        else if (argument == "--samples")
            options.samples.push_back(text());
        else if (argument == "--per-game")
            options.perGame = std::max(1, value());
        else if (argument == "--pull")
            options.strength = std::stod(text());
        else if (argument == "--steps")
            options.steps = std::max(10, value());
        else if (argument == "--keep-squares")
            options.keepsSquares = true;
        else if (argument == "--lines-only")
            options.keepsSingleSquares = true;
        else if (argument == "--tune")
            options.isTuning = true;
        else if (argument == "--data")
            options.data = text();
        else if (argument == "--seed")
            options.seed = static_cast<unsigned>(value());
        else if (argument == "--deviate")
            options.deviate = std::max(0, value());
        else if (!argument.starts_with("--") && options.other.empty())
            options.other = argument;
        else
            return false;
        return true;
    });
    if (options.other.empty() && !options.isTuning && options.data.empty())
        throw std::runtime_error("usage: versus OTHER | --tune | --data FILE [--games N] [--nodes N | --movetime MS | "
                                 "--depth N] [--jobs N] [--seed N] [--contempt N] [--deviate N]");
    return options;
}

} // namespace Quorvex::Versus
