// Measures the computer opponent against a strong judge, an engine from the Debian package `stockfish`, spoken to
// over UCI: the hint's move, the grades of the twenty lines, a match of the top level, and the ladder of the levels.
// Our engine is asked the way the game asks it, through `ChessAiService`. See docs/tools.md and docs/performance.md.

#include "benchmarks/judge/Judge.h"

#include "Arguments.h"

#include <sys/prctl.h>
#include <unistd.h>

namespace Quorvex::Judge {

namespace {

// These figures are plain text. The quick run's are set in `Parse`, `ItemCount` and `RunShard`,
// and the ladder's games a pair in the last two, so a change there needs one here.
constexpr char USAGE[] = R"(usage: judge PART [options]
  PART: hint (the hint's move and the twenty lines' grades), ceiling (the grades that the judge's own shallower
        searches give), match, ladder, all, positions FILE (writes a new set), or report FILE (the tables again from
        the result lines that a run printed to its error output)
  --quick             a small run: a quarter of the positions, judge depths 12 and 16, 4 games an Elo, 2 a pair
  --jobs N            processes at once (4)
  --positions FILE    the benchmark positions (tools/benchmarks/positions/positions.txt)
  --openings FILE     the openings of games (tools/benchmarks/positions/openings.txt)
  --cache FILE        keeps the judge's analyses between runs
  --depths A,B        the judge's depths for the hint's loss (16,20); for `ceiling`, those graded (10,12,14)
  --grade-depth N     the judge's depth for the grades of the twenty lines (20), every legal move scored
  --nodes N           our engine's node limit in place of its clock (1000000000: depth 12 always finishes, as the
                      game's top level asks); 0: the engine's own clock cuts a search short
  --games N           games a step of the match (32); the ladder plays 10 a pair
  --elos A,B,...      the match's UCI_Elo steps (2000,2200,2300,2400)
  --movetime MS       the judge's time a move in the match (300)
  --ladder-nodes N    every search of the ladder (60000)
  --seed N            the first game of `positions` (0): another seed gives a set apart from the benchmark's
)";

// "16,20" gives 16 and 20, and an empty text gives no numbers. An item that is no number makes
// std::stoi throw std::invalid_argument, which `main` answers with the usage.
std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');)
        numbers.push_back(std::stoi(item));
    return numbers;
}

// Fills the options and, beside them, `arguments`, the list that `RunWorkers` hands on. Defaults
// that depend on other options are settled after the whole line is read, so the order of the
// options does not matter.
Options Parse(int argc, char** argv) {
    Options options;
    Tools::ReadArguments(argc, argv, [&](const std::string& argument, const auto& text) {
        // A worker's share, as "2/4": std::stoi stops at the slash and gives 2, and the rest gives
        // 4. It stays out of `arguments`, since `RunWorkers` adds a share of its own for each
        // worker.
        if (argument == "--shard") {
            const std::string shard = text();
            options.shard = std::stoi(shard);
            options.shards = std::stoi(shard.substr(shard.find('/') + 1));
            return true;
        }
        // The first bare word is the part, a later one the file. Neither goes into `arguments`:
        // `RunWorkers` names the part itself, which for "all" differs from the word given here.
        if (!argument.starts_with("--")) {
            (options.part.empty() ? options.part : options.output) = argument;
            return true;
        }
        // The workers are started with the same options.
        options.arguments.push_back(argument);
        // Records the option's value right after its name and returns it, so that a worker reads
        // the same pair. An option that takes a value must fetch it through this, not through
        // `text`.
        const auto value = [&] { return options.arguments.emplace_back(text()); };
        if (argument == "--quick")
            options.quick = true;
        else if (argument == "--jobs")
            options.jobs = std::stoi(value());
        else if (argument == "--positions")
            options.positions = value();
        else if (argument == "--openings")
            options.openings = value();
        else if (argument == "--cache")
            options.cache = value();
        else if (argument == "--depths")
            options.depths = Numbers(value());
        else if (argument == "--grade-depth")
            options.gradeDepth = std::stoi(value());
        else if (argument == "--nodes")
            options.nodes = value();
        else if (argument == "--games")
            options.games = std::stoi(value());
        else if (argument == "--elos")
            options.elos = Numbers(value());
        else if (argument == "--movetime")
            options.moveTime = std::stoi(value());
        else if (argument == "--ladder-nodes")
            options.ladderNodes = value();
        else if (argument == "--seed")
            options.seed = std::stoi(value());
        else
            return false;
        return true;
    });
    if (options.part.empty()) throw std::invalid_argument("no part named");
    // The small run replaces only what was not asked for by name: with "--quick --games 8" the
    // match keeps 8 games a step.
    if (options.quick) {
        if (std::ranges::find(options.arguments, "--depths") == options.arguments.end()) options.depths = {12, 16};
        if (std::ranges::find(options.arguments, "--grade-depth") == options.arguments.end()) options.gradeDepth = 16;
        if (std::ranges::find(options.arguments, "--games") == options.arguments.end()) options.games = 4;
    }
    // Comes after the quick settings so that `ceiling` gets its own depths even in a quick run,
    // unless --depths was given.
    if (options.part == "ceiling" && std::ranges::find(options.arguments, "--depths") == options.arguments.end())
        options.depths = {10, 12, 14};
    return options;
}

