#include <gtest/gtest.h>

#include <atomic>
#include <functional>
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
    EXPECT_EQ(count, 10);
    EXPECT_TRUE(e.Remove(t));
    EXPECT_FALSE(e.Remove(t));
    EXPECT_TRUE(e.Empty());
}

TEST(Event, AddAndRemoveFromOtherThreads) {
    Event<> e;
    std::atomic<int> fired{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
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
        EXPECT_FALSE(first.Active());
        EXPECT_TRUE(moved.Active());
        event.Fire(1);
        Subscription replaced = event.Subscribe([&](int v) { seen.push_back(10 * v); });
        replaced = event.Subscribe([&](int v) { seen.push_back(100 * v); });  // the old one ends
        event.Fire(2);
        EXPECT_EQ(event.Count(), 2u);
    }
    event.Fire(3);  // both handles are gone
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 200}));
    EXPECT_TRUE(event.Empty());
}

TEST(Event, AHandleOutlivingItsEventDoesNothing) {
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
        e.Add([&] {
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
        event.reset();  // the owner goes while the rest still runs
    });
    event->Add([&](int v) { seen.push_back(10 * v); });
    event->Fire(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
    EXPECT_EQ(event, nullptr);
}

TEST(Event, FiresFromSeveralThreadsWhileOthersSubscribe) {
    Event<> e;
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
    EXPECT_EQ(steady.load(), 900);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(StringFormat, PositionalSubstitution) {
    struct Case { const char* format; std::vector<std::string> args; const char* expected; };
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
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "care"));
        EXPECT_FALSE(capture.Contains(LogLevel::Error, "care"));
        {
            LogCapture inner;
            Log::Info("inner only");
            EXPECT_TRUE(inner.Contains("inner only"));
        }
        EXPECT_FALSE(capture.Contains("inner only"));
        Log::Info("after");
        EXPECT_TRUE(capture.Contains("after"));
    }
}

#include "core/DeploymentSettings.h"

TEST(DeploymentSettings, ParsesKeyValueLinesAndOverrides) {
    auto t = DeploymentSettings::Parse("# comment\n host = https://example.test \n\nbad line\nkey=a=b\n");
    EXPECT_EQ(t.size(), 2u);
    EXPECT_EQ(t["host"], "https://example.test");
    EXPECT_EQ(t["key"], "a=b");
    DeploymentSettings::Override({{"x", "1"}});
    EXPECT_EQ(DeploymentSettings::Get("x", "0"), "1");
    EXPECT_EQ(DeploymentSettings::Get("y", "fallback"), "fallback");
    EXPECT_FALSE(DeploymentSettings::Get("y"));
}
