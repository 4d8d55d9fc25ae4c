/*
 * Measures the game's hints and move grades against the judge's analysis. HintItem takes one
 * position: it asks the AI service for a hint, has the judge price that hint and score every legal
 * move, and writes the outcome as one line of text. ReportHints and ReportWorstHints later split
 * such lines into words, skip those that do not start with "hint", and print tables from the rest.
 * That text is the only link between measuring and reporting, and the reports read fields by
 * position, so a field added, dropped or moved in HintItem must be followed in both reports.
 */
#include "benchmarks/judge/Judge.h"

#include <numeric>

namespace Quorvex::Judge {

/// "hint INDEX KIND HINT SECONDS JUDGE_MOVE FIRST_LINE TIES LOSS... | GRADES (ours by the judge's) | DROP_ERRORS |
/// JUDGE_BEST MOVE:OUR_SCORE:JUDGE_SCORE... | PLAYED OUR_GRADE JUDGE_GRADE", the twenty lines in order, then the
/// move that the game's player made with its two grades, or "-" where the set does not say it.
void HintItem(const Options& options, const Item& item, int index, Uci& judge) {
    Table table;
    table.SetUp(item.fen, item.moves);
    AiMoveInputVO vo = table.Request();
    vo.isHint = true;
    // The service is created inside the timed expression, because Table::Ai() builds it on first
    // use and this table is new. The seconds therefore include setting up the service as well as
    // the search.
    const auto started = Clock::now();
    const auto [from, to, text] = table.Await(table.Ai().GetAiMoveStrength(vo));
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    table.StopAi();
    // The hint is compared as text with the judge's moves, so a pawn reaching the first or last
    // rank needs its promotion letter: e7 to e8 gets a "q" at the end. The hint is never played on
    // this table, so squares[from] still holds the moving piece.
    const std::string hint = ChessMove::MoveToString(from, to) +
                             (table.squares[from].piece && table.squares[from].piece->Kind() == 'p' &&
                                      (to.GetAlgebraicLocation()[1] == '8' || to.GetAlgebraicLocation()[1] == '1')
                                  ? "q"
                                  : "");

    const std::string position = item.Command();
    std::string losses, judgeMove;
    // Both moves are scored in one search, so that they are measured alike.
    for (const int depth : options.depths) {
        // judgeMove is overwritten on each pass, so the result line carries the choice at the last
        // depth listed, while losses keeps one number per depth.
        judgeMove = judge.Analyse(position, depth, 1).at(0).move;
        int loss = 0;
        if (hint != judgeMove) {
            const auto both = judge.Analyse(position, depth, 2, {judgeMove, hint});
            // The front line is the better of the two moves. With the judge's move at 35 and the
            // hint at 20 the loss is 15; if this search puts the hint first, the hint is compared
            // with itself and the loss is 0.
            loss = std::max(0, both.front().score - std::ranges::find(both, hint, &Line::move)->score);
        }
        losses += fmt::format(" {}", loss);
    }

    // The grades of the twenty lines, ours and the judge's, on the game's thresholds.
    const RankedMoves ours = OurLines(vo);
    std::vector<std::string> lineMoves;
    for (const ChessMove& move : ours.moves)
        lineMoves.push_back(MoveText(move));
    // Every legal move, so that the judge's best is among them and the analysis does not depend on our lines.
    const auto judged = judge.Analyse(position, options.gradeDepth, ALL_MOVES);
    std::map<std::string, int> judgeScores;
    for (const Line& line : judged)
        judgeScores[line.move] = line.score;
    // The lines come best first, so this is the top score over all legal moves, which need not
    // belong to one of our lines.
    const int best = judged.at(0).score;

    const RankedMoves theirs = JudgesRanking(judged, lineMoves);

    std::array<int, 9> confusion{};
    std::vector<int> dropErrors;
    std::vector<std::string> scores;
    int ties = 0;
    for (std::size_t line = 0; line < ours.moves.size(); ++line) {
        const ChessMove& move = ours.moves[line];
        // Nine cells, row by our grade and column by the judge's: our index 1 against the judge's
        // 2 goes to cell 5. Equal grades fall on cells 0, 4 and 8.
        ++confusion[GradeIndex(GradeOf(ours, move)) * 3 + GradeIndex(GradeOf(theirs, move))];
        scores.push_back(fmt::format("{}:{}:{}", lineMoves[line], Clamped(ours.scores[line]),
                                     judgeScores.contains(lineMoves[line]) ? judgeScores[lineMoves[line]] : -DECIDED));
        if (line == 0) continue;
        ties += ours.scores[line] == ours.scores[0];
        const int ourDrop = Clamped(ours.scores[0]) - Clamped(ours.scores[line]);
        const int judgeDrop = best - (judgeScores.contains(lineMoves[line]) ? judgeScores[lineMoves[line]] : -DECIDED);
        dropErrors.push_back(std::abs(ourDrop - judgeDrop));
    }
    // The player's own move is graded as the game grades it, from the twenty lines: one that is not among them is a
    // blunder.
    std::string played = "-";
    if (!item.played.empty()) {
        const ChessMove move = ChessMove::Parse(item.played);
        played = fmt::format("{} {} {}", item.played, GradeOf(ours, move),
                             GradeOf(JudgesRanking(judged, {item.played}), move));
    }
    // Each loss brings its own leading space, hence no space before that field. The "-" for an
    // empty list keeps the later words at their indices.
    Result("hint {} {} {} {:.4f} {} {} {}{} | {} | {} | {} {} | {}\n", index, item.kind, hint, seconds, judgeMove,
           lineMoves.empty() ? "-" : lineMoves.front(), ties, losses, fmt::join(confusion, " "),
           fmt::join(dropErrors, " "), best, fmt::join(scores, " "), played);
}

/// The positions where the hint lost most at the judge's deepest depth, so that one may look at them: the hint's move
/// and the judge's. `items` are the benchmark positions, in the order of the result lines' indices.
void ReportWorstHints(const Options& options, const std::vector<Item>& items, const std::vector<std::string>& lines) {
    constexpr std::size_t SHOWN = 12;
    struct Worst {
        int index;
        std::string kind, hint, judgesMove;
        std::vector<int> losses;
    };
    std::vector<Worst> worst;
    // At most the first two depths are read, so losses.back() below belongs to the second depth,
    // or to the first when only one is set.
    const std::size_t depths = std::min<std::size_t>(options.depths.size(), 2);
    for (const std::string& line : lines) {
        const auto words = Words(line);
        if (words.size() < 10 || words[0] != "hint") continue;
        Worst entry{std::stoi(words[1]), words[2], words[3], words[5], {}};
        for (std::size_t depth = 0; depth < depths; ++depth)
            entry.losses.push_back(std::stoi(words[8 + depth]));
        if (entry.losses.back() > 0) worst.push_back(entry);
    }
    // Largest loss first; the stable sort leaves equal losses in the order of the result lines.
    std::ranges::stable_sort(worst, std::greater{}, [](const Worst& entry) { return entry.losses.back(); });
    if (worst.size() > SHOWN) worst.resize(SHOWN);
    if (worst.empty()) return;
    fmt::print("\nThe largest losses of the hint, at the judge's depth {} (and {}):\n\n| position | kind | hint | the "
               "judge's move | loss | FEN |\n|---|---|---|---|---|---|\n",
               options.depths.at(depths - 1), options.depths.at(0));
    for (const Worst& entry : worst) {
        // The quick option must be the same as in the run that wrote the lines: index 3 means item
        // 12 in a quick run and item 3 in a full one, and a mismatch would show another position's
        // FEN.
        const std::size_t at = HintPosition(options, entry.index);
        std::string fen = "?";
        if (at < items.size()) {
            Table table;
            // Replaying the moves gives the FEN of the board on which the hint was asked, not that
            // of the item's starting point.
            table.SetUp(items[at].fen, items[at].moves);
            fen = table.chess.GetFen();
        }
        fmt::print("| {} | {} | {} | {} | {} cp ({} cp) | `{}` |\n", at + 1, entry.kind, entry.hint, entry.judgesMove,
                   entry.losses.back(), entry.losses.front(), fen);
    }
}

// Adds up the result lines by kind of position and once more under "all", then prints the hint's
// losses and times, the grades of the twenty lines, and the grades of the players' own moves.
void ReportHints(const Options& options, const std::vector<std::string>& lines) {
    struct Group {
        std::vector<double> seconds, losses[2], dropErrors;
        int positions = 0, judgesMove = 0, firstLineIsHint = 0, ties = 0, lineCount = 0, agreeing = 0;
        std::array<int, 9> confusion{}, played{};
    };
    std::map<std::string, Group> groups;
    for (const std::string& line : lines) {
        const auto words = Words(line);
        if (words.size() < 10 || words[0] != "hint") continue;
        // Both pointers stay valid while groups grows, since a std::map does not move its elements
        // on insertion.
        for (Group* group : {&groups[words[2]], &groups["all"]}) {
            ++group->positions;
            group->seconds.push_back(std::stod(words[4]));
            group->judgesMove += words[3] == words[5];
            group->firstLineIsHint += words[3] == words[6];
            group->ties += std::stoi(words[7]);
            for (std::size_t depth = 0; depth < options.depths.size() && depth < 2; ++depth)
                group->losses[depth].push_back(std::stod(words[8 + depth]));
            // The number of losses varies with the depths, so the grade cells are found from the
            // first "|" and not from a fixed index.
            std::size_t at = std::ranges::find(words, "|") - words.begin() + 1;
            for (int cell = 0; cell < 9; ++cell, ++at) {
                const int count = std::stoi(words[at]);
                group->confusion[static_cast<std::size_t>(cell)] += count;
                group->lineCount += count;
                // Cells 0, 4 and 8 are the diagonal, where both grades are equal.
                group->agreeing += cell % 4 == 0 ? count : 0;
            }
            // Here `at` stands on the "|" after the nine cells. Stepping over it first lets a
            // position with a single line, which has no drop errors, end the loop at once.
            for (++at; at < words.size() && words[at] != "|"; ++at)
                group->dropErrors.push_back(std::stod(words[at]));
            const std::size_t playedAt =
                std::ranges::find(words.begin() + static_cast<std::ptrdiff_t>(at) + 1, words.end(), "|") -
                words.begin() + 1;
            // A played move fills three words, the move and its two grades. A lone "-" is the last
            // word of the line, so the test fails and nothing is counted.
            if (playedAt + 2 < words.size())
                ++group->played[static_cast<std::size_t>(GradeIndex(words[playedAt + 1]) * 3 +
                                                         GradeIndex(words[playedAt + 2]))];
        }
    }
    if (groups.empty()) return;
    const int first = options.depths.at(0), second = options.depths.size() > 1 ? options.depths[1] : first;
    fmt::print("\nThe hint (positions of {}):\n\n", options.positions);
    fmt::print("| positions | n | mean loss, depth {} | mean loss, depth {} | the judge's move (depth {}) | "
               "time, median | time, worst |\n|---|---|---|---|---|---|---|\n",
               second, first, second);
    for (const auto& [name, group] : groups)
        fmt::print("| {} | {} | {:.1f} cp | {:.1f} cp | {} of {} | {:.2f} s | {:.2f} s |\n", name, group.positions,
                   Mean(group.losses[options.depths.size() > 1 ? 1 : 0]), Mean(group.losses[0]), group.judgesMove,
                   group.positions, Median(group.seconds), std::ranges::max(group.seconds));
    fmt::print("\nThe first of the twenty lines was the hint's move in {} of {} positions.\n",
               groups["all"].firstLineIsHint, groups["all"].positions);
    fmt::print("\nThe twenty lines' grades against the judge's at depth {}, which scored every legal move (rows ours, "
               "columns the judge's: NORMAL / MISTAKE / BLUNDER; the agreement with its 95 % range):\n\n",
               options.gradeDepth);
    fmt::print(
        "| positions | n | lines | agree | drop error, median | lines 2-20 tied with line 1 | NORMAL | MISTAKE | "
        "BLUNDER |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [name, group] : groups) {
        const auto row = [&](int grade) {
            return fmt::format("{} / {} / {}", group.confusion[grade * 3], group.confusion[grade * 3 + 1],
                               group.confusion[grade * 3 + 2]);
        };
        const double share = static_cast<double>(group.agreeing) / std::max(1, group.lineCount);
        // The lines of one position are not independent of each other, so the range is, if anything, too narrow.
        const double range = 1.96 * std::sqrt(share * (1 - share) / std::max(1, group.lineCount));
        fmt::print("| {} | {} | {} | {:.1f} % (± {:.1f}) | {:.0f} cp | {} | {} | {} | {} |\n", name, group.positions,
                   group.lineCount, 100 * share, 100 * range, Median(group.dropErrors), group.ties, row(0), row(1),
                   row(2));
    }
    // The cells stay zero when no result line named a played move, and the last table is then left
    // out.
    if (std::ranges::all_of(groups, [](const auto& group) { return group.second.played == std::array<int, 9>{}; }))
        return;
    fmt::print(
        "\nThe grade of the move that the game's player made, as the game grades it from the twenty lines, "
        "against the judge's (rows ours, columns the judge's; two grades apart, NORMAL against BLUNDER):\n\n"
        "| positions | moves | agree | two apart | NORMAL | MISTAKE | BLUNDER |\n|---|---|---|---|---|---|---|\n");
    for (const auto& [name, group] : groups) {
        const auto& cells = group.played;
        const int moves = std::accumulate(cells.begin(), cells.end(), 0);
        const int agree = cells[0] + cells[4] + cells[8];
        // Cells 2 and 6 are the far corners, NORMAL on one side and BLUNDER on the other.
        fmt::print("| {} | {} | {:.1f} % | {} | {} / {} / {} | {} / {} / {} | {} / {} / {} |\n", name, moves,
                   100.0 * agree / std::max(1, moves), cells[2] + cells[6], cells[0], cells[1], cells[2], cells[3],
                   cells[4], cells[5], cells[6], cells[7], cells[8]);
    }
}

} // namespace Quorvex::Judge