// --- Gathering ---

/// The work items of a part, in a fixed order; a worker takes every `shards`-th one.
struct Work {
    // Read for the hint and ceiling parts, for "all" and for a report; empty for the others.
    std::vector<Item> items;
    std::vector<std::vector<std::string>> openings;
};

// Every worker must arrive at the same count, because the shares are cut from it by index alone.
int ItemCount(const Options& options, const Work& work) {
    if (options.part == "hint" || options.part == "ceiling") {
        const int all = static_cast<int>(work.items.size());
        // Rounds up, so that a few positions still give one: 100 become 25, and 2 become 1.
        return options.quick ? (all + 3) / 4 : all;
    }
    if (options.part == "match") return options.games * static_cast<int>(options.elos.size());
    // Eight pairs, levels 3 to 10 each against the one two below. The games a pair must equal
    // `perPair` in `RunShard`, which splits the index by it.
    if (options.part == "ladder") return 8 * (options.quick ? 2 : 10);
    if (options.part == "positions") return options.quick ? 8 : 64;
    // A misspelt part is first noticed here, in the workers: each prints the usage and ends with
    // 1, upon which `RunWorkers` gives up.
    throw std::invalid_argument("unknown part " + options.part);
}

/// Runs this worker's share of the items.
void RunShard(const Options& options, const Work& work) {
    const int count = ItemCount(options, work);
    std::optional<Uci> judge;
    // The ladder sets our levels against each other, so it starts no judge.
    if (options.part != "ladder") judge.emplace();
    const int perPair = options.quick ? 2 : 10;
    // With 4 shards, shard 1 takes the items 1, 5, 9 and so on: no item is done twice or left out,
    // and long and short ones spread over the workers.
    for (int index = options.shard; index < count; index += options.shards) {
        if (options.part == "hint") HintItem(options, work.items[HintPosition(options, index)], index, *judge);
        if (options.part == "ceiling") CeilingItem(options, work.items[HintPosition(options, index)], index, *judge);
        if (options.part == "match") {
            // The index counts through all games of one step before the next. With 32 games a
            // step, index 70 is game 6 of the third step, on opening 3; game 7 has the same
            // opening with the colours changed over.
            const int game = index % options.games;
            const auto& opening = work.openings[static_cast<std::size_t>(game / 2) % work.openings.size()];
            MatchItem(options, opening, options.elos[static_cast<std::size_t>(index / options.games)], game, *judge);
        }
        if (options.part == "ladder") {
            // With 10 games a pair, index 25 is game 5 of level 5 against level 3, on opening 2.
            const int game = index % perPair;
            LadderItem(work.openings[static_cast<std::size_t>(game / 2) % work.openings.size()], 3 + index / perPair,
                       game);
        }
        if (options.part == "positions") {
            // The game's number picks the opening and seeds the random choices in `PositionsItem`.
            // A full run covers 64 numbers, so seeds less than 64 apart share games: seed 10 plays
            // 10 to 73.
            const int game = options.seed + index;
            PositionsItem(work.openings[static_cast<std::size_t>(game) % work.openings.size()], game, *judge);
        }
        // Standard output is a pipe here and thus fully buffered; flushing hands over each item's
        // lines as soon as it is done.
        fflush(stdout);
        // The number is the item's place in the part, not a count of those done: shard 1 of 4
        // reports 2, 6, 10.
        fmt::print(stderr, "{} {}/{}\n", options.part, index + 1, count);
    }
}

