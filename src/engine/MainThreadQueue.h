#pragma once
// The one entry other threads may use to reach game logic: Post queues a
// callable under a lock; the engine runs everything queued at the start of the
// next frame, on the main thread, in posting order. Work posted while the
// queue drains runs in the following frame.
#include <functional>
#include <mutex>
#include <vector>

namespace Korv {

class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs what was queued before the call. Main thread only (the engine).
    static std::size_t Drain();
    static std::size_t PendingCount();
    static void Clear();
};

}  // namespace Korv
