/*
 * Implements the shared state behind Routine values and the stepping of its coroutine frame. The
 * promise creates the state, MoveNext resumes the frame and turns an escaped exception into a log
 * line, and both ending and stopping lead to RoutineState::Release. That state can outlive the
 * frame, so Done, Id and Name still answer after the end.
 */
#include "engine/Routine.h"

#include <atomic>
#include <exception>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Engine.h"
#include "engine/RoutineScheduler.h"
#include "engine/http/WebRequest.h"

namespace Korv {

namespace detail {

namespace {
std::atomic<std::uint64_t> g_lastRoutineId{0};
}

struct RoutineState {
    std::coroutine_handle<RoutinePromise> handle;
    std::uint64_t id = ++g_lastRoutineId;
    std::string name;
    const char* function = "";
    bool running = false;
    bool stopRequested = false;
    bool finished = false;

    // Clears the handle before destroying the frame: destructors of the routine's locals may call
    // Stop on this same routine, and the nested call must then find nothing left to destroy.
    void Release() {
        if (handle) {
            auto h = handle;
            handle = {};
            h.destroy();
        }
        finished = true;
    }
    ~RoutineState() { Release(); }
};

Routine RoutinePromise::get_return_object() {
    auto s = std::allocate_shared<RoutineState>(BlockPool::Allocator<RoutineState>());
    s->handle = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    s->function = function;
    // A plain pointer, because a shared one held inside the frame would form a cycle with the
    // state that owns the frame.
    state = s.get();
    return Routine(std::move(s));
}

std::suspend_always RoutinePromise::yield_value(Http::WebRequest& request) {
    current = Yield{};
    current.kind = Yield::Kind::WebRequest;
    current.request = &request;
    return {};
}

std::suspend_always RoutinePromise::yield_value(std::shared_ptr<Http::WebRequest> request) {
    current = Yield{};
    current.kind = Yield::Kind::WebRequest;
    // Read before the move on the next line, which leaves the parameter empty.
    current.request = request.get();
    current.ownedRequest = std::move(request);
    return {};
}

}  // namespace detail

bool Routine::MoveNext() {
    auto* s = state_.get();
    if (!s || s->finished || !s->handle) return false;
    if (s->running) {
        Log::Error(Fmt("Routine '{0}' resumed while it is running.", Name()));
        return false;
    }
    // Keep the state alive even if the routine drops the last other reference.
    auto keep = state_;
    s->running = true;
    s->handle.resume();
    s->running = false;
    // The promise lives inside the frame, so its error has to be read, and the message copied out,
    // before Release destroys it.
    auto& promise = s->handle.promise();
    if (promise.error) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Log::Error(Fmt("Routine '{0}' failed: {1}", Name(), what));
        s->Release();
        return false;
    }
    // A stop asked for from inside the routine takes effect here, once the frame is suspended.
    // What the routine yielded in that step is dropped.
    if (s->handle.done() || s->stopRequested) {
        s->Release();
        return false;
    }
    return true;
}

const Yield& Routine::Current() const {
    static const Yield none{};
    auto* s = state_.get();
    if (!s || !s->handle) return none;
    return s->handle.promise().current;
}

bool Routine::Done() const { return !state_ || state_->finished; }

// A running frame can't be destroyed under its own feet, so a stop from inside only sets a flag
// that MoveNext acts on after the resume returns. A suspended frame is released at once.
void Routine::Stop() {
    auto* s = state_.get();
    if (!s) return;
    if (s->running)
        s->stopRequested = true;
    else
        s->Release();
}

std::uint64_t Routine::Id() const { return state_ ? state_->id : 0; }

std::string Routine::Name() const {
    if (!state_) return "<none>";
    if (!state_->name.empty()) return state_->name;
    if (state_->function && *state_->function) {
        // "Korv::Routine Ns::Type::Method(args)" reads better without the return type.
        std::string f = state_->function;
        const std::string prefix = "Korv::Routine ";
        if (f.rfind(prefix, 0) == 0) f.erase(0, prefix.size());
        return f;
    }
    return Fmt("Routine#{0}", state_->id);
}

Routine& Routine::Named(std::string name) {
    if (state_) state_->name = std::move(name);
    return *this;
}

// The id is the scheduler's task id, which is counted separately from Routine::Id; the two must
// not be mixed.
bool RoutineHandle::IsRunning() const {
    auto* engine = Engine::Current();
    return engine && id_ != 0 && engine->Routines().IsRunning(id_);
}

}  // namespace Korv
