/*
 * Runs jobs on a pool of threads that grows on demand. Run queues a job, and a thread in Work
 * takes it, runs it without the lock and reports back. One mutex guards the queue and the
 * counters, and one condition wakes both the workers and a waiting Finish, so each change notifies
 * all. After Stop, Run drops whatever it is given.
 */
#include "engine/core/workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/per_run.h"

namespace Workers {
namespace {

// Jobs mostly wait for the network, so a few slow ones must not starve the rest.
constexpr std::size_t kMostThreads = 8;

struct Pool {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;
    std::size_t busy = 0;
    bool lockstep = false;
    bool finishing = false;
    bool stopped = false;
    std::vector<std::jthread> threads;
};

PerRun<Pool> pool;

bool CanTakeJob() {
    return !pool->jobs.empty() && (!pool->lockstep || (pool->finishing && pool->busy == 0));
}

void RunJob(Job job, const std::stop_token& stop) {
    try {
        job(stop);
    } catch (const std::exception& failure) {
        // A failed job is logged and then counts as done; an exception that left the thread would
        // end the process.
        LogFailure(failure);
    }
}

void Work(const std::stop_token& stop) {
    std::unique_lock lock(pool->mutex);
    while (pool->changed.wait(lock, stop, CanTakeJob)) {
        Job job = std::move(pool->jobs.front());
        pool->jobs.pop_front();
        ++pool->busy;
        lock.unlock();
        RunJob(std::move(job), stop);
        lock.lock();
        --pool->busy;
        // Finish may be waiting for the last job, and in lockstep the next job may start only now
        // that busy is back to 0.
        pool->changed.notify_all();
    }
}

}  // namespace

void Run(Job job) {
    const std::scoped_lock lock(pool->mutex);
    if (pool->stopped) return;
    pool->jobs.push_back(std::move(job));
    // With 2 jobs running and 1 waiting, 3 threads are wanted. Idle threads count towards that, so
    // a new one starts only when there are too few.
    const std::size_t wanted = pool->lockstep ? 1 : std::min(kMostThreads, pool->busy + pool->jobs.size());
    if (pool->threads.size() < wanted) pool->threads.emplace_back(Work);
    pool->changed.notify_all();
}

void SetLockstep(bool lockstep) {
    const std::scoped_lock lock(pool->mutex);
    pool->lockstep = lockstep;
}

void Finish() {
    // A job that adds another is still busy while it does so, so the pool never looks idle in
    // between. A job must not call Finish itself, as its own count would keep the wait from
    // ending.
    const auto isIdle = [] { return pool->jobs.empty() && pool->busy == 0; };
    std::unique_lock lock(pool->mutex);
    if (isIdle()) return;
    pool->finishing = true;
    pool->changed.notify_all();
    pool->changed.wait(lock, isIdle);
    pool->finishing = false;
}

void Stop() {
    {
        const std::scoped_lock lock(pool->mutex);
        pool->stopped = true;
        pool->jobs.clear();
    }
    // The lock is released by now, because a worker needs it to leave its wait or to report a
    // finished job. All threads are asked to stop before clear joins them one by one, so they wind
    // down together. The emptied queue is what ends their loops.
    for (std::jthread& thread : pool->threads) thread.request_stop();
    pool->threads.clear();
}

}  // namespace Workers
