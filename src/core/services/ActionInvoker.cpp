/*
 * Every request gets a new registration number and a coroutine that waits and then consults the
 * table of pending actions before it calls. The table has one entry per action, holding the number
 * of the latest registration, so removing the entry is what withdraws the call. A guard inside
 * each coroutine frame clears the entry when the frame ends, but only while the number is still
 * its own.
 */
#include "core/services/ActionInvoker.h"

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Component.h"

namespace Korv {

namespace {
std::uint64_t g_lastRegistration = 0;
// A plain flag outside the table, still readable after the table is destroyed at exit; guards of
// frames that go away later check it and leave the table alone.
bool g_tableAlive = true;
}  // namespace

// Removes the entry when the routine's frame goes away without having made
// its call (stopped with its component, or refused at start).
struct ActionInvokerEntryGuard {
    Action action;
    std::uint64_t registration;
    ~ActionInvokerEntryGuard() { ActionInvoker::Forget(action, registration); }
};

ActionInvoker::Table& ActionInvoker::Entries() {
    struct Holder {
        Table table;
        ~Holder() { g_tableAlive = false; }
    };
    static Holder holder;
    return holder.table;
}

std::size_t ActionInvoker::PendingCount() { return Entries().size(); }

void ActionInvoker::Forget(const Action& action, std::uint64_t registration) {
    if (!g_tableAlive) return;
    auto& table = Entries();
    auto it = table.find(action);
    // The number keeps a late guard from removing its successor: if registration 4 was replaced by
    // 5, the end of frame 4 finds 5 in the entry and leaves it.
    if (it != table.end() && it->second.registration == registration) table.erase(it);
}

Routine ActionInvoker::OneShot(Action action, std::uint64_t registration, float time, bool realtime,
                               bool nextFrame) {
    ActionInvokerEntryGuard guard{action, registration};
    if (nextFrame)
        co_yield nullptr;
    else if (realtime)
        co_yield WaitForSecondsRealtime{time};
    else
        co_yield WaitForSeconds{time};
    auto& table = Entries();
    auto it = table.find(action);
    // Whichever registration's wait ends first makes the one call.
    if (it == table.end()) co_return;
    // Erased before the call, so the action can register itself again from inside; the guard then
    // sees a newer number and keeps that entry.
    table.erase(it);
    action();
}

Routine ActionInvoker::Repeating(Action action, std::uint64_t registration, float time, float repeatRate,
                                 bool realtime) {
    ActionInvokerEntryGuard guard{action, registration};
    if (realtime)
        co_yield WaitForSecondsRealtime{time};
    else
        co_yield WaitForSeconds{time};
    // The table is asked again after every wait, so a removed entry ends the loop. With time 2 and
    // repeatRate 5 the calls come at about 2, 7 and 12 seconds.
    while (Entries().count(action)) {
        action();
        if (realtime)
            co_yield WaitForSecondsRealtime{repeatRate};
        else
            co_yield WaitForSeconds{repeatRate};
    }
}

void ActionInvoker::Register(Component* component, const Action& action, Routine routine,
                             std::uint64_t registration, bool repeating) {
    if (!component) {
        Log::Warning(Fmt("[ActionInvoker] No component to run action '{0}' on.", action.MethodName()));
        return;
    }
    auto& table = Entries();
    if (auto it = table.find(action); it != table.end()) {
        Log::Warning(Fmt("[ActionInvoker] Overriding enumerator for action '{0}'.", action.MethodName()));
        // The new number is in place before the old routine is stopped, so the old guard cannot
        // remove the entry. A replaced one-shot keeps waiting: 5 s replaced at once by 10 s calls
        // after 5 s, and the second wait finds no entry.
        Entry old = it->second;
        it->second = Entry{registration, {}, component, repeating};
        // A replaced repeating call must not keep its own period next to the new one.
        if (old.repeating)
            if (Component* host = old.host.Get()) host->StopRoutine(old.routine);
    } else {
        table.emplace(action, Entry{registration, {}, component, repeating});
    }
    RoutineHandle handle = component->StartRoutine(std::move(routine));
    if (!handle) {
        // Refused (inactive component): nothing will ever call it.
        Forget(action, registration);
        return;
    }
    // The entry went in before the start with an empty handle, so it is looked up afresh here; the
    // handle is stored only if this registration still owns the entry.
    if (auto it = table.find(action); it != table.end() && it->second.registration == registration)
        it->second.routine = handle;
}

void ActionInvoker::Invoke(Component* component, const Action& action, float time, bool realtime) {
    const auto id = ++g_lastRegistration;
    Register(component, action, OneShot(action, id, time, realtime, false), id, false);
}

void ActionInvoker::InvokeNextFrame(Component* component, const Action& action) {
    const auto id = ++g_lastRegistration;
    Register(component, action, OneShot(action, id, 0.0f, false, true), id, false);
}

void ActionInvoker::InvokeRepeating(Component* component, const Action& action, float time, float repeatRate,
                                    bool realtime) {
    const auto id = ++g_lastRegistration;
    Register(component, action, Repeating(action, id, time, repeatRate, realtime), id, true);
}

bool ActionInvoker::IsInvoking(Component*, const Action& action) { return Entries().count(action) != 0; }

void ActionInvoker::CancelInvoke(Component* component, const Action& action) {
    auto& table = Entries();
    auto it = table.find(action);
    if (it == table.end()) return;
    // Copied because the erase ends the entry's life while its host and routine are still needed
    // below.
    Entry entry = it->second;
    table.erase(it);
    // The named host is the one asked for; the routine runs where it was registered.
    Component* host = entry.host.Get();
    if (!host) host = component;
    if (host) host->StopRoutine(entry.routine);
}

}  // namespace Korv
