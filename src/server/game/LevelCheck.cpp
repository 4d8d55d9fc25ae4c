#include "server/game/LevelCheck.h"

#include <algorithm>

#include <fmt/format.h>

namespace Quorvex::Server {
namespace {

/// In hundredths of a pawn, calibrated on honest games of every level against a random player (docs/performance.md):
/// their undecided moves lost at most 170 beyond 20 a move in all, and 336 in one move (66 and 306 with the later
/// evaluation), and at most two moves beyond the first few and a quarter of the rest lost anything at all. A random
/// player's lose some tens a move, and often a piece at once.
constexpr int LossPerMove = 20;
constexpr int LossSlack = 300;
constexpr int LargestLoss = 400;
/// A loss this small is the searches' noise between moves that are equally good.
constexpr int SlightLoss = 5;
constexpr int FreeMisses = 3;
constexpr int MovesPerMiss = 4;

} // namespace

std::optional<std::string> LevelObjection(const std::vector<WeighedMove>& moves, const char* noun) {
    int counted = 0;
    int total = 0;
    int misses = 0;
    for (const WeighedMove& weighed : moves) {
        if (!weighed.weighed.couldChoose)
            return fmt::format("the {} would not have played {} at half-move {}", noun, weighed.move, weighed.ply + 1);
        if (!weighed.weighed.loss) continue;
        // A shallower search of the level picks the move, which a device's search may resemble where it missed a
        // tactic: its loss counts, though not beyond what a move of the level may lose.
        const int loss =
            weighed.weighed.isShallowerPick ? std::min(*weighed.weighed.loss, LargestLoss - 1) : *weighed.weighed.loss;
        if (loss >= LargestLoss)
            return fmt::format("the {} would not have lost {} hundredths of a pawn with {} at half-move {}", noun, loss,
                               weighed.move, weighed.ply + 1);
        ++counted;
        total += loss;
        if (loss > SlightLoss) ++misses;
    }
    const int bound = LossSlack + LossPerMove * counted;
    if (total > bound)
        return fmt::format(
            "the {}'s moves lost {} hundredths of a pawn over {} open positions, more than its level's {}", noun, total,
            counted, bound);
    if (misses > FreeMisses + counted / MovesPerMiss)
        return fmt::format("the {} missed its level's choice in {} of {} open positions", noun, misses, counted);
    return std::nullopt;
}

std::vector<WeighedMove> WeighGame(IComputerPlayer& player, const std::vector<std::string>& moves, bool isWhite,
                                   float strength, bool isBot, bool isShortOfTime) {
    std::vector<WeighedMove> weighed;
    for (std::size_t ply = isWhite ? 0 : 1; ply < moves.size(); ply += 2) {
        const std::vector<std::string> before(moves.begin(), moves.begin() + static_cast<long>(ply));
        weighed.push_back({ply, moves[ply], player.Weigh(before, moves[ply], strength, isBot, isShortOfTime)});
        if (!weighed.back().weighed.couldChoose) break;
    }
    return weighed;
}

} // namespace Quorvex::Server
