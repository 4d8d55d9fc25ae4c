#pragma once

#include "server/IChessRules.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quorvex::Server {

/// The answers of checks that take too long for the server's thread, such as replaying a game's moves through the
/// engine. A check is asked by a question that names everything it depends on, and its answer is an objection or
/// none.
///
/// On a front with worker threads, `postpones` is set while a call runs: a question that has no answer yet then
/// throws `Postponed`, the call is rolled back, and the front runs the check on a worker, keeps its answer and runs
/// the call again, which then finds it. Elsewhere the check runs at once.
class SlowChecks {
public:
    using Answer = std::optional<std::string>;
    /// Runs on a worker's thread: it may use only what it has captured and the computer player that it is lent,
    /// never the world.
    using Check = std::function<Answer(IComputerPlayer&)>;

    struct Postponed {
        std::string asker; ///< The account whose call waits for it.
        std::string question;
        Check check;
    };

    /// Checks with computer players made by `newComputerPlayer`, one for each check that runs at a time.
    explicit SlowChecks(std::function<std::unique_ptr<IComputerPlayer>()> newComputerPlayer)
        : newComputerPlayer(std::move(newComputerPlayer)) {}

    /// Whether there is a computer player to check with.
    bool CanCheck() const { return static_cast<bool>(newComputerPlayer); }
    Answer Ask(const std::string& asker, const std::string& question, const Check& check);
    void Keep(const std::string& question, Answer answer);
    /// Runs the check with a computer player of its own. Safe on any thread.
    Answer Run(const Check& check);

    bool postpones = false;
    /// For the front: what runs again once a worker has answered each question that it is checking.
    std::map<std::string, std::vector<std::function<void()>>> waiting;
    /// For the front: the accounts whose calls wait for a check. Each has at most one at a time.
    std::set<std::string> askers;

private:
    /// Enough for the calls that may wait at once; the oldest answer goes first.
    static constexpr std::size_t MostKept = 1024;

    const std::function<std::unique_ptr<IComputerPlayer>()> newComputerPlayer;
    std::map<std::string, Answer> answers;
    std::deque<std::string> order;

    std::mutex idleLock;
    /// The computer players that no check is using; there are at most as many as checks have run at once.
    std::vector<std::unique_ptr<IComputerPlayer>> idle;
};

} // namespace Quorvex::Server
