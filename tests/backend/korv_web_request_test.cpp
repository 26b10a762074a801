// The stall timeout of a web request, on a scripted transfer and clock:
// it fires only after the limit passes without received bytes.
#include <gtest/gtest.h>

#include "backend/KorvWebRequest.h"

namespace Korv {
namespace {

struct ScriptedTransfer final : KorvWebRequest::Transfer {
    bool done = false, aborted = false, disposed = false;
    std::uint64_t bytes = 0;
    std::string text;
    void Send() override {}
    bool IsDone() const override { return done; }
    std::uint64_t DownloadedBytes() const override { return bytes; }
    void Abort() override { aborted = true; }
    bool IsError() const override { return aborted; }
    std::string Error() const override { return aborted ? "Request aborted" : ""; }
    const std::string& Text() const override { return text; }
    void Dispose() override { disposed = true; }
};

struct Outcome {
    bool timedOut = false;
    bool aborted = false;
    int frames = 0;
};

// Each frame: the clock moves on by `step` seconds and `frame` may change
// the transfer; stops once the routine ends or after 1000 frames.
Outcome Drive(int timeout, double step, const std::function<void(ScriptedTransfer&, int)>& frame, bool setTimeout = true) {
    auto owned = std::make_unique<ScriptedTransfer>();
    ScriptedTransfer& transfer = *owned;
    DateTime now = DateTime::FromUnixTimeSeconds(1600128000);
    KorvWebRequest request(std::move(owned), [&] { return now; });
    if (setTimeout) request.SetTimeout(timeout);
    Routine routine = request.SendWebRequest();
    Outcome run;
    while (routine.MoveNext() && run.frames < 1000) {
        ++run.frames;
        now = now.AddSeconds(step);
        frame(transfer, run.frames);
    }
    run.timedOut = request.HasTimedOut();
    run.aborted = transfer.aborted;
    return run;
}

TEST(KorvWebRequestTest, StallsTimeOutOnlyWithoutDownloadProgress) {
    struct Case {
        const char* name;
        int timeout;
        bool setTimeout;
        std::function<void(ScriptedTransfer&, int)> frame;
        bool timedOut;
    };
    const Case cases[] = {
        {"no timeout set, stalled for ever", 0, false, [](ScriptedTransfer&, int) {}, false},
        {"timeout 0, stalled for ever", 0, true, [](ScriptedTransfer&, int) {}, false},
        {"bytes keep arriving long past the limit", 5, true,
         [](ScriptedTransfer& t, int f) {
             t.bytes += 10;
             t.done = f == 200;
         },
         false},
        {"a long upload with no download", 5, true, [](ScriptedTransfer&, int) {}, true},
    };
    for (const Case& c : cases) {
        Outcome run = Drive(c.timeout, 1.0, c.frame, c.setTimeout);
        EXPECT_EQ(run.timedOut, c.timedOut) << c.name;
        EXPECT_EQ(run.aborted, c.timedOut) << c.name;
        if (c.timedOut) {
            EXPECT_EQ(run.frames, 5) << c.name;
        }
    }
}

TEST(KorvWebRequestTest, ARequestDoneInTheFrameItIsCheckedDoesNotTimeOut) {
    // The clock jumps far past the limit in the frame the answer lands.
    Outcome run = Drive(5, 60.0, [](ScriptedTransfer& t, int) { t.done = true; });
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.frames, 1);
}

}  // namespace
}  // namespace Korv
