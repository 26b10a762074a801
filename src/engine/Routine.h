#pragma once
// Routines: resumable step sequences written as C++20 coroutines. A function
// returning Routine may `co_yield` one of the values below; the engine resumes
// it once the yielded condition holds:
//
//   co_yield nullptr;                        // (or NextFrame{}) the next frame
//   co_yield WaitForSeconds{2.0};            // two seconds of scaled time
//   co_yield WaitForSecondsRealtime{2.0};    // two seconds of real time
//   co_yield WaitForEndOfFrame{};            // end of the current frame
//   co_yield someWait;                       // a YieldInstruction, polled each frame
//   co_yield WaitUntil([&] { return ready; });
//   co_yield request;                        // an Http::WebRequest until it completes
//   co_yield OtherRoutine();                 // a nested routine, run to its end
//
// A Routine value is a shared reference to one coroutine, like a reference to
// an enumerator: copies refer to the same routine, and equality is identity.
// That is what lets a runner refuse to start a routine twice or stop it by the
// value it was started with.
//
// Write routines as free functions or member functions. A capturing lambda
// that is itself the coroutine would dangle once the lambda object goes;
// pass what it needs as parameters instead (they are copied into the frame).
//
// A custom wait yielded as a temporary (`co_yield WaitForX(...)`) stays alive
// while the routine is suspended on it: temporaries of a co_yield expression
// live across the suspension.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif
#include <string>
#include <utility>

#include "engine/BlockPool.h"

namespace Korv {

namespace Http { class WebRequest; }

// A custom wait: the engine asks KeepWaiting once per frame and resumes the
// routine at the first frame where it answers false.
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    virtual bool KeepWaiting() = 0;
};

// Waits until the predicate answers true.
class WaitUntil final : public YieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool KeepWaiting() override { return !predicate_(); }

private:
    std::function<bool()> predicate_;
};

// Waits while the predicate answers true.
class WaitWhile final : public YieldInstruction {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool KeepWaiting() override { return predicate_(); }

private:
    std::function<bool()> predicate_;
};

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    double seconds = 0.0;  // scaled game-loop time (Time::DeltaTime)
};
struct WaitForSecondsRealtime {
    double seconds = 0.0;  // real time (Time::RealtimeSinceStartup)
};

class Routine;
struct Yield;

namespace detail {
struct RoutineState;
struct RoutinePromise;
}  // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;

    // Runs the routine up to its next yield. False once it has ended (or was
    // stopped, or is empty). An exception escaping the routine is logged as an
    // error and ends it.
    bool MoveNext();
    // The value of the last yield; only meaningful after MoveNext answered true.
    const Yield& Current() const;
    bool Done() const;
    // Ends the routine for good: its frame is released and MoveNext answers
    // false. Safe to call from inside the routine itself.
    void Stop();

    bool IsValid() const { return state_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    std::uint64_t Id() const;
    // The coroutine's function name, for log lines.
    std::string Name() const;
    // Replaces the name used in log lines.
    Routine& Named(std::string name);

    friend bool operator==(const Routine& a, const Routine& b) { return a.state_ == b.state_; }

    struct Hash {
        std::size_t operator()(const Routine& r) const { return std::hash<const void*>()(r.state_.get()); }
    };

private:
    friend struct detail::RoutinePromise;
    explicit Routine(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::RoutineState> state_;
};

// What a routine yielded.
struct Yield {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Custom, WebRequest, Nested };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    YieldInstruction* custom = nullptr;             // Custom: alive while the routine waits on it
    std::shared_ptr<YieldInstruction> ownedCustom;  // set when the routine yielded a shared pointer
    Http::WebRequest* request = nullptr;            // WebRequest
    std::shared_ptr<Http::WebRequest> ownedRequest;
    Routine nested;                                 // Nested

    static Yield Custom(YieldInstruction& w) {
        Yield y;
        y.kind = Kind::Custom;
        y.custom = &w;
        return y;
    }
};

namespace detail {

// The name of the function that made the coroutine, taken at its start. A
// type of its own, so that no coroutine's parameters can match it.
struct CallerName {
    const char* name;
};

struct RoutinePromise {
#if defined(__cpp_lib_source_location)
    explicit RoutinePromise(std::source_location where = std::source_location::current())
        : function(where.function_name()) {}
#else
    // The clang the fuzz build uses has no std::source_location yet; the
    // bare function name serves the log lines as well.
    explicit RoutinePromise(CallerName where = CallerName{__builtin_FUNCTION()}) : function(where.name) {}
#endif

    // Frames come from the engine's block pool: a routine started every few
    // frames (a row of plings, a popup's wait) then costs no allocation.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Release(frame, size); }

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) { current = Yield{}; return {}; }
    std::suspend_always yield_value(NextFrame) { current = Yield{}; return {}; }
    std::suspend_always yield_value(WaitForEndOfFrame) {
        current = Yield{};
        current.kind = Yield::Kind::EndOfFrame;
        return {};
    }
    std::suspend_always yield_value(WaitForSeconds w) {
        current = Yield{};
        current.kind = Yield::Kind::Seconds;
        current.seconds = w.seconds;
        return {};
    }
    std::suspend_always yield_value(WaitForSecondsRealtime w) {
        current = Yield{};
        current.kind = Yield::Kind::RealSeconds;
        current.seconds = w.seconds;
        return {};
    }
    std::suspend_always yield_value(YieldInstruction& w) {
        current = Yield::Custom(w);
        return {};
    }
    std::suspend_always yield_value(YieldInstruction&& w) {
        current = Yield::Custom(w);
        return {};
    }
    std::suspend_always yield_value(std::shared_ptr<YieldInstruction> w) {
        current = Yield{};
        current.kind = Yield::Kind::Custom;
        current.custom = w.get();
        current.ownedCustom = std::move(w);
        return {};
    }
    template <typename W>
        requires std::is_base_of_v<YieldInstruction, W>
    std::suspend_always yield_value(std::shared_ptr<W> w) {
        return yield_value(std::static_pointer_cast<YieldInstruction>(std::move(w)));
    }
    std::suspend_always yield_value(Http::WebRequest& request);
    std::suspend_always yield_value(std::shared_ptr<Http::WebRequest> request);
    std::suspend_always yield_value(Routine nested) {
        current = Yield{};
        current.kind = Yield::Kind::Nested;
        current.nested = std::move(nested);
        return {};
    }
    // A pre-built yield, as a runner passes on what its inner routine yielded.
    std::suspend_always yield_value(Yield y) {
        current = std::move(y);
        return {};
    }

    const char* function;
    Yield current;
    std::exception_ptr error;
    RoutineState* state = nullptr;
};

}  // namespace detail

// Identifies one routine started on a component; stop it with
// Component::StopRoutine. Empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t Id() const { return id_; }
    bool IsValid() const { return id_ != 0; }
    explicit operator bool() const { return IsValid(); }
    // True while the engine still runs this routine.
    bool IsRunning() const;
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace Korv
