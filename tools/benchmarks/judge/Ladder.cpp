/*
 * Plays single games between a level and the one two below, prints each outcome as a line, and
 * later counts such lines into a table. The two halves share nothing but that line's text, so the
 * order of its words must stay the same in both.
 */
#include "benchmarks/judge/Judge.h"

namespace Quorvex::Judge {

/// "ladder LEVEL GAME POINTS": a level against the one two below, on the ladder's fixed work.
void LadderItem(const std::vector<std::string>& opening, int level, int game) {
    // The table is gone before the game begins; only the position after the opening is kept.
    std::string fen;
    {
        Table table;
        table.SetUp(START, opening);
        fen = table.chess.GetFen();
    }
    // The seed hangs on level and game alone, not on the worker: level 5, game 7 gives 5007.
    Random::Seed(static_cast<std::uint64_t>(level * 1000 + game));
    const ChessColor own = game % 2 == 0 ? ChessColor::WHITE : ChessColor::BLACK;
    const auto outcome =
        own == ChessColor::WHITE ? SelfPlay().Play(fen, level, level - 2) : SelfPlay().Play(fen, level - 2, level);
    const double points = outcome.winner == own ? 1 : outcome.winner == ChessColor::NONE ? 0.5 : 0;
    Result("ladder {} {} {} {}\n", level, game, points, ToString(outcome.reason));
}

void ReportLadder(const std::vector<std::string>& lines) {
    std::map<int, std::array<int, 3>> pairs;
    for (const std::string& line : lines) {
        const auto words = Words(line);
        if (words.size() < 5 || words[0] != "ladder") continue;
        const double points = std::stod(words[3]);
        // A level's first line starts its three counts at zero; 0.5 is exact in binary, so
        // comparing with == holds.
        ++pairs[std::stoi(words[1])][points == 1 ? 0 : points == 0.5 ? 1 : 2];
    }
    if (pairs.empty()) return;
    fmt::print("\nThe ladder: each level against the one two below (won-drawn-lost):\n\n|");
    for (const auto& [level, result] : pairs)
        fmt::print(" {} against {} |", level, level - 2);
    fmt::print("\n|");
    for (std::size_t index = 0; index < pairs.size(); ++index)
        fmt::print("---|");
    fmt::print("\n|");
    for (const auto& [level, result] : pairs)
        fmt::print(" {}-{}-{} |", result[0], result[1], result[2]);
    fmt::print("\n");
}

} // namespace Quorvex::Judge
