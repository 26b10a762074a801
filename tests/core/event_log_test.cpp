/*
 * Drives an event list through the changes that can happen around a dispatch: handlers that add,
 * remove or destroy while it runs, several threads at once, and handles that outlive the event.
 * The rule behind most expectations is that a dispatch runs the handlers present when it began,
 * and changes show from the next one. Smaller tests cover text formatting, log capture and
 * key=value settings. The allocation test depends on the global operator new defined at the end,
 * which counts into a per-thread variable.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <new>
#include <random>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Event.h"
#include "core/Log.h"
#include "core/StringFormat.h"

using namespace Korv;

TEST(Event, FiresInSubscriptionOrderOverASnapshot) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the handler that captures it by reference. The token is stored when Add
    // returns, so the handler reads the right value when Fire runs later.
    EventToken self = 0;
    e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    self = e.Add([&](int v) {
        calls.push_back("b" + std::to_string(v));
        e.Remove(self);  // unsubscribing itself mid-dispatch
        e.Add([&](int) { calls.push_back("late"); });
    });
    e.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });
    e.Fire(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1"}));
    calls.clear();
    e.Fire(2);
    // The second round shows both changes: b is gone, and late, which stayed silent in the round
    // that added it, runs at the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "c2", "late"}));
}

TEST(Event, RemovesByTokenAndOwner) {
    Event<> e;
    int owner = 0, count = 0;
    e.Add([&] { ++count; }, &owner);
    e.Add([&] { ++count; }, &owner);
    EventToken t = e.Add([&] { count += 10; });
    EXPECT_EQ(e.RemoveOwner(&owner), 2u);
    e.Fire();
    // The third handler adds 10 and the owned ones 1 each, so a total of 11 or 12 would show that
    // an owned handler had stayed.
    EXPECT_EQ(count, 10);
    EXPECT_TRUE(e.Remove(t));
    // A token works once; removing it again reports false and changes nothing.
    EXPECT_FALSE(e.Remove(t));
    EXPECT_TRUE(e.Empty());
}

TEST(Event, AddAndRemoveFromOtherThreads) {
    Event<> e;
    std::atomic<int> fired{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            // Each of the four threads adds and removes 200 handlers while the main thread fires.
            // How many get called depends on timing, so fired is not checked; what must hold is
            // that the list is empty after the joins.
            for (int k = 0; k < 200; ++k) e.Remove(e.Add([&] { ++fired; }));
        });
    for (int k = 0; k < 200; ++k) e.Fire();
    for (auto& t : threads) t.join();
    EXPECT_TRUE(e.Empty());
}

TEST(Event, ASubscriptionEndsWithItsHandle) {
    Event<int> event;
    std::vector<int> seen;
    {
        Subscription first = event.Subscribe([&](int v) { seen.push_back(v); });
        Subscription moved = std::move(first);  // the move carries the subscription
        // Read after the move on purpose: the source handle must be inactive, or both handles
        // would end the same subscription.
        EXPECT_FALSE(first.Active());
        EXPECT_TRUE(moved.Active());
        event.Fire(1);
        Subscription replaced = event.Subscribe([&](int v) { seen.push_back(10 * v); });
        // Assigning ends the subscription the handle held before, so Fire(2) records 2 and 200 but
        // no 20, and two subscriptions remain.
        replaced = event.Subscribe([&](int v) { seen.push_back(100 * v); });  // the old one ends
        event.Fire(2);
        EXPECT_EQ(event.Count(), 2u);
    }
    event.Fire(3);  // both handles are gone
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 200}));
    EXPECT_TRUE(event.Empty());
}

TEST(Event, AHandleOutlivingItsEventDoesNothing) {
    // Declared outside the block so that it is destroyed after the event. It then has to know by
    // itself that the event is gone.
    Subscription handle;
    {
        Event<> event;
        handle = event.Subscribe([] {});
        EXPECT_TRUE(handle.Active());
    }
    EXPECT_FALSE(handle.Active());
    handle.Reset();  // must not touch the destroyed event
}

TEST(Event, ADispatchInProgressKeepsItsHandlersWhateverTheyChange) {
    struct Case { const char* name; std::function<void(Event<>&, std::vector<std::string>&)> change; std::vector<std::string> first, second; };
    // In the first row the nested fire works on a newer list and records "other" and "added"; the
    // outer one then finishes its own older list with "other". In the two rows after it, "other"
    // has been removed but still runs once, because the dispatch had already begun, and the second
    // fire finds nothing.
    const Case cases[] = {
        {"a nested fire sees a subscription the outer one added",
         [](Event<>& e, std::vector<std::string>& calls) {
             e.Add([&calls] { calls.push_back("added"); });
             e.Fire();
         },
         {"change", "other", "added", "other"}, {"other", "added"}},
        {"every other subscription leaves",
         [](Event<>& e, std::vector<std::string>&) { e.Clear(); },
         {"change", "other"}, {}},
        {"an owner's subscriptions leave",
         [](Event<>& e, std::vector<std::string>&) { e.RemoveOwner(&e); },
         {"change", "other"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> e;
        std::vector<std::string> calls;
        bool changed = false;
        // The event's own address serves merely as an owner key, shared by both handlers so that
        // RemoveOwner can take them together.
        e.Add([&] {
            // The nested fire in the first row calls this handler again; without the flag it would
            // fire without end. The flag also keeps the handler quiet in the second round.
            if (changed) return;
            changed = true;
            calls.push_back("change");
            c.change(e, calls);
        }, &e);
        e.Add([&] { calls.push_back("other"); }, &e);
        e.Fire();  // the first handler changes the list while the second is still to come
        EXPECT_EQ(calls, c.first);
        calls.clear();
        e.Fire();
        EXPECT_EQ(calls, c.second);
    }
}

TEST(Event, AHandlerMayDestroyItsEventMidDispatch) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> seen;
    event->Add([&](int v) {
        seen.push_back(v);
        // Destroys the event from inside its own Fire. The value 10 recorded afterwards shows that
        // the dispatch holds its handlers independently of the event object.
        event.reset();  // the owner goes while the rest still runs
    });
    event->Add([&](int v) { seen.push_back(10 * v); });
    event->Fire(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
    EXPECT_EQ(event, nullptr);
}

TEST(Event, FiresFromSeveralThreadsWhileOthersSubscribe) {
    Event<> e;
    // Handlers run on whichever thread calls Fire, so the counter has to be atomic.
    std::atomic<int> steady{0};
    e.Add([&] { ++steady; });
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back([&] {
            for (int k = 0; k < 300; ++k) e.Fire();
        });
    threads.emplace_back([&] {
        for (int k = 0; k < 300; ++k) e.Remove(e.Add([] {}));
    });
    for (auto& t : threads) t.join();
    // Three threads fire 300 times each, and the handler was added before they started, so no
    // dispatch may miss it, however the fourth thread changes the list: 3 * 300 = 900.
    EXPECT_EQ(steady.load(), 900);
    EXPECT_EQ(e.Count(), 1u);
}

// Orders in which a test's subscriptions leave: front to back, back to
// front, and scattered (a fixed shuffle).
std::vector<std::vector<int>> LeavingOrders(int n) {
    std::vector<int> forward(n);
    for (int i = 0; i < n; ++i) forward[i] = i;
    std::vector<int> backward(forward.rbegin(), forward.rend());
    std::vector<int> scattered = forward;
    // The seed is constant, so an order that fails comes up again on the next run of the same
    // build.
    std::mt19937 random(7);
    std::shuffle(scattered.begin(), scattered.end(), random);
    return {forward, backward, scattered};
}

TEST(Event, SubscriptionsLeaveInAnyOrderAndTheRestKeepTheirOrder) {
    constexpr int n = 40;
    for (const auto& order : LeavingOrders(n)) {
        Event<> e;
        std::vector<int> calls;
        std::vector<Subscription> handles(n);
        // i is captured by value because the loop variable changes; each handler has to record its
        // own number.
        for (int i = 0; i < n; ++i) handles[i] = e.Subscribe([&calls, i] { calls.push_back(i); });
        // Every removal but the last few of the order, so the dead pile up
        // past the living and are swept out while some remain.
        std::vector<bool> left(n, false);
        // 35 of the 40 leave. The list is fired after removals 1, 8, 15, 22 and 29, so its order
        // is checked while 39 down to 11 handlers are alive.
        for (int k = 0; k < n - 5; ++k) {
            handles[order[k]].Reset();
            left[order[k]] = true;
            if (k % 7 == 0) {  // the list is walked between removals, too
                calls.clear();
                e.Fire();
                std::vector<int> expected;
                for (int i = 0; i < n; ++i)
                    if (!left[i]) expected.push_back(i);
                ASSERT_EQ(calls, expected) << "after " << k + 1 << " left";
            }
        }
        EXPECT_EQ(e.Count(), 5u);
        // Added after the removals, so it must run after the five survivors, not in a place that
        // one of the others left free.
        EventToken late = e.Add([&calls] { calls.push_back(100); });
        calls.clear();
        e.Fire();
        std::vector<int> expected;
        for (int i = 0; i < n; ++i)
            if (!left[i]) expected.push_back(i);
        expected.push_back(100);
        EXPECT_EQ(calls, expected);
        // Tokens of the survivors are still found after the sweeps.
        EXPECT_TRUE(e.Remove(late));
        EXPECT_FALSE(e.Remove(late));
        for (int i = 0; i < n; ++i) {
            // Handles that were reset earlier are reset a second time here, which must do nothing.
            EXPECT_EQ(handles[i].Active(), !left[i]);
            handles[i].Reset();
        }
        EXPECT_TRUE(e.Empty());
        calls.clear();
        e.Fire();
        EXPECT_TRUE(calls.empty());
    }
}

TEST(Event, SubscriptionsLeavingDuringADispatchInAnyOrderStillRunInIt) {
    constexpr int n = 24;  // half before the handler that removes, half after it
    for (const auto& order : LeavingOrders(n)) {
        Event<> e;
        std::vector<int> calls;
        std::vector<EventToken> tokens(n);
        // Goes through Add instead of Subscribe, so the handler in the middle can remove by token
        // and no handle ends a subscription by itself.
        auto add = [&](int i) { tokens[i] = e.Add([&calls, i] { calls.push_back(i); }); };
        for (int i = 0; i < n / 2; ++i) add(i);
        EventToken remover = e.Add([&] {
            // The -1 marks in the record where the removals happen, between handlers 11 and 12.
            calls.push_back(-1);
            // Those already called and those still to come, in the order given.
            for (int i : order)
                if (i % 3 == 0) e.Remove(tokens[i]);
        });
        for (int i = n / 2; i < n; ++i) add(i);
        // Two leave before, so the dispatch starts over a list holding marked entries.
        ASSERT_TRUE(e.Remove(tokens[4]));
        ASSERT_TRUE(e.Remove(tokens[n - 1]));
        e.Fire();
        std::vector<int> expected;
        for (int i = 0; i < n; ++i) {
            if (i == n / 2) expected.push_back(-1);
            // The multiples of 3 are still expected in this round, even 12, 15, 18 and 21, which
            // are removed before their turn.
            if (i != 4 && i != n - 1) expected.push_back(i);
        }
        EXPECT_EQ(calls, expected);
        calls.clear();
        EXPECT_TRUE(e.Remove(remover));
        e.Fire();
        expected.clear();
        for (int i = 0; i < n; ++i)
            if (i % 3 != 0 && i != 4 && i != n - 1) expected.push_back(i);
        EXPECT_EQ(calls, expected);
        // 24 less the eight multiples of 3 and the two removed at the start leaves 14.
        EXPECT_EQ(e.Count(), expected.size());
    }
}

TEST(Event, ALeavingHandlerLetsGoOfWhatItHoldsAtOnce) {
    // Marked entries are swept out later; what their handlers captured must not wait for that.
    Event<> e;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    std::vector<Subscription> keep;
    // Four living subscriptions keep the one that leaves in the minority, so the list has no cause
    // to sweep it out yet.
    for (int i = 0; i < 4; ++i) keep.push_back(e.Subscribe([] {}));
    Subscription holder = e.Subscribe([held] { ++*held; });
    // The copy inside the handler is now the one owner left, so watch expires exactly when that
    // handler is destroyed.
    held.reset();
    // Fired before the handle is reset, so the expiry below also shows that a finished dispatch
    // keeps no copy of its handlers.
    e.Fire();
    EXPECT_FALSE(watch.expired());
    holder.Reset();
    EXPECT_TRUE(watch.expired());
}

TEST(Event, RemoveOwnerAndClearSkipEntriesThatAlreadyLeft) {
    Event<> e;
    int owner = 0;
    std::vector<int> calls;
    std::vector<EventToken> tokens;
    // Odd numbers get the owner, even ones none: 1, 3 and 5 can leave through RemoveOwner.
    for (int i = 0; i < 6; ++i) tokens.push_back(e.Add([&calls, i] { calls.push_back(i); }, i % 2 ? &owner : nullptr));
    EXPECT_TRUE(e.Remove(tokens[1]));   // owned, already gone
    // The entry removed by token must not be counted again, so the answer is 2 and not 3.
    EXPECT_EQ(e.RemoveOwner(&owner), 2u);  // 3 and 5
    e.Fire();
    EXPECT_EQ(calls, (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(e.Remove(tokens[2]));
    EXPECT_EQ(e.Count(), 2u);
    e.Clear();
    EXPECT_TRUE(e.Empty());
    // Tokens handed out before Clear are no longer found after it.
    EXPECT_FALSE(e.Remove(tokens[0]));
}

// Heap allocations made by this thread, to show what an event costs
// before anyone subscribes.
thread_local long t_allocations = 0;

TEST(Event, AnEventNobodySubscribesToAllocatesNothing) {
    // The counter belongs to this thread, so allocations made elsewhere don't disturb it. The
    // checks in the block run between the two readings and must not allocate either when they
    // pass.
    long before = t_allocations;
    {
        Event<int> e;
        e.Fire(1);
        EXPECT_FALSE(e.Remove(1));
        EXPECT_EQ(e.RemoveOwner(&e), 0u);
        e.Clear();
        EXPECT_TRUE(e.Empty());
    }
    EXPECT_EQ(t_allocations, before);
    // The first subscription still makes the rest work as usual.
    Event<int> e;
    std::vector<int> seen;
    Subscription handle = e.Subscribe([&](int v) { seen.push_back(v); });
    // Also shows that the counter is working; without that, the equality above would prove
    // nothing.
    EXPECT_GT(t_allocations, before);
    e.Fire(2);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_TRUE(handle.Active());
}

TEST(Event, ThreadsRacingToSubscribeFirstShareOneEvent) {
    constexpr int threads = 4, each = 50;
    // The race depends on timing, so it is run 20 times, each with a new event that nobody has
    // subscribed to.
    for (int round = 0; round < 20; ++round) {
        auto e = std::make_unique<Event<>>();
        std::atomic<int> fired{0};
        std::latch start(threads);
        // One list per thread, sized before the threads start, so each writes to its own without a
        // lock.
        std::vector<std::vector<Subscription>> handles(threads);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                // The latch lets nobody through until all four have arrived, which makes the first
                // subscriptions meet as closely as possible.
                start.arrive_and_wait();  // all subscribe to an event that has no core yet
                for (int k = 0; k < each; ++k) handles[t].push_back(e->Subscribe([&] { ++fired; }));
            });
        for (auto& w : workers) w.join();
        ASSERT_EQ(e->Count(), static_cast<std::size_t>(threads * each));
        e->Fire();
        // 4 * 50 = 200 calls from a single fire; fewer would mean that some thread had subscribed
        // to an event the others don't share.
        ASSERT_EQ(fired.load(), threads * each);
        // Half the handles leave from their threads, the rest outlive the event.
        workers.clear();
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                // The even positions leave, 25 per thread, so 100 of the 200 remain.
                for (int k = 0; k < each; k += 2) handles[t][k].Reset();
            });
        for (auto& w : workers) w.join();
        ASSERT_EQ(e->Count(), static_cast<std::size_t>(threads * each / 2));
        // Destroyed while 100 handles are still subscribed; they have to turn inactive instead of
        // reaching for the event.
        e.reset();
        for (auto& list : handles)
            for (auto& h : list) EXPECT_FALSE(h.Active());
    }
}

TEST(StringFormat, PositionalSubstitution) {
    struct Case { const char* format; std::vector<std::string> args; const char* expected; };
    // Doubled braces stand for single ones. An index with no argument, a name in place of an index
    // and an unclosed brace all stay in the text as written, so a bad format still gives readable
    // output.
    const Case cases[] = {
        {"'null' cannot be stored for key '{0}'.", {"k"}, "'null' cannot be stored for key 'k'."},
        {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        {"{{0}} {0}", {"x"}, "{0} x"},
        {"{2} missing", {"a"}, "{2} missing"},
        {"{x} {", {}, "{x} {"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatIndexed(c.format, c.args), c.expected) << c.format;
    EXPECT_EQ(Fmt("{0}={1}", "n", 42), "n=42");
}

TEST(Log, CaptureCollectsByLevelAndRestoresSink) {
    {
        LogCapture capture;
        Log::Error("[Korv] broken");
        Log::Warning("careful");
        Log::Info("hello");
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        // Text is matched as a part of the message, and the level has to fit too: "care" is found
        // in "careful" as a warning but not as an error.
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "care"));
        EXPECT_FALSE(capture.Contains(LogLevel::Error, "care"));
        {
            LogCapture inner;
            Log::Info("inner only");
            EXPECT_TRUE(inner.Contains("inner only"));
        }
        // While the inner capture lives it takes the messages for itself; once it ends, the outer
        // one receives them again.
        EXPECT_FALSE(capture.Contains("inner only"));
        Log::Info("after");
        EXPECT_TRUE(capture.Contains("after"));
    }
}

#include "core/DeploymentSettings.h"

TEST(DeploymentSettings, ParsesKeyValueLinesAndOverrides) {
    auto t = DeploymentSettings::Parse("# comment\n host = https://example.test \n\nbad line\nkey=a=b\n");
    // Two entries are left: the comment, the blank line and the line without an equals sign are
    // passed over. Blanks around key and value are trimmed.
    EXPECT_EQ(t.size(), 2u);
    EXPECT_EQ(t["host"], "https://example.test");
    // The first equals sign splits the line, so a value may contain more of them.
    EXPECT_EQ(t["key"], "a=b");
    DeploymentSettings::Override({{"x", "1"}});
    // The override wins over the fallback passed in; without a value for the key the fallback is
    // returned, and without a fallback the result tests false.
    EXPECT_EQ(DeploymentSettings::Get("x", "0"), "1");
    EXPECT_EQ(DeploymentSettings::Get("y", "fallback"), "fallback");
    EXPECT_FALSE(DeploymentSettings::Get("y"));
}

// Counts this thread's allocations for the test above; the rest as usual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++t_allocations;
    // malloc(0) may return null, which would look like a failure here, while operator new has to
    // return a usable pointer even for size 0. Hence at least one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Must release with free, because the memory came from malloc above.
void operator delete(void* p) noexcept { std::free(p); }
// The compiler may call this sized form instead, so it has to match as well.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
