#pragma once

#include "ai-plugin/Search.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Quorvex::Ai {

/// A search's score as the engine reports it, on the scale of a deeper analysis whose centipawns follow the chances
/// of winning. Between the moves of a quiet position our search puts fewer centipawns than such an analysis finds
/// there, and on a lead of pieces more: each centipawn up to 225 counts seven fifths, and each beyond that two
/// fifths, so that a line's drop from the best means what the grades' thresholds take it to mean; mates are reported
/// as found. The search itself keeps its own scale, and so do its options: a draw that Contempt puts at -100 is
/// reported as -140. Scores beyond 225 that differ by a centipawn or two may be reported alike; a reader whose limits
/// were set in the search's own scale asks for that scale (the option SearchScores).
int ReportedScore(int score);

/// Carries out text commands in order on a thread of its own, from which it also writes its answers.
///
///     ucinewgame                       forgets what earlier searches found
///     setoption name MultiPV value N   how many moves to list
///     setoption name Nodes value N     ends searches by node count instead of the clock; 0 turns that off
///     setoption name Contempt value N  centipawns that a draw costs the side to move at the root
///                                      (a new value also forgets what earlier searches found)
///     setoption name SearchScores value true|false
///                                      scores as the search found them, or (false, the default) as
///                                      `ReportedScore` gives them
///     setoption name GradeDrops value N ...
///                                      the drops below the first line (as reported) at which the caller grades
///                                      the others differently, searched again where a line's drop lies near one;
///                                      0, none
///     setoption name DrawClock value N the half-move clock that draws: 100 where the fifty-move draw may be
///                                      claimed, 150 (the default) where only the seventy-five-move rule ends a game
///     position fen FEN [moves M ...]   a position that cannot be searched, or a move that it does not allow,
///     position startpos [moves M ...]  leaves no moves; the moves lead from the position to the one to search
///                                      and make up the history in which repetitions are looked for
///     go depth N                       answers "moveOptions,e2e4,...", "moveScores,31,..." and "bestmove e2e4",
///                                      within the time that a hint may take; the scores as `ReportedScore` gives them,
///                                      or as found (SearchScores)
///     go movetime N                    the same within N milliseconds, whatever the depth
///     go nodes N                       the same after about N nodes, like the option Nodes for one search
///     go infinite, go                  the same once "stop" comes or the deepest search is done
///                                      (the words combine: "go depth 8 movetime 300"); where the position has
///                                      no legal move, the game is over: no moves, no scores and "bestmove (none)"
///     stop                             hurries every search asked for so far; each is still answered
///     isready                          answers "readyok" once all before it is done
///     echo TEXT                        answers the text
///
/// Anything else, other options included, is ignored.
class Engine {
public:
    using Output = std::function<void(const std::string& line)>;

    explicit Engine(Output output);
    /// Stops the searches and waits for their answers.
    ~Engine();

    /// Never blocks.
    void Send(std::string command);

private:
    void Work();
    std::optional<std::string> NextCommand();
    void Execute(std::string_view command);
    void SetPosition(std::string_view text);
    void Go(std::string_view arguments);

    const Output output;

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<std::string> commands;
    bool isClosing = false;
    /// While a "stop" waits in the queue, every search ahead of it is cut short.
    std::atomic<int> waitingStops = 0;

    // Only the engine's thread touches these. The table is made there too, so that its eight megabytes are not
    // written on the thread that starts the engine.
    std::optional<TranspositionTable> table;
    std::optional<Position> position;
    /// The keys of the positions that led to `position`, oldest first.
    std::vector<std::uint64_t> history;
    SearchLimits limits;
    bool reportsSearchScores = false;

    std::thread thread{[this] { Work(); }};
};

} // namespace Quorvex::Ai
