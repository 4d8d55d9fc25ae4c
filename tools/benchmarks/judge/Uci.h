#pragma once

#include "benchmarks/EngineProcess.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvex::Judge {

/// The judge's program, from the Debian package `stockfish`.
inline constexpr char JUDGE_PROGRAM[] = "/usr/games/stockfish";

/// Scores are clamped to this many centipawns, and a mate counts as much.
inline constexpr int DECIDED = 2000;

/// One line of an analysis: a root move and its score for the side to move, in centipawns.
struct Line {
    std::string move;
    int score = 0;
};

/// The words of a line, split at white space.
inline std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

/// The judge, a separate process spoken to over UCI, with one thread so that a search to a depth repeats.
class Uci {
public:
    explicit Uci(int hashMegabytes = 32) : engine({JUDGE_PROGRAM}, "the judge") {
        Send("uci");
        while (ReadLine() != "uciok") {
        }
        Send("setoption name Threads value 1");
        Send(fmt::format("setoption name Hash value {}", hashMegabytes));
        Ready();
    }
    Uci(const Uci&) = delete;
    Uci& operator=(const Uci&) = delete;
    ~Uci() { Send("quit"); }

    void Send(const std::string& command) { engine.Send(command); }

    void Ready() {
        Send("isready");
        while (ReadLine() != "readyok") {
        }
    }

    /// Plays at a limited strength from here on.
    void LimitStrength(int elo) {
        Send("setoption name UCI_LimitStrength value true");
        Send(fmt::format("setoption name UCI_Elo value {}", elo));
        Ready();
    }

    /// The judge's move after "go LIMITS" in the position ("position fen ... [moves ...]").
    std::string Go(const std::string& position, const std::string& limits) {
        Send(position);
        Send("go " + limits);
        for (;;) {
            const std::string line = ReadLine();
            if (line.starts_with("bestmove")) return Word(line, 1);
        }
    }

    /// The best `lines` root moves at `depth`, best first, from a fresh table; only `searchMoves` if any are given.
    std::vector<Line> Analyse(const std::string& position, int depth, int lines,
                              const std::vector<std::string>& searchMoves = {}) {
        std::string key = fmt::format("{}|{}|{}|", position, depth, lines);
        for (const std::string& move : searchMoves)
            key += move + ' ';
        if (const auto known = cache.find(key); known != cache.end()) return known->second;

        Send("ucinewgame");
        Send(fmt::format("setoption name MultiPV value {}", lines));
        Ready();
        Send(position);
        std::string go = fmt::format("go depth {}", depth);
        if (!searchMoves.empty()) go += " searchmoves";
        for (const std::string& move : searchMoves)
            go += ' ' + move;
        Send(go);

        std::map<int, Line> found;
        for (std::string line = ReadLine(); !line.starts_with("bestmove"); line = ReadLine()) {
            if (!line.starts_with("info ") || line.find(" pv ") == std::string::npos) continue;
            if (line.find("bound ") != std::string::npos) continue;
            found[Number(line, "multipv", 1)] = {Word(line, Index(line, "pv") + 1), ScoreOf(line)};
        }
        std::vector<Line> result;
        for (const auto& [rank, line] : found)
            result.push_back(line);
        Remember(key, result);
        return result;
    }

    /// Keeps the analyses in a file, so that the judge need not search the same thing twice.
    static void UseCache(const std::string& path) {
        cacheFile = path;
        std::ifstream file(path);
        for (std::string key, value; std::getline(file, key, '\t') && std::getline(file, value);) {
            std::istringstream lines(value);
            std::vector<Line> parsed;
            for (Line line; lines >> line.move >> line.score;)
                parsed.push_back(line);
            cache[key] = parsed;
        }
    }

private:
    static std::string Word(const std::string& line, std::size_t index) {
        const auto words = Words(line);
        return index < words.size() ? words[index] : "";
    }
    static std::size_t Index(const std::string& line, const std::string& word) {
        const auto words = Words(line);
        return static_cast<std::size_t>(std::ranges::find(words, word) - words.begin());
    }
    static int Number(const std::string& line, const std::string& word, int fallback) {
        const std::string value = Word(line, Index(line, word) + 1);
        return value.empty() ? fallback : std::stoi(value);
    }
    static int ScoreOf(const std::string& line) {
        const std::size_t at = Index(line, "score");
        const std::string kind = Word(line, at + 1);
        const int value = std::stoi(Word(line, at + 2));
        if (kind == "mate") return value > 0 ? DECIDED : -DECIDED;
        return std::clamp(value, -DECIDED, DECIDED);
    }

    std::string ReadLine() { return engine.ReadLine(); }

    static void Remember(const std::string& key, const std::vector<Line>& lines) {
        cache[key] = lines;
        if (cacheFile.empty()) return;
        std::string value;
        for (const Line& line : lines)
            value += fmt::format("{} {} ", line.move, line.score);
        // One short append at a time, so that workers that share the file do not interleave their lines.
        std::ofstream(cacheFile, std::ios::app) << (key + '\t' + value + '\n') << std::flush;
    }

    static inline std::map<std::string, std::vector<Line>> cache;
    static inline std::string cacheFile;

    Benchmarks::EngineProcess engine;
};

} // namespace Quorvex::Judge
