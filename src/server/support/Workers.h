#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Quorvex::Server {

/// Threads for work that would stall the server's own thread, such as hashing a password. A job runs on one of them
/// and returns what is to follow, which runs on the server's thread when it calls `Finish`.
class Workers {
public:
    using Then = std::function<void()>;
    using Job = std::function<Then()>;

    /// Starts its threads as jobs first need them, up to `threads`.
    Workers(int threads, std::size_t maxWaiting);
    /// Waits for the running jobs; those that wait and what would follow them are dropped.
    ~Workers();

    /// Whether the job was taken: not when `maxWaiting` jobs wait already. Waiting jobs start by their rank, the
    /// lowest first, and those of one rank in turn.
    bool Post(Job job, int rank = 0);
    /// Runs what follows the jobs that have finished.
    void Finish();
    /// Called on a worker's thread each time a job has finished, so that the server's thread is woken for `Finish`.
    void SetWake(std::function<void()> wake);
    /// Forgets every job and what follows it, once the running ones are done.
    void Drop();

private:
    void Serve();

    const int count;
    const std::size_t maxWaiting;
    std::mutex mutex;
    std::condition_variable ready;
    std::multimap<int, Job> waiting;
    std::vector<Then> finished;
    std::function<void()> wake;
    int running = 0;
    std::condition_variable idle;
    bool stopping = false;
    std::vector<std::jthread> threads;
};

} // namespace Quorvex::Server
