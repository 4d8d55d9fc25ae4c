/*
 * Runs jobs on a small pool of threads and hands their follow-ups back to whichever thread calls
 * `Finish`. One mutex guards the queue, the follow-ups, the wake function and the count of running
 * jobs. Jobs and follow-ups run outside it, so they may post more work.
 */
#include "server/support/Workers.h"

#include "core/Log.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Quorvex::Server {
namespace {

// A nice value: the higher it is, the less processor time the thread gets under load.
constexpr int LowerPriority = 10;

} // namespace

Workers::Workers(int count, std::size_t maxWaiting) : count(count), maxWaiting(maxWaiting) {}

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        waiting.clear();
    }
    ready.notify_all();
    // Clearing joins the threads. The mutex must be free by now, because each thread needs it to
    // see `stopping`.
    threads.clear();
}

bool Workers::Post(Job job, int rank) {
    {
        const std::scoped_lock lock(mutex);
        if (waiting.size() >= maxWaiting) return false;
        waiting.emplace(rank, std::move(job));
        // A thread is started only when no other is free for the job, up to the count.
        const std::size_t free = threads.size() - static_cast<std::size_t>(running);
        // With two threads, one of them running, and two jobs waiting, only one thread is free, so
        // a third is started if the count allows.
        if (waiting.size() > free && threads.size() < static_cast<std::size_t>(count))
            threads.emplace_back([this] { Serve(); });
    }
    ready.notify_one();
    return true;
}

void Workers::Finish() {
    std::vector<Then> due;
    {
        const std::scoped_lock lock(mutex);
        due.swap(finished);
    }
    for (const Then& then : due)
        Log::Catching(then);
}

void Workers::SetWake(std::function<void()> function) {
    const std::scoped_lock lock(mutex);
    wake = std::move(function);
}

void Workers::Drop() {
    std::multimap<int, Job> jobs;
    std::vector<Then> thens;
    std::unique_lock lock(mutex);
    // The waiting jobs go first, so that none of them starts during the wait below. A job must not
    // call this itself, as it would wait for its own end.
    jobs.swap(waiting);
    idle.wait(lock, [this] { return running == 0; });
    // Taken only once nothing runs, since a job that ends during the wait still adds its
    // follow-up. Both lists are destroyed after the unlock, outside the mutex.
    thens.swap(finished);
    lock.unlock();
}

void Workers::Serve() {
    // The server's own thread comes first when the processors are busy.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), LowerPriority);
    std::unique_lock lock(mutex);
    while (true) {
        ready.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (stopping) return;

        Job job = std::move(waiting.begin()->second);
        waiting.erase(waiting.begin());
        ++running;
        lock.unlock();
        Then then;
        Log::Catching([&] { then = job(); });
        // What the job captured is released before it counts as done, and without the mutex held.
        job = nullptr;
        lock.lock();
        --running;
        if (then) finished.push_back(std::move(then));
        // This runs with the mutex held, so the wake function must not call back into this object,
        // which would deadlock.
        if (wake) wake();
        idle.notify_all();
    }
}

} // namespace Quorvex::Server
