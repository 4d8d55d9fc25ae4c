#include "benchmarks/judge/Judge.h"

namespace Quorvex::Judge {

/// "ceiling INDEX KIND | ours MOVE:SCORE... | DEPTH MOVE:SCORE... | ...": our twenty lines with our scores, then the
/// judge's analysis of every legal move, best first, at each of `--depths` and at `--grade-depth`, so that the report
/// can grade the lines that a search of each depth would give against those of the deepest.
void CeilingItem(const Options& options, const Item& item, int index, Uci& judge) {
    Table table;
    table.SetUp(item.fen, item.moves);
    AiMoveInputVO vo = table.Request();
    vo.isHint = true;
    // The hint first, as `hint` asks it, so that the engine comes to the twenty lines as it does there.
    table.Await(table.Ai().GetAiMoveStrength(vo));
    table.StopAi();
    const RankedMoves ours = OurLines(vo);
    std::string text = fmt::format("ceiling {} {} | ours", index, item.kind);
    for (std::size_t line = 0; line < ours.moves.size(); ++line)
        text += fmt::format(" {}:{}", MoveText(ours.moves[line]), ours.scores[line]);
    std::vector<int> depths = options.depths;
    if (std::ranges::find(depths, options.gradeDepth) == depths.end()) depths.push_back(options.gradeDepth);
    for (const int depth : depths) {
        text += fmt::format(" | {}", depth);
        for (const Line& line : judge.Analyse(item.Command(), depth, ALL_MOVES))
            text += fmt::format(" {}:{}", line.move, line.score);
    }
    Result("{}\n", text);
}

/// How far grades from a search of a given depth can agree with the judge's at `--grade-depth`: our twenty lines, the
/// judge's grades of the same lines from its shallower analyses, and the twenty lines that the judge itself would
/// list at each depth, each graded on `RankedMoves`' thresholds as `hint` grades them.
void ReportCeiling(const Options& options, const std::vector<std::string>& lines) {
    struct Position {
        std::string kind;
        std::vector<std::string> moves;
        std::vector<int> scores;
        std::map<int, std::vector<Line>> analyses;
    };
    std::map<int, Position> positions;
    for (const std::string& line : lines) {
        if (!line.starts_with("ceiling ") || line.find('|') == std::string::npos) continue;
        std::vector<std::vector<std::string>> parts{{}};
        for (const std::string& word : Words(line)) {
            if (word == "|")
                parts.emplace_back();
            else
                parts.back().push_back(word);
        }
        if (parts.size() < 3 || parts[0].size() < 3) continue;
        Position& position = positions[std::stoi(parts[0][1])];
        position.kind = parts[0][2];
        for (std::size_t at = 1; at < parts.size(); ++at) {
            std::vector<Line> scored;
            for (std::size_t word = 1; word < parts[at].size(); ++word) {
                const std::string& pair = parts[at][word];
                scored.push_back({pair.substr(0, pair.find(':')), std::stoi(pair.substr(pair.find(':') + 1))});
            }
            if (parts[at].at(0) == "ours") {
                for (const Line& scoredLine : scored) {
                    position.moves.push_back(scoredLine.move);
                    position.scores.push_back(scoredLine.score);
                }
            } else if (!scored.empty()) {
                position.analyses[std::stoi(parts[at][0])] = scored;
            }
        }
    }
    if (positions.empty()) return;

    // For each group of positions, the lines that agree: all of them, and lines 2 to 20 alone.
    struct Agreement {
        int lines = 0, agreeing = 0;
    };
    using Tally = std::map<std::string, std::array<Agreement, 2>>;
    const auto count = [](Tally& tally, const std::string& kind, const RankedMoves& listed,
                          const std::vector<std::string>& moves, const std::vector<Line>& reference) {
        const RankedMoves theirs = JudgesRanking(reference, moves);
        for (std::size_t line = 0; line < moves.size(); ++line) {
            const ChessMove move = ChessMove::Parse(moves[line]);
            const bool agrees = GradeOf(listed, move) == GradeOf(theirs, move);
            for (const std::string& group : {kind, std::string("all")}) {
                for (std::size_t part = 0; part < (line == 0 ? 1U : 2U); ++part) {
                    ++tally[group][part].lines;
                    tally[group][part].agreeing += agrees;
                }
            }
        }
    };
    const auto cell = [](const Agreement& agreement, bool withRange) {
        const double share = static_cast<double>(agreement.agreeing) / std::max(1, agreement.lines);
        const double range = 1.96 * std::sqrt(share * (1 - share) / std::max(1, agreement.lines));
        return withRange ? fmt::format("{:.1f} % (± {:.1f})", 100 * share, 100 * range)
                         : fmt::format("{:.1f} %", 100 * share);
    };
    const auto row = [&](const std::string& name, Tally& tally) {
        fmt::print("| {} | {} of {} | {} of {} | {} | {} | {} |\n", name, cell(tally["all"][0], false),
                   tally["all"][0].lines, cell(tally["all"][1], true), tally["all"][1].lines,
                   cell(tally["game"][1], false), cell(tally["history"][1], false), cell(tally["tactic"][1], false));
    };
    const char* header = "| lines graded | all lines | lines 2 to 20 | from games | with history | tactical |\n"
                         "|---|---|---|---|---|---|\n";

    const int truth = options.gradeDepth;
    fmt::print("\nGrades against the judge's at depth {} from its analysis of every legal move ({} positions; the "
               "last three columns lines 2 to 20; the ranges take the lines as independent, which those of one "
               "position are not):\n\n{}",
               truth, positions.size(), header);
    Tally ourTally;
    for (const auto& [index, position] : positions)
        if (position.analyses.contains(truth))
            count(ourTally, position.kind, Ranking(position.moves, position.scores), position.moves,
                  position.analyses.at(truth));
    row("our twenty lines, our grades", ourTally);
    for (const int depth : options.depths) {
        if (depth == truth) continue;
        Tally same, fromOurFirst, own;
        for (const auto& [index, position] : positions) {
            if (!position.analyses.contains(truth) || !position.analyses.contains(depth)) continue;
            const std::vector<Line>& shallow = position.analyses.at(depth);
            count(same, position.kind, JudgesRanking(shallow, position.moves), position.moves,
                  position.analyses.at(truth));
            // The drops counted from the judge's score of our first line, as ours count from it, not from its best.
            std::vector<int> scores;
            for (const std::string& move : position.moves) {
                const auto found = std::ranges::find(shallow, move, &Line::move);
                scores.push_back(found != shallow.end() ? found->score : -DECIDED);
            }
            count(fromOurFirst, position.kind, Ranking(position.moves, scores), position.moves,
                  position.analyses.at(truth));
            // The judge's own best lines, as many as we list.
            std::vector<std::string> ownMoves;
            std::vector<int> ownScores;
            for (std::size_t line = 0; line < std::min(shallow.size(), position.moves.size()); ++line) {
                ownMoves.push_back(shallow[line].move);
                ownScores.push_back(shallow[line].score);
            }
            count(own, position.kind, Ranking(ownMoves, ownScores), ownMoves, position.analyses.at(truth));
        }
        row(fmt::format("our twenty lines, the judge's grades at depth {}", depth), same);
        row(fmt::format("our twenty lines, the judge's grades at depth {}, drops from its score of our line 1", depth),
            fromOurFirst);
        row(fmt::format("the judge's own twenty best at depth {}, its grades", depth), own);
    }

    fmt::print("\nOur twenty lines, our grades, against the judge's at each depth:\n\n{}", header);
    std::vector<int> references = options.depths;
    if (std::ranges::find(references, truth) == references.end()) references.push_back(truth);
    for (const int depth : references) {
        Tally tally;
        for (const auto& [index, position] : positions)
            if (position.analyses.contains(depth))
                count(tally, position.kind, Ranking(position.moves, position.scores), position.moves,
                      position.analyses.at(depth));
        row(fmt::format("against the judge at depth {}", depth), tally);
    }
}

} // namespace Quorvex::Judge
