/*
 * Runs each started routine as a task with a stack of nested routines, stepped until it yields
 * something to wait for. Place then files the task either in polled_, whose waits are asked
 * through Ready, or, for a SleepingWait, in a heap kept for its clock. ResumeFrame merges both
 * kinds in order of task id, and ResumeEndOfFrame serves the end-of-frame waits. Finish only marks
 * a task as stopped and drops its lookups; Compact recycles it later, when no frame pass or start
 * is under way, so that pointers held by the lists stay readable.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Engine.h"
#include "engine/http/WebRequest.h"

namespace Korv::detail {

RoutineScheduler::RoutineScheduler(Engine& engine) : engine_(engine) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

// Refuses an empty or ended routine, and one that is already the root of a live task. The task is
// entered in all lookups before its first step, so code run by that step can already find it or
// stop it.
RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.IsValid() || routine.Done()) return {};
    if (byRoutine_.count(routine.Id())) {
        Log::Warning(Fmt("Routine '{0}' is already running.", routine.Name()));
        return {};
    }
    std::unique_ptr<Task> owned = TakeTask();
    Task* task = owned.get();
    // Ids only grow, so comparing them gives the start order that polled_, the heaps and the frame
    // walk rely on.
    task->id = ++lastId_;
    task->host = host;
    task->rootId = routine.Id();
    task->stack.push_back(std::move(routine));
    tasks_.push_back(std::move(owned));
    byId_[task->id] = task;
    byRoutine_[task->rootId] = task;
    ++hostCounts_[host];
    // Built before the step because Compact may reset the task. A routine that ends in its first
    // step still gives a valid handle, whose IsRunning answers false.
    RoutineHandle handle(task->id);
    // Like any routine start, the first step runs at once.
    ++iterating_;
    std::size_t cursor = 0;
    if (!Step(*task)) Finish(*task);
    else Place(*task, cursor);
    --iterating_;
    Compact();
    return handle;
}

namespace {

// The heap's order: the earliest wake time on top, then the earliest start.
bool WakesLater(const auto& a, const auto& b) { return a.wakeAt > b.wakeAt || (a.wakeAt == b.wakeAt && a.id > b.id); }

}  // namespace

// Files a task that has just been stepped. The cursor is the caller's position in polled_, moved
// along when an insertion lands at or before it.
void RoutineScheduler::Place(Task& task, std::size_t& cursor) {
    const auto* sleeping =
        task.wait == Yield::Kind::Custom ? dynamic_cast<const SleepingWait*>(task.custom) : nullptr;
    if (sleeping != nullptr) {
        const WaitClock& clock = sleeping->Clock();
        // Two clocks count as the same only if both key and read function match. Entries are never
        // removed from clocks_, so the index stored in the task stays valid.
        std::size_t c = 0;
        while (c < clocks_.size() && (clocks_[c].clock.key != clock.key || clocks_[c].clock.read != clock.read)) ++c;
        if (c == clocks_.size()) clocks_.push_back(ClockQueue{clock, {}, 0, 0.0});
        ClockQueue& queue = clocks_[c];
        task.clock = static_cast<int>(c);
        // A fresh number for each sleep makes older heap entries of this task stale, even after
        // the task has been recycled for another routine.
        task.sleep = ++lastSleep_;
        task.wakeAt = sleeping->WakeAt();
        queue.heap.push_back({task.wakeAt, task.id, task.sleep, &task});
        std::push_heap(queue.heap.begin(), queue.heap.end(), WakesLater<Sleeper, Sleeper>);
        ++queue.live;
        if (task.polled) {
            task.polled = false;
            pollDirty_ = true;
        }
        return;
    }
    if (task.polled) return;
    task.polled = true;
    if (polled_.empty() || polled_.back()->id < task.id) {
        polled_.push_back(&task);
        return;
    }
    // A woken task rejoins the asked ones in its start order.
    auto at = std::lower_bound(polled_.begin(), polled_.end(), task.id,
                               [](const Task* t, std::uint64_t id) { return t->id < id; });
    const auto index = static_cast<std::size_t>(at - polled_.begin());
    polled_.insert(at, &task);
    // Example: polled_ holds ids 2, 5, 9 and the cursor is 1 when sleeper 3 wakes. It goes in at
    // index 1, so the cursor becomes 2 and still points at 5; without the shift, task 3 would be
    // looked at again in this pass.
    if (index <= cursor) ++cursor;
}

// Expects the task's own heap entry to be popped already. Once no live sleeper remains, whatever
// is left in the heap is stale and can be dropped whole.
void RoutineScheduler::Wake(Task& task) {
    ClockQueue& queue = clocks_[static_cast<std::size_t>(task.clock)];
    task.clock = -1;
    if (--queue.live == 0) queue.heap.clear();
}

// With `after` at 5, a due sleeper with id 3 is put off to later_ while one with id 8 joins due_.
// An `after` of 0 holds back none by id, as task ids start at 1.
void RoutineScheduler::CollectDue(std::uint64_t after) {
    const long frame = engine_.FrameCount();
    bool added = false;
    for (ClockQueue& queue : clocks_) {
        if (queue.live == 0) continue;
        queue.reading = queue.clock.Now();
        while (!queue.heap.empty()) {
            const Sleeper& top = queue.heap.front();
            // Due unless the clock reads before its wake time (as the wait asks it).
            if (!Stale(top) && queue.reading < top.wakeAt) break;
            std::pop_heap(queue.heap.begin(), queue.heap.end(), WakesLater<Sleeper, Sleeper>);
            const Sleeper sleeper = queue.heap.back();
            queue.heap.pop_back();
            if (Stale(sleeper)) continue;
            // One the pass went by was asked before the clock moved: next frame.
            if (sleeper.id <= after || sleeper.task->notBeforeFrame > frame) {
                later_.push_back(sleeper);
            } else {
                due_.push_back(sleeper);
                added = true;
            }
        }
    }
    // Sorted with the highest id first, so that ResumeFrame can take the earliest start cheaply
    // from the back.
    if (added)
        std::sort(due_.begin(), due_.end(), [](const Sleeper& a, const Sleeper& b) { return a.id > b.id; });
}

// If A yields B, B is pushed and runs at once; when B ends it is popped and A goes on in the same
// call. The loop leaves only at a real wait, an empty stack or a stop. On false the callers call
// Finish, which does nothing for a task already stopped.
bool RoutineScheduler::Step(Task& task) {
    task.stepping = true;
    // The old wait may be a temporary inside the routine's frame that dies as soon as the frame
    // resumes, so the pointer must go first. With the request cleared too, a stop during the step
    // won't abort the request just waited for.
    task.custom = nullptr;
    task.ownedCustom.reset();
    task.request = nullptr;
    task.ownedRequest.reset();
    bool alive = false;
    while (!task.stopped && !task.stack.empty()) {
        Routine top = task.stack.back();
        if (!top.MoveNext()) {
            if (task.stopped) break;
            task.stack.pop_back();
            continue;  // the parent goes on in the same frame
        }
        if (task.stopped) break;
        const Yield& y = top.Current();
        if (y.kind == Yield::Kind::Nested) {
            if (y.nested.IsValid() && !y.nested.Done()) task.stack.push_back(y.nested);
            continue;  // run the child at once; an empty child is skipped
        }
        SetWait(task, y);
        alive = true;
        break;
    }
    task.stepping = false;
    return alive && !task.stopped;
}

// Turns a yield into the condition Ready will test. Yielding 2.0 seconds at time 10.0 sets `until`
// to 12.0.
void RoutineScheduler::SetWait(Task& task, const Yield& y) {
    const long frame = engine_.FrameCount();
    task.wait = y.kind;
    // Even a wait of zero seconds thus lasts until the next frame, which keeps a routine from
    // looping within one pass.
    task.notBeforeFrame = frame + 1;
    switch (y.kind) {
        case Yield::Kind::NextFrame:
            break;
        case Yield::Kind::Seconds:
            task.until = engine_.TimeSinceStart() + y.seconds;
            break;
        case Yield::Kind::RealSeconds:
            task.until = engine_.RealtimeSinceStartup() + y.seconds;
            break;
        case Yield::Kind::EndOfFrame:
            // Yielded before this frame's end phase: resume at its end.
            task.notBeforeFrame = engine_.InEndOfFramePhase() ? frame + 1 : frame;
            break;
        case Yield::Kind::Custom:
            task.custom = y.custom;
            task.ownedCustom = y.ownedCustom;
            break;
        case Yield::Kind::WebRequest:
            task.request = y.request;
            task.ownedRequest = y.ownedRequest;
            // A routine may yield a request it has not sent yet; waiting on it sends it.
            if (task.request && !task.request->IsSent()) task.request->Send();
            break;
        case Yield::Kind::Nested:
            break;
    }
}

bool RoutineScheduler::Ready(Task& task) {
    // Comes before the switch, so KeepWaiting is not called in the frame in which the wait was
    // yielded.
    if (engine_.FrameCount() < task.notBeforeFrame) return false;
    switch (task.wait) {
        case Yield::Kind::NextFrame:
        case Yield::Kind::Nested:
            return true;
        case Yield::Kind::Seconds:
            return engine_.TimeSinceStart() >= task.until;
        case Yield::Kind::RealSeconds:
            return engine_.RealtimeSinceStartup() >= task.until;
        case Yield::Kind::EndOfFrame:
            return false;  // handled by ResumeEndOfFrame
        case Yield::Kind::Custom:
            return !task.custom || !task.custom->KeepWaiting();
        case Yield::Kind::WebRequest:
            return !task.request || task.request->IsDone() || task.request->IsDisposed();
    }
    return true;
}

void RoutineScheduler::ResumeFrame() {
    // While this counter is above zero Compact returns at once, so no task is recycled under the
    // walk. It is a count, not a flag, because a step may call Start, which raises it again.
    ++iterating_;
    due_.clear();
    later_.clear();
    CollectDue(0);
    // The asked tasks and the due sleepers in one walk in start order, as if
    // every wait were asked in turn. Tasks started during the walk wait at
    // least until the next frame, so the growing list is safe to walk by index.
    std::size_t i = 0;
    for (;;) {
        Task* next = i < polled_.size() ? polled_[i] : nullptr;
        if (!due_.empty() && (next == nullptr || due_.back().id < next->id)) {
            const Sleeper sleeper = due_.back();
            due_.pop_back();
            if (Stale(sleeper)) continue;
            Task& task = *sleeper.task;
            // Asked at its turn: a routine before it may have set its clock back.
            if (clocks_[static_cast<std::size_t>(task.clock)].clock.Now() < task.wakeAt) {
                // Its entry has left the heap but the task still sleeps, so it goes to later_ to
                // be put back after the walk.
                later_.push_back(sleeper);
                continue;
            }
            // Must come before Step: Finish would otherwise lower the queue's live count for an
            // entry already taken out, and Place expects a task that is no longer asleep.
            Wake(task);
            if (!Step(task)) Finish(task);
            else Place(task, i);
            // The step may have moved a clock forward, so sleepers that became due are gathered
            // again. Only those started after this task can still run in this pass.
            CollectDue(task.id);
            continue;
        }
        if (next == nullptr) break;
        ++i;
        Task& task = *next;
        if (!task.polled || task.stopped || task.wait == Yield::Kind::EndOfFrame) continue;
        if (!Ready(task)) continue;
        if (task.stopped) continue;  // a custom wait may stop routines
        if (!Step(task)) Finish(task);
        else Place(task, i);
        CollectDue(task.id);
    }
    // These tasks never woke, so `live` still counts them and only the heap entries are restored.
    // Any that ended meanwhile are stale and already uncounted.
    for (const Sleeper& sleeper : later_) {
        if (Stale(sleeper)) continue;
        ClockQueue& queue = clocks_[static_cast<std::size_t>(sleeper.task->clock)];
        queue.heap.push_back(sleeper);
        std::push_heap(queue.heap.begin(), queue.heap.end(), WakesLater<Sleeper, Sleeper>);
    }
    later_.clear();
    SweepPolled();
    --iterating_;
    Compact();
}

// Removal waits until a walk is over, because erasing earlier would shift the entries under its
// index.
void RoutineScheduler::SweepPolled() {
    if (!pollDirty_) return;
    pollDirty_ = false;
    std::erase_if(polled_, [](const Task* t) { return !t->polled || t->stopped; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++iterating_;
    const long frame = engine_.FrameCount();
    // Only asked tasks wait for the frame's end; sleepers are left alone.
    for (std::size_t i = 0; i < polled_.size(); ++i) {
        Task& task = *polled_[i];
        if (!task.polled || task.stopped || task.wait != Yield::Kind::EndOfFrame || task.notBeforeFrame > frame)
            continue;
        // Place needs a cursor but leaves it alone here: a task from this walk either stays listed
        // in polled_ or goes to sleep.
        std::size_t cursor = 0;
        if (!Step(task)) Finish(task);
        else Place(task, cursor);
    }
    SweepPolled();
    --iterating_;
    Compact();
}

// Ends a task once, whoever asks. The stopped flag is set first, so that a nested call for the
// same task, made while its request is aborted or its frames are destroyed, returns at once.
void RoutineScheduler::Finish(Task& task) {
    if (task.stopped) return;
    task.stopped = true;
    dirty_ = true;
    ++ended_;
    // A routine stopped while it waits for a request abandons the request.
    if (task.request && !task.request->IsDone()) task.request->Abort();
    task.custom = nullptr;
    task.ownedCustom.reset();
    task.request = nullptr;
    task.ownedRequest.reset();
    // Innermost first, so a nested routine is released before the parent that yielded it. One that
    // is running right now only notes the request and is released by its own MoveNext.
    for (auto it = task.stack.rbegin(); it != task.stack.rend(); ++it) it->Stop();
    if (task.polled) {
        task.polled = false;
        pollDirty_ = true;
    }
    if (task.clock >= 0) {
        ClockQueue& queue = clocks_[static_cast<std::size_t>(task.clock)];
        task.clock = -1;
        // The sleeper's entry stays in the heap, since taking one out of the middle would need a
        // search; lowering the count and resetting `clock` is enough to make it stale.
        if (--queue.live == 0) {
            queue.heap.clear();
        } else if (queue.heap.size() > 64 && queue.heap.size() > 4 * queue.live) {
            // Ended sleepers are left in the queue; pruned once they outnumber the rest.
            std::erase_if(queue.heap, [this](const Sleeper& s) { return Stale(s); });
            // Erasing breaks the heap order, so it is rebuilt. With 100 entries, 30 live ones
            // leave the heap alone (100 is not above 120), while 20 cause a prune (100 is above
            // 80).
            std::make_heap(queue.heap.begin(), queue.heap.end(), WakesLater<Sleeper, Sleeper>);
        }
    }
    byId_.erase(task.id);
    byRoutine_.erase(task.rootId);
    if (auto it = hostCounts_.find(task.host); it != hostCounts_.end() && --it->second <= 0) hostCounts_.erase(it);
    // Step is still using this stack further up the call chain, so clearing it is left to Compact.
    if (task.stepping) {
        endedWhileStepping_.push_back(&task);
    } else {
        task.stack.clear();
    }
}

void RoutineScheduler::Stop(std::uint64_t taskId) {
    auto it = byId_.find(taskId);
    if (it == byId_.end()) return;
    Finish(*it->second);
    Compact();
}

// Does nothing when the routine runs on another host, so one component can't stop another's
// routine by this call.
void RoutineScheduler::Stop(Component* host, const Routine& routine) {
    auto it = byRoutine_.find(routine.Id());
    if (it == byRoutine_.end() || it->second->host != host) return;
    Finish(*it->second);
    Compact();
}

void RoutineScheduler::StopAll(Component* host) {
    if (!HostsAny(host)) return;
    for (auto& t : tasks_)
        if (!t->stopped && t->host == host) Finish(*t);
    Compact();
}

void RoutineScheduler::StopEverything() {
    ++iterating_;
    for (auto& t : tasks_)
        if (!t->stopped) Finish(*t);
    --iterating_;
    Compact();
}

bool RoutineScheduler::IsRunning(std::uint64_t taskId) const { return byId_.count(taskId) != 0; }

bool RoutineScheduler::IsRunning(const Component* host, const Routine& routine) const {
    auto it = byRoutine_.find(routine.Id());
    return it != byRoutine_.end() && it->second->host == host;
}

bool RoutineScheduler::HostsAny(const Component* host) const { return hostCounts_.count(host) != 0; }

std::unique_ptr<RoutineScheduler::Task> RoutineScheduler::TakeTask() {
    if (spareTasks_.empty()) return std::make_unique<Task>();
    std::unique_ptr<Task> task = std::move(spareTasks_.back());
    spareTasks_.pop_back();
    return task;
}

// Resets the task but keeps the stack's capacity for the next start. The object is kept, not
// freed, so a heap entry still pointing at it can be read and is found stale, as `clock` is -1
// again.
void RoutineScheduler::Recycle(std::unique_ptr<Task> task) {
    // Its routines were stopped when it ended; only the room stays.
    task->stack.clear();
    std::vector<Routine> room = std::move(task->stack);
    *task = Task{};
    task->stack = std::move(room);
    spareTasks_.push_back(std::move(task));
}

void RoutineScheduler::Compact() {
    if (iterating_ > 0 || !dirty_) return;
    std::erase_if(endedWhileStepping_, [](Task* t) {
        if (t->stepping) return false;
        t->stack.clear();
        return true;
    });
    // Ended tasks are skipped by every walk; sweeping them once they are a
    // quarter of the list keeps a stop amortised constant.
    if (ended_ * 4 < tasks_.size()) return;
    // One ended task out of five stays for now (4 is less than 5); one out of four is swept.
    dirty_ = false;
    // No pointer to a recycled task may stay in the asked list.
    pollDirty_ = true;
    SweepPolled();
    std::size_t kept = 0;
    for (std::unique_ptr<Task>& t : tasks_) {
        if (t->stopped && !t->stepping) {
            Recycle(std::move(t));
            continue;
        }
        // Every slot from `kept` up to the current one has been moved out already, so this
        // overwrites no task. The order in tasks_ is preserved.
        if (&tasks_[kept] != &t) tasks_[kept] = std::move(t);
        ++kept;
    }
    tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(kept), tasks_.end());
    endedWhileStepping_.clear();
    // The ended tasks that remain are those still being stepped. They are listed again and keep
    // dirty_ set, so that a later Compact can take them after their Step has returned.
    for (const auto& t : tasks_)
        if (t->stopped) endedWhileStepping_.push_back(t.get());
    ended_ = static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const std::unique_ptr<Task>& t) { return t->stopped; }));
    dirty_ = ended_ > 0;
}

}  // namespace Korv::detail
