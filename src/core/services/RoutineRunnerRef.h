#pragma once
// A runner pointer for an object that may outlive the runner it was given: a
// scene view torn down after the session, or a model that something else
// still holds when the session's runner goes. Beside the pointer it keeps
// the host's destroyed flag, which outlives both, and hands the runner out
// only while that host lives; a runner without a host runs nothing, so it is
// never handed out either.
#include <atomic>
#include <memory>

namespace Korv {

class RoutineRunner;

class RoutineRunnerRef {
public:
    RoutineRunnerRef() = default;
    explicit RoutineRunnerRef(RoutineRunner* runner);

    // Whether a runner was given at all (tools and plain tests give none);
    // never a way to reach it.
    bool Given() const { return runner_ != nullptr; }
    // The runner while its host lives; null once it has been released or
    // freed. Starts and stops both ask this.
    RoutineRunner* Live() const {
        return released_ && !released_->load(std::memory_order_acquire) ? runner_ : nullptr;
    }

private:
    RoutineRunner* runner_ = nullptr;
    std::shared_ptr<std::atomic<bool>> released_;
};

}  // namespace Korv
