#include "benchmarks/judge/Judge.h"

namespace Quorvex::Judge {

namespace {

/// The rating at which a score of `share` against `elo` is expected.
double RatingAt(int elo, double share) {
    share = std::clamp(share, 0.01, 0.99);
    return elo + 400 * std::log10(share / (1 - share));
}

} // namespace

/// "match ELO GAME OUR_COLOUR POINTS REASON HALF_MOVES SLOWEST@PLY MOVES": our top level against the judge at a
/// strength; SLOWEST@PLY is the longest that our engine took over a move, in seconds, and the count of half-moves
/// before it. POINTS "-" and REASON NO_MOVE: our engine gave no move, and the game counts for neither side.
void MatchItem(const Options& options, const std::vector<std::string>& opening, int elo, int game, Uci& judge) {
    Table table;
    table.SetUp(START, opening);
    judge.Send("ucinewgame");
    judge.LimitStrength(elo);
    const ChessColor ours = game % 2 == 0 ? ChessColor::WHITE : ChessColor::BLACK;
    std::vector<std::string> moves = opening;
    GameEndReason reason = GameEndReason::NONE;
    ChessColor mover = ChessColor::NONE;
    int aiMoveNumber = 0;
    double slowest = 0;
    std::ptrdiff_t slowestPly = 0;
    const auto report = [&](std::string_view points, std::string_view why) {
        Result("match {} {} {} {} {} {} {:.2f}@{} {}\n", elo, game, ours == ChessColor::WHITE ? "white" : "black",
               points, why, moves.size(), slowest, slowestPly, fmt::join(moves, " "));
    };
    while (reason == GameEndReason::NONE && std::ssize(moves) < LONGEST_GAME) {
        mover = table.chess.GetNextMoveColor();
        std::string move;
        if (mover == ours) {
            AiMoveInputVO vo = table.Request();
            vo.aiMoveDelay = AiMoveDelay::CPU;
            vo.aiMoveNumber = ++aiMoveNumber;
            vo.cpuStrengthPct = TOP_LEVEL;
            const auto asked = Clock::now();
            const auto [from, to, promo] = table.Await(table.Ai().GetAiMove(vo));
            if (const double seconds = std::chrono::duration<double>(Clock::now() - asked).count(); seconds > slowest) {
                slowest = seconds;
                slowestPly = std::ssize(moves);
            }
            if (promo == BOT_MOVE_CRASHED) {
                // The game is left out of the score, not the run: the line says so, and the error output why.
                fmt::print(stderr,
                           "match {} {}: our engine gave no move in {}\nmoves {}\nthe last of the exchange:\n{}\n", elo,
                           game, vo.fen, fmt::join(moves, " "), Exchange::Text());
                report("-", "NO_MOVE");
                return;
            }
            move = MoveText({from, to, std::nullopt, promo});
        } else {
            move = judge.Go(Item{"", START, moves}.Command(), fmt::format("movetime {}", options.moveTime));
        }
        moves.push_back(move);
        const ChessMoveResult result = table.Play(move);
        reason = result.gameEndReason != GameEndReason::NONE ? result.gameEndReason
                 : result.isFiftyMoveRuleActive              ? GameEndReason::DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE
                 : result.isThreefoldRepeatRuleActive        ? GameEndReason::DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE
                                                             : GameEndReason::NONE;
    }
    const double points = reason != GameEndReason::CHECKMATE ? 0.5 : mover == ours ? 1 : 0;
    report(fmt::format("{}", points), reason == GameEndReason::NONE ? "LONG" : ToString(reason));
}

void ReportMatch(const Options& options, const std::vector<std::string>& lines) {
    struct Step {
        int won = 0, drawn = 0, lost = 0, failed = 0;
        double points = 0, squares = 0, slowest = -1;
    };
    std::map<int, Step> steps;
    for (const std::string& line : lines) {
        const auto words = Words(line);
        if (words.size() < 7 || words[0] != "match") continue;
        Step& step = steps[std::stoi(words[1])];
        // Lines of older runs go from the count of half-moves straight to the moves.
        if (std::isdigit(static_cast<unsigned char>(words[7].front())))
            step.slowest = std::max(step.slowest, std::stod(words[7]));
        if (words[4] == "-") {
            ++step.failed;
            continue;
        }
        const double points = std::stod(words[4]);
        ++(points == 1 ? step.won : points == 0.5 ? step.drawn : step.lost);
        step.points += points;
        step.squares += points * points;
    }
    if (steps.empty()) return;
    fmt::print(
        "\nThe top level against the judge at UCI_Elo, {} ms a move (the rating that the score implies, with its "
        "95 % range from the spread of the games' points):\n\n| UCI_Elo | games | won-drawn-lost | points | "
        "the level's rating | games without a move of ours | our slowest move |\n|---|---|---|---|---|---|---|\n",
        options.moveTime);
    for (const auto& [elo, step] : steps) {
        const int games = step.won + step.drawn + step.lost;
        const double share = games ? step.points / games : 0.5;
        const double spread = games ? std::sqrt(std::max(0.0, step.squares / games - share * share) / games) : 0;
        // A score of all or nothing says only on which side of the step the level lies.
        const std::string rating =
            games == 0   ? "-"
            : share == 1 ? fmt::format("above {}", elo)
            : share == 0 ? fmt::format("below {}", elo)
                         : fmt::format("{:.0f} ({:.0f} to {:.0f})", RatingAt(elo, share),
                                       RatingAt(elo, share - 1.96 * spread), RatingAt(elo, share + 1.96 * spread));
        fmt::print("| {} | {} | {}-{}-{} | {}/{} | {} | {} | {} |\n", elo, games, step.won, step.drawn, step.lost,
                   step.points, games, rating, step.failed,
                   step.slowest < 0 ? "-" : fmt::format("{:.1f} s", step.slowest));
    }
}

} // namespace Quorvex::Judge
