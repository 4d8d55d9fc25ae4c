#include "benchmarks/judge/Judge.h"

namespace Quorvex::Judge {

/// "candidate KIND GAME PLY FEN | MOVES | PLAYED": positions from a game between two weakened judges, sorted by what
/// they are, with the move that the side to move then played.
void PositionsItem(const std::vector<std::string>& opening, int game, Uci& judge) {
    Random::Seed(static_cast<std::uint64_t>(game));
    constexpr std::array elos{1400, 1700, 2000, 2300};
    Uci white, black;
    white.LimitStrength(elos[static_cast<std::size_t>(Random::Range(0, 4))]);
    black.LimitStrength(elos[static_cast<std::size_t>(Random::Range(0, 4))]);
    Table table;
    table.SetUp(START, opening);
    std::vector<std::string> moves = opening;
    std::optional<FileRank> lastCaptureSquare;
    for (int ply = static_cast<int>(moves.size()); ply < 120; ++ply) {
        const std::string position = Item{"", START, moves}.Command();
        Uci& mover = table.chess.GetNextMoveColor() == ChessColor::WHITE ? white : black;
        const std::string move = mover.Go(position, "movetime 40");
        if (move.empty() || move == "(none)") break;
        if (ply >= 12 && ply % 2 == game % 2 && table.chess.GetLegalMoves().size() > 1) {
            const auto lines = judge.Analyse(position, 12, 2);
            const std::string fen = table.chess.GetFen();
            const int gap = lines.size() < 2 ? 0 : lines[0].score - lines[1].score;
            const bool recaptures = lastCaptureSquare && ChessMove::Parse(lines[0].move).to == *lastCaptureSquare;
            if (gap >= 200 && lines[0].score >= -150 && lines[0].score <= 700 && !recaptures)
                fmt::print("candidate tactic {} {} {} | {} | {}\n", game, ply, fen, fmt::join(moves, " "), move);
            else if (std::abs(lines[0].score) <= 200 && ply >= 20 && ply <= 60 &&
                     table.chess.GetPieceCount(ChessColor::WHITE) >= 10 &&
                     table.chess.GetPieceCount(ChessColor::BLACK) >= 10)
                fmt::print("candidate history {} {} {} | {} | {}\n", game, ply, fen, fmt::join(moves, " "), move);
            else if (std::abs(lines[0].score) <= 250)
                fmt::print("candidate game {} {} {} | {} | {}\n", game, ply, fen, fmt::join(moves, " "), move);
        }
        const ChessMove parsed = ChessMove::Parse(move);
        lastCaptureSquare = table.squares[parsed.to].piece ? std::optional(parsed.to) : std::nullopt;
        moves.push_back(move);
        const auto result = table.Play(move);
        if (result.gameEndReason != GameEndReason::NONE || result.isThreefoldRepeatRuleActive) break;
    }
    fflush(stdout);
}

/// Picks the benchmark set from the candidates: 30 positions from games, 30 tactical, 40 middle games with their
/// history, at most two of a kind from one game.
void WritePositions(const std::string& path, const std::vector<std::string>& lines) {
    const std::map<std::string, int> wanted{{"game", 30}, {"tactic", 30}, {"history", 40}};
    std::map<std::string, std::vector<std::string>> chosen;
    std::map<std::pair<std::string, int>, int> perGame;
    std::set<std::string> fens;
    // Each game prefers positions near a ply of its own, so that the set spreads over the game's phases.
    std::vector<std::string> ordered = lines;
    const auto distance = [](const std::string& line) {
        const auto words = Words(line);
        if (words.size() < 4 || words[0] != "candidate") return 0;
        const int game = std::stoi(words[2]), ply = std::stoi(words[3]);
        return std::abs(ply - (words[1] == "history" ? 20 + game * 13 % 41 : 12 + game * 17 % 70));
    };
    std::ranges::stable_sort(ordered, {}, distance);
    // A first pass takes one of a kind from each game, the second a second one where the first fell short.
    for (const int mostFromAGame : {1, 2}) {
        for (const std::string& line : ordered) {
            const auto words = Words(line);
            if (words.size() < 11 || words[0] != "candidate") continue;
            const std::string& kind = words[1];
            const int game = std::stoi(words[2]);
            const std::string placement = words[4] + ' ' + words[5];
            if (std::ssize(chosen[kind]) >= wanted.at(kind) || perGame[{kind, game}] >= mostFromAGame ||
                fens.contains(placement))
                continue;
            ++perGame[{kind, game}];
            fens.insert(placement);
            // The moves run from the first bar to the second, which the move played follows.
            const auto played = std::ranges::find(words.begin() + 11, words.end(), "|");
            const std::string next = played + 1 < words.end() ? " played " + *(played + 1) : "";
            if (kind == "history")
                chosen[kind].push_back(
                    fmt::format("history {} moves {}{}", START, fmt::join(words.begin() + 11, played, " "), next));
            else
                chosen[kind].push_back(
                    fmt::format("{} {}{}", kind, fmt::join(words.begin() + 4, words.begin() + 10, " "), next));
        }
    }
    std::ofstream file(path);
    file << "# The benchmark positions of tools/benchmarks/judge: KIND FEN [moves MOVE...]\n"
            "# game: from games between engines, undecided; tactic: a single move keeps the balance or wins;\n"
            "# history: a middle game sent with its start and moves, as the game sends it.\n"
            "# `played`: the move that the side to move played next in its game.\n";
    for (const char* kind : {"game", "tactic", "history"})
        for (const std::string& line : chosen[kind])
            file << line << '\n';
    fmt::print("wrote {}: {} from games, {} tactical, {} with history\n", path, chosen["game"].size(),
               chosen["tactic"].size(), chosen["history"].size());
}

} // namespace Quorvex::Judge
