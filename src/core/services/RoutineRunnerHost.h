#pragma once
// The scene component a RoutineRunner runs on. Survives scene loads; records
// the thread that created it, which is the main thread.
#include <atomic>
#include <memory>
#include <thread>

#include "core/services/IRoutineRunner.h"
#include "engine/Component.h"

namespace Korv {

class RoutineRunnerHost final : public Component, public IRoutineRunner {
public:
    RoutineRunnerHost();

    bool Destroyed() const override { return destroyed_->load(std::memory_order_acquire); }
    std::thread::id ThreadId() const override { return threadId_; }
    void Release() override;
    void RunRoutine(Routine routine) override;
    void CancelRoutine(const Routine& routine) override;
    void RunInvoke(const Action& action, float time, bool realTime) override;
    void RunInvokeRepeating(const Action& action, float time, float repeatRate, bool realTime) override;
    void CancelInvoke(const Action& action) override;

    // Shared with the runner so that other threads can read it without
    // touching the component.
    std::shared_ptr<std::atomic<bool>> DestroyedFlag() const { return destroyed_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::thread::id threadId_;
    std::shared_ptr<std::atomic<bool>> destroyed_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Korv
