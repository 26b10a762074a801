/*
 * Sends two web requests through a runner to a real loopback HTTP server, and checks that a
 * request is sent and disposed whether or not a completion callback is passed. The test keeps its
 * own handles to both requests, so it can still ask them for their disposed state.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "core/services/RoutineRunner.h"
#include "engine/http/WebRequest.h"
#include "support/engine/EngineTestSupport.h"
#include "support/http/LoopbackServer.h"

// Kept apart from the runner's cross-thread tests: the loopback server's own
// threads live in an uninstrumented library that ThreadSanitizer cannot see into.

using namespace Korv;
using Korv::Testing::EngineTest;

class RoutineRunnerTest : public EngineTest {
protected:
    RoutineRunner runner{"ServerRoutineRunner"};
};

TEST_F(RoutineRunnerTest, SendWebRequestWithoutCallbackStillSendsAndDisposes) {
    Testing::LoopbackServer server;
    // Atomic because the handler runs on the server's threads while the test thread reads the
    // count.
    std::atomic<int> hits{0};
    server.Raw().Get("/ping", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("pong", "text/plain");
    });
    server.Start();
    auto quiet = Http::WebRequest::Get(server.Url("/ping"));
    runner.SendWebRequest(quiet);
    std::string answer;
    auto loud = Http::WebRequest::Get(server.Url("/ping"));
    runner.SendWebRequest(loud, [&](Http::WebRequest& r) { answer = r.Text(); });
    ASSERT_TRUE(PumpUntil([&] { return quiet->IsDisposed() && loud->IsDisposed(); }));
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(answer, "pong");
}

