#pragma once
// Engine internals: the routines hosted by components, their waits, and the
// per-frame resumption. Reached through Engine::Routines(); game code uses
// Component::StartRoutine and friends.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/Routine.h"
#include "engine/SleepingWait.h"

namespace Korv {
class Component;
class Engine;
}  // namespace Korv

namespace Korv::detail {

class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler();

    // Runs the routine to its first yield and keeps it if it has not ended.
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(std::uint64_t taskId);
    void Stop(Component* host, const Routine& routine);
    void StopAll(Component* host);
    bool IsRunning(std::uint64_t taskId) const;
    bool IsRunning(const Component* host, const Routine& routine) const;
    bool HostsAny(const Component* host) const;

    // Frame phases.
    void ResumeFrame();
    void ResumeEndOfFrame();

    std::size_t Count() const { return byId_.size(); }
    void StopEverything();

private:
    struct Task {
        std::uint64_t id = 0;
        std::uint64_t rootId = 0;  // the started routine's id
        Component* host = nullptr;
        std::vector<Routine> stack;  // the started routine first, nested ones above
        Yield::Kind wait = Yield::Kind::NextFrame;
        double until = 0.0;
        long notBeforeFrame = 0;
        YieldInstruction* custom = nullptr;
        std::shared_ptr<YieldInstruction> ownedCustom;
        Http::WebRequest* request = nullptr;
        std::shared_ptr<Http::WebRequest> ownedRequest;
        bool stopped = false;
        bool stepping = false;
        // In polled_ (asked each frame), or asleep in clock `clock`'s queue
        // under `sleep` (a stale queue entry carries an older number).
        bool polled = false;
        int clock = -1;
        std::uint64_t sleep = 0;
        double wakeAt = 0.0;
    };

    // A sleeping wait's entry in its clock's queue.
    struct Sleeper {
        double wakeAt;
        std::uint64_t id;
        std::uint64_t sleep;
        Task* task;
    };
    struct ClockQueue {
        WaitClock clock;
        std::vector<Sleeper> heap;  // earliest wake time on top, then start order
        std::size_t live = 0;       // entries of tasks still asleep there
        double reading = 0.0;
    };

    // Map nodes come from the block pool: a routine started and ended every
    // few frames then allocates nothing once warm.
    template <typename Key>
    using Map = std::unordered_map<Key, Task*, std::hash<Key>, std::equal_to<Key>,
                                   BlockPool::Allocator<std::pair<const Key, Task*>>>;

    // Resumes the task until its next wait; false when it ended.
    bool Step(Task& task);
    void SetWait(Task& task, const Yield& y);
    bool Ready(Task& task);
    void Finish(Task& task);
    void Compact();
    // After a step: the task goes to sleep on its clock or is asked each frame.
    void Place(Task& task, std::size_t& cursor);
    void Wake(Task& task);
    void SweepPolled();
    // Reads the clocks and moves the due sleepers (a later start than
    // `after`, allowed to run this frame) to the frame's wake list.
    void CollectDue(std::uint64_t after);
    bool Stale(const Sleeper& s) const { return s.task->clock < 0 || s.task->sleep != s.sleep || s.task->stopped; }

    Engine& engine_;
    std::unique_ptr<Task> TakeTask();
    void Recycle(std::unique_ptr<Task> task);

    std::vector<std::unique_ptr<Task>> tasks_;
    // Swept-out tasks kept for the next starts, their stacks' room included.
    std::vector<std::unique_ptr<Task>> spareTasks_;
    Map<std::uint64_t> byId_;
    Map<std::uint64_t> byRoutine_;  // started routine's id -> task
    std::unordered_map<const Component*, int, std::hash<const Component*>, std::equal_to<const Component*>,
                       BlockPool::Allocator<std::pair<const Component* const, int>>>
        hostCounts_;
    std::uint64_t lastId_ = 0;
    int iterating_ = 0;
    bool dirty_ = false;
    // Ended tasks still in tasks_; they are swept out in batches, so that
    // stopping one routine does not walk every other.
    std::size_t ended_ = 0;
    // Tasks that ended while they were running: their frames go at the next sweep point.
    std::vector<Task*> endedWhileStepping_;
    // The tasks asked each frame, in start order; asleep or ended ones are
    // swept out after the pass.
    std::vector<Task*> polled_;
    std::vector<ClockQueue> clocks_;
    // This pass's due sleepers (nearest start first), and those that must
    // wait for the next frame.
    std::vector<Sleeper> due_, later_;
    std::uint64_t lastSleep_ = 0;
    bool pollDirty_ = false;
};

}  // namespace Korv::detail