/// Starts `jobs` workers on the same arguments and returns their lines of results.
std::vector<std::string> RunWorkers(const Options& options, const std::string& part) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<FILE*> workers;
    for (int shard = 0; shard < options.jobs; ++shard) {
        // popen runs the command through a shell, and exec puts the worker in the shell's place.
        // The worker is then a direct child of this process, which the death signal set in `Run`
        // relies on.
        std::string command = "exec " + self + ' ' + part;
        for (const std::string& argument : options.arguments)
            command += " '" + argument + "'";
        command += fmt::format(" --shard {}/{}", shard, options.jobs);
        workers.push_back(popen(command.c_str(), "r"));
        if (!workers.back()) throw std::runtime_error("cannot start a worker");
    }
    std::vector<std::string> lines;
    // The workers run side by side but are read one after another, so the lines come grouped by
    // shard, not in the order of the items. One whose pipe is full waits until its turn.
    for (FILE* worker : workers) {
        char* text = nullptr;
        std::size_t size = 0;
        // getline reuses and enlarges one buffer, which is freed after the loop. Its length
        // includes the line's end, which is cut off.
        for (ssize_t length; (length = getline(&text, &size, worker)) > 0;)
            lines.emplace_back(text, static_cast<std::size_t>(length) - 1);
        free(text);
        // pclose waits for the worker and gives its exit status. One failure ends the whole run,
        // so no table is made from part of the results.
        if (pclose(worker) != 0) throw std::runtime_error("a worker failed");
    }
    return lines;
}

// Serves both the process that gathers and its workers: the same program starts again with
// --shard, which leads to `RunShard` instead of `RunWorkers`.
int Run(int argc, char** argv) {
    Options options = Parse(argc, argv);
    if (access(JUDGE_PROGRAM, X_OK) != 0) {
        fmt::print(stderr, "The judge {} is missing: install it with `sudo apt-get install stockfish`.\n",
                   JUDGE_PROGRAM);
        return 2;
    }
    if (!options.cache.empty()) Uci::UseCache(options.cache);
    Work work;
    work.openings = ReadOpenings(options.openings);
    if (options.part == "hint" || options.part == "ceiling" || options.part == "report" || options.part == "all")
        work.items = ReadItems(options.positions);

    // Needs no workers. All tables get the same lines; `ReportMatch` and `ReportLadder` pick
    // theirs by the first word and print nothing if there are none.
    if (options.part == "report") {
        std::ifstream file(options.output);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        ReportHints(options, lines);
        ReportWorstHints(options, work.items, lines);
        ReportCeiling(options, lines);
        ReportMatch(options, lines);
        ReportLadder(lines);
        return 0;
    }
    Quorvex::Clock::UseVirtualTime(0);
    if (options.shard >= 0) {
        // A worker ends with the process that gathers its results.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // `SearchTimeOut` reads this variable too: 1000000000 nodes allow a search 10000 seconds,
        // while the ladder's 60000 fall under its least wait of five minutes. "0" leaves the
        // variable as it was.
        const std::string& nodes = options.part == "ladder" ? options.ladderNodes : options.nodes;
        if (nodes != "0") setenv("QUORVEX_ENGINE_NODES", nodes.c_str(), 1);
        RunShard(options, work);
        return 0;
    }
    const std::vector<std::string> parts =
        options.part == "all" ? std::vector<std::string>{"hint", "match", "ladder"} : std::vector{options.part};
    // One part is gathered and its tables printed before the next begins.
    for (const std::string& part : parts) {
        options.part = part;
        const auto lines = RunWorkers(options, part);
        if (part == "hint") {
            ReportHints(options, lines);
            ReportWorstHints(options, work.items, lines);
        }
        if (part == "ceiling") ReportCeiling(options, lines);
        if (part == "match") ReportMatch(options, lines);
        if (part == "ladder") ReportLadder(lines);
        // Without a FILE the new set replaces the one that --positions names.
        if (part == "positions") WritePositions(options.output.empty() ? options.positions : options.output, lines);
    }
    return 0;
}

} // namespace
} // namespace Quorvex::Judge

int main(int argc, char** argv) try {
    return Quorvex::Judge::Run(argc, argv);
} catch (const std::invalid_argument& error) {
    // Bad arguments alone bring up the usage; this handler must stand before the one for
    // std::exception, its base, which would otherwise catch them.
    fmt::print(stderr, "judge: {}\n{}", error.what(), Quorvex::Judge::USAGE);
    return 1;
} catch (const std::exception& error) {
    // In a worker, the 1 is what `RunWorkers` sees as a failure.
    fmt::print(stderr, "judge: {}\n", error.what());
    return 1;
}
