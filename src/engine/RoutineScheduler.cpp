#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Engine.h"
#include "engine/http/WebRequest.h"

namespace Korv::detail {

RoutineScheduler::RoutineScheduler(Engine& engine) : engine_(engine) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.IsValid() || routine.Done()) return {};
    if (byRoutine_.count(routine.Id())) {
        Log::Warning(Fmt("Routine '{0}' is already running.", routine.Name()));
        return {};
    }
    std::unique_ptr<Task> owned = TakeTask();
    Task* task = owned.get();
    task->id = ++lastId_;
    task->host = host;
    task->rootId = routine.Id();
    task->stack.push_back(std::move(routine));
    tasks_.push_back(std::move(owned));
    byId_[task->id] = task;
    byRoutine_[task->rootId] = task;
    ++hostCounts_[host];
    RoutineHandle handle(task->id);
    // Like any routine start, the first step runs at once.
    ++iterating_;
    if (!Step(*task)) Finish(*task);
    --iterating_;
    Compact();
    return handle;
}

bool RoutineScheduler::Step(Task& task) {
    task.stepping = true;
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

void RoutineScheduler::SetWait(Task& task, const Yield& y) {
    const long frame = engine_.FrameCount();
    task.wait = y.kind;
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
            if (task.request && !task.request->IsSent()) task.request->Send();
            break;
        case Yield::Kind::Nested:
            break;
    }
}

bool RoutineScheduler::Ready(Task& task) {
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
    ++iterating_;
    // Tasks started during the loop wait at least until the next frame, so
    // the growing vector is safe to walk by index.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (task.stopped || task.wait == Yield::Kind::EndOfFrame) continue;
        if (!Ready(task)) continue;
        if (task.stopped) continue;  // a custom wait may stop routines
        if (!Step(task)) Finish(task);
    }
    --iterating_;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++iterating_;
    const long frame = engine_.FrameCount();
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (task.stopped || task.wait != Yield::Kind::EndOfFrame || task.notBeforeFrame > frame) continue;
        if (!Step(task)) Finish(task);
    }
    --iterating_;
    Compact();
}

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
    for (auto it = task.stack.rbegin(); it != task.stack.rend(); ++it) it->Stop();
    byId_.erase(task.id);
    byRoutine_.erase(task.rootId);
    if (auto it = hostCounts_.find(task.host); it != hostCounts_.end() && --it->second <= 0) hostCounts_.erase(it);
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
    dirty_ = false;
    std::size_t kept = 0;
    for (std::unique_ptr<Task>& t : tasks_) {
        if (t->stopped && !t->stepping) {
            Recycle(std::move(t));
            continue;
        }
        if (&tasks_[kept] != &t) tasks_[kept] = std::move(t);
        ++kept;
    }
    tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(kept), tasks_.end());
    endedWhileStepping_.clear();
    for (const auto& t : tasks_)
        if (t->stopped) endedWhileStepping_.push_back(t.get());
    ended_ = static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const std::unique_ptr<Task>& t) { return t->stopped; }));
    dirty_ = ended_ > 0;
}

}  // namespace Korv::detail
