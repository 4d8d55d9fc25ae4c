#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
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
    /// Runs on a worker's thread: it may use only what it has captured, never the world.
    using Check = std::function<Answer()>;

    struct Postponed {
        std::string question;
        Check check;
    };

    Answer Ask(const std::string& question, const Check& check);
    void Keep(const std::string& question, Answer answer);

    bool postpones = false;
    /// For the front: what runs again once a worker has answered each question that it is checking.
    std::map<std::string, std::vector<std::function<void()>>> waiting;

private:
    /// Enough for the calls that may wait at once; the oldest answer goes first.
    static constexpr std::size_t MostKept = 256;

    std::map<std::string, Answer> answers;
    std::deque<std::string> order;
};

} // namespace Quorvex::Server
