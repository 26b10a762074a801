#pragma once
// Runs a parameterless action later — after a delay, on the next frame, or
// repeatedly — as a routine hosted by a component the caller names. One
// process-wide table of pending actions lets a caller ask whether an action
// is pending and cancel it by the same action value. Main thread only.
//
// Entries end with their one-shot call, a cancel, their replacement, or when
// the engine stops their routine (its component deactivated or destroyed):
// an action whose routine can no longer run is not reported as invoking.
// Replacing a repeating registration stops the old routine, so an action
// never repeats on two periods at once.
#include <cstdint>
#include <unordered_map>

#include "core/Action.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"

namespace Korv {

class Component;

class ActionInvoker {
public:
    // Waits time seconds (scaled, or real when realtime), then calls once.
    static void Invoke(Component* component, const Action& action, float time, bool realtime);
    static void InvokeNextFrame(Component* component, const Action& action);
    // Waits time seconds, then calls and waits repeatRate seconds, again and again.
    static void InvokeRepeating(Component* component, const Action& action, float time, float repeatRate,
                                bool realtime);
    // True while the table holds the action; the component is not consulted.
    static bool IsInvoking(Component* component, const Action& action);
    static void CancelInvoke(Component* component, const Action& action);

    // Number of pending actions.
    static std::size_t PendingCount();

private:
    struct Entry {
        std::uint64_t registration = 0;
        RoutineHandle routine;
        WeakRef<Component> host;
        bool repeating = false;
    };
    using Table = std::unordered_map<Action, Entry, Action::Hash>;
    static Table& Entries();
    static void Register(Component* component, const Action& action, Routine routine, std::uint64_t registration,
                         bool repeating);
    static Routine OneShot(Action action, std::uint64_t registration, float time, bool realtime, bool nextFrame);
    static Routine Repeating(Action action, std::uint64_t registration, float time, float repeatRate, bool realtime);

    friend struct ActionInvokerEntryGuard;
    static void Forget(const Action& action, std::uint64_t registration);
};

}  // namespace Korv
