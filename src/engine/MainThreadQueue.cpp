/*
 * Holds one process-wide list of callables behind a mutex; posting, counting and clearing lock it,
 * while draining takes the whole list away and runs it unlocked.
 */
#include "engine/MainThreadQueue.h"

#include "core/GlobalState.h"

namespace Korv {

namespace {
std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> run;
    {
        std::lock_guard lock(QueueMutex());
        // The swap empties the shared queue before any work runs, so a callable may call Post
        // without locking a mutex its own thread already holds.
        run.swap(Queue());
    }
    for (auto& work : run) work();
    return run.size();
}

std::size_t MainThreadQueue::PendingCount() {
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

namespace {
const bool registeredReset = GlobalState::Register("MainThreadQueue", [] { MainThreadQueue::Clear(); });
}  // namespace

}  // namespace Korv
