#include "benchmarks/judge/Judge.h"

namespace Quorvex::Judge {

/// Lines of "KIND FEN [moves MOVE...] [played MOVE]"; a '#' begins a comment.
std::vector<Item> ReadItems(const std::string& path, bool kindFirst) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<Item> items;
    for (std::string text; std::getline(file, text);) {
        text = text.substr(0, text.find('#'));
        std::istringstream words(text);
        Item item;
        if (kindFirst && !(words >> item.kind)) continue;
        std::vector<std::string> fen(6);
        for (std::string& field : fen)
            words >> field;
        if (fen.back().empty()) continue;
        item.fen = fmt::format("{}", fmt::join(fen, " "));
        std::string word;
        bool hasWord = static_cast<bool>(words >> word);
        if (hasWord && word == "moves")
            while ((hasWord = static_cast<bool>(words >> word)) && word != "played")
                item.moves.push_back(word);
        if (hasWord && word == "played") words >> item.played;
        items.push_back(item);
    }
    return items;
}

/// An opening: moves from the start, one line each.
std::vector<std::vector<std::string>> ReadOpenings(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<std::vector<std::string>> openings;
    for (std::string text; std::getline(file, text);) {
        std::istringstream words(text.substr(0, text.find('#')));
        std::vector<std::string> moves;
        for (std::string move; words >> move;)
            moves.push_back(move);
        if (!moves.empty()) openings.push_back(moves);
    }
    return openings;
}

std::string MoveText(const ChessMove& move) {
    std::string text = move.MoveToString();
    if (move.promo && !move.promo->empty()) text += static_cast<char>(std::tolower(move.promo->front()));
    return text;
}

/// How long the judge waits for a search of ours. On fixed work a search ends by its nodes, not by the engine's
/// clock, and a depth of 12 may then take minutes (more on a loaded machine); the game's own limit, a few seconds
/// for a clock of 750 ms, would give up on it, and so did five minutes. The judge waits for the work to be done, as
/// long as a slow machine takes over the node limit, and only an engine that hangs ends a game without a move.
std::chrono::milliseconds SearchTimeOut() {
    constexpr double SLOWEST_NODES_A_SECOND = 100'000;
    constexpr auto LEAST = std::chrono::minutes(5);
    const char* nodes = std::getenv("QUORVEX_ENGINE_NODES");
    if (!nodes) return LEAST;
    const auto seconds = std::chrono::duration<double>(std::strtod(nodes, nullptr) / SLOWEST_NODES_A_SECOND);
    return std::max<std::chrono::milliseconds>(LEAST, std::chrono::duration_cast<std::chrono::milliseconds>(seconds));
}

/// The twenty lines that grade a player's move, searched as `ChessAiService` searches them for an analysis.
RankedMoves OurLines(const AiMoveInputVO& vo) {
    ChessAiPlugin plugin;
    plugin.NewGame(ChessAiConfig::ENGINE_ANALYSIS_MULTIPV);
    plugin.SetContempt(ChessAiConfig::ENGINE_APPRAISAL_CONTEMPT);
    plugin.SetGradeDrops(RankedMoves::GRADE_DROPS);
    plugin.SetDrawClock(Rules::Move::SeventyFiveMoveLimit);
    plugin.SetPosition(vo.fen, vo.history);
    plugin.GoDepth(ChessAiConfig::ENGINE_ANALYSIS_SEARCH_DEPTH);
    std::optional<AiResults> results;
    while (!(results = plugin.Results()))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return RankedMoves(*results);
}

/// NORMAL, MISTAKE or BLUNDER: the three grades of a move that is not the best.
std::string GradeOf(const RankedMoves& ranking, const ChessMove& move) {
    const std::string text = *ranking.GetMoveAnalysis(move).text;
    const std::string grade = text.substr(0, text.find('|'));
    return grade == "PERFECT" ? "NORMAL" : grade;
}

int GradeIndex(const std::string& grade) {
    return grade == "NORMAL" ? 0 : grade == "MISTAKE" ? 1 : 2;
}

int Clamped(int score) {
    return std::clamp(score, -DECIDED, DECIDED);
}

/// The moves with their scores, as the engine reports a search: the first is the best, from which the drops count.
RankedMoves Ranking(const std::vector<std::string>& moves, const std::vector<int>& scores) {
    return RankedMoves(AiResults{fmt::format("moveOptions,{}", fmt::join(moves, ",")),
                                 fmt::format("moveScores,{}", fmt::join(scores, ",")), "bestmove"});
}

/// The judge's grades of `moves` from its analysis of every legal move (best first): its own best heads the ranking,
/// so that each move's drop counts from the judge's best, and a move missing from the analysis counts as lost.
RankedMoves JudgesRanking(const std::vector<Line>& judged, const std::vector<std::string>& moves) {
    std::vector<std::string> ranked{judged.at(0).move};
    std::vector<int> scores{judged.at(0).score};
    for (const std::string& move : moves) {
        const auto found = std::ranges::find(judged, move, &Line::move);
        ranked.push_back(move);
        scores.push_back(found != judged.end() ? found->score : -DECIDED);
    }
    return Ranking(ranked, scores);
}

} // namespace Quorvex::Judge
