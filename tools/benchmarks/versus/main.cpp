// Plays two builds of the engine against each other, to tell whether a change made it stronger:
//
//     versus OTHER [--games N] [--nodes N | --movetime MS | --depth N] [--jobs N] [--seed N] [--contempt N]
//
// This program's own engine plays OTHER (another build of this program) from varied, roughly even openings, each
// played twice with the colours swapped. Both run as child processes (`versus --engine` speaks the engine's commands
// on its standard input and output), on fixed work by default, so that a match repeats whatever the load. Both
// search without contempt, unless `--contempt` gives both sides the centipawns that the game's levels give.
//
//     versus --tune [--games N] [--nodes N] [--jobs N] [--seed N] [--samples FILE]... [--per-game N] [--pull X]
//                   [--steps N] [--keep-squares | --lines-only]
//
// fits the evaluation's weights to game results: the engine plays itself, and the weights are moved so that the
// evaluation of the quiet positions of those games foretells their results as well as it can (a logistic fit, each
// weight pulled toward its old value, the pawn's middle-game value held). It prints the weights it found, in the
// order of `EvaluationWeights::Values()`, to be put in place of the defaults.
//
//     versus --explain < FENS
//
// prints, for each position on the standard input, the evaluation for the side to move and what each group of its
// terms adds to it: the score with the group's weights and without them. Both this and the fitting are of the
// hand-written evaluation; the matches play the engine as it is, with its learned evaluation.
//
//     versus --data FILE [--games N] [--nodes N] [--jobs N] [--seed N] [--deviate N]
//
// plays the engine as it is against itself for the evaluation's network to learn from, and appends to FILE, as each
// game ends, its positions with the search's score and the game's result (the records of tools/nnue/Records.h). A
// run that was stopped carries on where it stood: the games that FILE holds are not played again. With `--deviate`,
// about one move in N is another of the search's next lines, so that the games also reach the positions after a
// move that is not the best; the position before such a move is not kept.
#include "benchmarks/versus/Versus.h"

#include "ai-plugin/Evaluation.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

int main(int argc, char** argv) try {
    if (argc == 2 && std::string_view(argv[1]) == "--engine") return Quorvex::Versus::RunEngine();
    // The fitting and the explanations are of the hand-written evaluation's terms, in its games.
    if (argc == 2 && std::string_view(argv[1]) == "--explain") {
        Quorvex::Ai::UseEvaluator(Quorvex::Ai::Evaluator::HandWritten);
        return Quorvex::Versus::RunExplain();
    }
    const auto options = Quorvex::Versus::Parse(argc, argv);
    if (!options.data.empty()) return Quorvex::Versus::RunData(options);
    if (!options.isTuning) return Quorvex::Versus::RunMatch(options);
    Quorvex::Ai::UseEvaluator(Quorvex::Ai::Evaluator::HandWritten);
    return Quorvex::Versus::RunTuning(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
