#pragma once

// What the modes of `versus` share: the options, the openings, and the rules of a game that ends early.

#include "ai-plugin/MoveGeneration.h"
#include "ai-plugin/Search.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex::Versus {

using namespace Ai;

constexpr std::string_view START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
/// A game this long is scored as a draw.
constexpr int MAX_PLIES = 400;
/// A side whose own score stays this far below zero for `RESIGN_MOVES` of its moves loses.
constexpr int RESIGN_SCORE = 1000;
constexpr int RESIGN_MOVES = 3;

struct Options {
    bool isTuning = false;
    std::string other;
    int games = 200;
    int nodes = 60'000;
    int movetime = 0;
    /// A fixed depth in place of the nodes, as the computer's levels search.
    int depth = 0;
    /// What a draw costs each side, as the engine's option Contempt.
    int contempt = 0;
    int jobs = 4;
    unsigned seed = 1;
    /// Whether the tuning leaves the pieces' squares as they are.
    bool keepsSquares = false;
    /// Whether it moves what the pieces' files and ranks add but leaves what single squares add beyond them.
    bool keepsSingleSquares = false;
    /// Where the tuning's positions are kept between runs: games are played for the first and added to it; the
    /// others are only read.
    std::vector<std::string> samples;
    /// How many quiet positions the tuning keeps of each game.
    int perGame = 10;
    /// The pull of each weight toward its old value; below zero, the one that foretells the held-out games best.
    double strength = -1;
    /// The steps of each round of the fit.
    int steps = 600;
    /// Where the positions of self-play games for the evaluation's network go.
    std::string data;
    /// About one move in this many of the data's games is another than the search's best; 0 for none.
    int deviate = 0;
};

/// The legal move of that name, if there is one.
std::optional<Move> Find(const Position& position, const std::string& name);
/// A few plies from the start, about even (`Shared.cpp`).
std::vector<std::string> Opening(unsigned seed);
Options Parse(int argc, char** argv);

/// The modes, one file each.
int RunEngine();
int RunMatch(const Options& options);
int RunTuning(const Options& options);
int RunData(const Options& options);
int RunExplain();

} // namespace Quorvex::Versus
