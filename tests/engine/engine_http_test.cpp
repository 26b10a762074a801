/*
 * Drives WebRequest end to end against a real HTTP server on loopback. Each test builds a request
 * for one of the routes registered in SetUp, sends it, advances engine frames until it is done,
 * and checks the result, status and body. The POST handlers copy what they received into fixture
 * strings, so those may be read only once the request has completed. The time-out tests step the
 * engine's clock by hand instead of waiting in real time, and the last test leaves the waiting to
 * a routine.
 */
#include <gtest/gtest.h>

#include "core/Compression.h"
#include "core/FileSystem.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/http/HttpClient.h"
#include "engine/http/WebRequest.h"
#include "support/engine/EngineTestSupport.h"
#include "support/http/LoopbackServer.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
using namespace Korv::Http;
using Korv::Testing::EngineTest;
using Korv::Testing::LoopbackServer;
using Korv::Testing::RoutineHost;

class HttpRequests : public EngineTest {
protected:
    void SetUp() override {
        auto& s = server.Raw();
        s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Test", "yes");
            res.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
            // The explicit length keeps all four bytes; built from the bare literal, the string
            // would stop at the embedded zero and hold only "a".
            res.set_content(std::string("a\0b\xff", 4), "application/octet-stream");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        s.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            formBody = req.body;
            formContentType = req.get_header_value("Content-Type");
            res.set_content("ok", "text/plain");
        });
        s.Post("/multipart", [this](const httplib::Request& req, httplib::Response& res) {
            // httplib keeps the parts in a multimap sorted by name, so "file" is listed before
            // "friendcode" whatever order the client sent them in.
            for (const auto& [name, file] : req.files) parts += name + "=" + file.content + "|" + file.filename + ";";
            res.set_content("ok", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2 * 1024 * 1024, 'x'), "application/octet-stream");
        });
        // 20 MB of zeros that travel as about 20 KB: the limit is on what it inflates to.
        s.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            const Bytes packed = StringCompression::Compress(std::string(20 * 1024 * 1024, '\0'));
            // Without this header the client would take the packed bytes as the body itself and
            // have nothing to inflate.
            res.set_header("Content-Encoding", "gzip");
            res.set_content(std::string(packed.begin(), packed.end()), "application/octet-stream");
        });
        // No length announced: the body is only counted as it arrives.
        s.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
            // httplib calls the provider again and again with the number of bytes written so far.
            // 64 chunks of 64 KiB make 4 MiB, and the next call ends the body.
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 4 * 1024 * 1024) {
                    sink.done();
                    return true;
                }
                const std::string chunk(64 * 1024, 'y');
                // A failed write returns false, which ends the transfer when the client has hung
                // up, as it may after reaching its limit.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server.Silent("/silent");
        server.Start();
    }

    // Sends and pumps frames until the request is done.
    void Complete(WebRequest& r) {
        // The assertion needs a void function and, when it fails, leaves only this helper; the
        // calling test goes on to its own checks.
        r.Send();
        ASSERT_TRUE(PumpUntil([&] { return r.IsDone(); })) << r.Url();
    }

    LoopbackServer server;
    // Filled by the POST handlers on the server's side. The answer goes out after the handler
    // returns, so a completed request means they are set. Entries are appended to parts, so a
    // second multipart request in one test would add to the first.
    std::string formBody, formContentType, parts;
};

TEST_F(HttpRequests, HeadAndGetReturnHeadersAndBytes) {
    // httplib answers HEAD through the GET handler but leaves the body out, so the headers match
    // those of the GET below while the text stays empty.
    auto head = WebRequest::Head(server.Url("/bytes"));
    Complete(*head);
    EXPECT_EQ(head->GetResult(), Result::Success);
    EXPECT_EQ(head->ResponseCode(), 200);
    EXPECT_EQ(head->GetResponseHeader("x-test"), "yes") << "header names compare case-insensitively";
    EXPECT_EQ(head->GetResponseHeader("Date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_TRUE(head->Text().empty());

    auto get = WebRequest::Get(server.Url("/bytes"));
    Complete(*get);
    EXPECT_FALSE(get->IsError());
    EXPECT_EQ(get->Data(), (std::vector<std::uint8_t>{'a', 0, 'b', 0xff}));
}

TEST_F(HttpRequests, HttpStatusAndNetworkFailuresAreToldApart) {
    auto missing = WebRequest::Get(server.Url("/missing"));
    Complete(*missing);
    EXPECT_EQ(missing->GetResult(), Result::ProtocolError);
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_EQ(missing->ResponseCode(), 404);
    EXPECT_EQ(missing->Text(), "nope");

    // Starting and stopping a server yields a port on which nothing listens any more, so
    // connecting to it is refused. No answer ever arrives, hence the response code of 0.
    LoopbackServer closed;
    closed.Start();
    const std::string url = closed.Url("/x");
    closed.Stop();
    auto refused = WebRequest::Get(url);
    Complete(*refused);
    EXPECT_EQ(refused->GetResult(), Result::ConnectionError);
    EXPECT_TRUE(refused->IsNetworkError());
    EXPECT_EQ(refused->ResponseCode(), 0);
    EXPECT_FALSE(refused->Error().empty());

    auto notWeb = WebRequest::Get("file:///etc/passwd");
    Complete(*notWeb);
    EXPECT_EQ(notWeb->GetResult(), Result::ConnectionError) << "only http and https are spoken";
}

TEST_F(HttpRequests, FormFieldsKeepTheirOrderAndAreEscaped) {
    // The names are deliberately not in alphabetical order, so sorting them would show. A space
    // becomes %20 rather than a plus sign, "&" and "=" inside a value become %26 and %3D, "é"
    // becomes its two UTF-8 bytes %C3%A9, and an empty value still sends "m=".
    auto post = WebRequest::PostForm(server.Url("/form"), {{"z", "1"}, {"a", "x y&z=é"}, {"m", ""}});
    Complete(*post);
    EXPECT_EQ(post->GetResult(), Result::Success);
    EXPECT_EQ(formBody, "z=1&a=x%20y%26z%3D%C3%A9&m=");
    EXPECT_EQ(formContentType, "application/x-www-form-urlencoded");
}

TEST_F(HttpRequests, MultipartSendsFieldsAndFiles) {
    // Each part gives its name, content, file name and content type. A plain field leaves the last
    // two empty, which the handler records as nothing after the bar.
    auto post = WebRequest::PostMultipart(server.Url("/multipart"),
                                          {{"friendcode", "ABC", "", ""}, {"file", "{\"a\":1}", "seq.json", "application/json"}});
    Complete(*post);
    EXPECT_EQ(post->GetResult(), Result::Success);
    EXPECT_EQ(parts, "file={\"a\":1}|seq.json;friendcode=ABC|;");
}

TEST_F(HttpRequests, DownloadWritesTheFileOnlyOnSuccess) {
    Testing::TempFolder folder;
    // The test never creates "sub", so the download has to make the folder itself before it can
    // write the file.
    const std::string target = folder / "sub/asset.bin";
    auto ok = WebRequest::Download(server.Url("/bytes"), target);
    Complete(*ok);
    EXPECT_EQ(ok->GetResult(), Result::Success);
    EXPECT_EQ(FileSystem::ReadFile(target), std::string("a\0b\xff", 4));
    EXPECT_EQ(ok->DownloadedBytes(), 4u);

    const std::string other = folder / "error.bin";
    auto bad = WebRequest::Download(server.Url("/missing"), other);
    Complete(*bad);
    EXPECT_EQ(bad->GetResult(), Result::ProtocolError);
    EXPECT_FALSE(FileSystem::Exists(other)) << "an error page is not saved as the asset";
}

// A body over the request's limit stops the transfer and fails it, whether
// its length was announced, it came inflated from a small gzip answer, or
// it streamed without a length; within the limit it arrives whole.
TEST_F(HttpRequests, AnOversizedBodyIsStoppedAndFails) {
    struct Row {
        const char* path;
        std::uint64_t limit;
        bool fits;
    };
    // A limit of 0 in a row leaves the request's default in place. With it the 2 MiB body passes
    // and the 20 MiB inflated one fails, so the default has to lie between the two. The 4 MiB
    // stream is tried on both sides of its size, with limits of 1 MiB and 8 MiB.
    for (const Row& row : {Row{"/big", 1024 * 1024, false}, Row{"/bomb", 1024 * 1024, false},
                           Row{"/stream", 1024 * 1024, false}, Row{"/big", 0, true},
                           Row{"/stream", 8 * 1024 * 1024, true}, Row{"/bomb", 0, false}}) {
        SCOPED_TRACE(std::string(row.path) + " limit " + std::to_string(row.limit));
        auto r = WebRequest::Get(server.Url(row.path));
        if (row.limit) r->SetMaxResponseBytes(row.limit);
        Complete(*r);
        if (row.fits) {
            EXPECT_EQ(r->GetResult(), Result::Success);
            EXPECT_FALSE(r->ResponseTooLarge());
            // A lower bound that serves both fitting rows: "/big" is exactly 2 MiB and "/stream"
            // is 4 MiB.
            EXPECT_GE(r->Text().size(), 2u * 1024 * 1024);
        } else {
            EXPECT_EQ(r->GetResult(), Result::DataProcessingError);
            EXPECT_TRUE(r->IsError());
            EXPECT_TRUE(r->ResponseTooLarge());
            EXPECT_NE(r->Error().find("larger than"), std::string::npos) << r->Error();
            EXPECT_TRUE(r->Text().empty()) << "no partial body is handed on";
        }
    }
}

TEST_F(HttpRequests, ASilentServerTimesOutOnTheEngineClock) {
    auto r = WebRequest::Get(server.Url("/silent"));
    r->SetStallTimeout(5.0);
    r->Send();
    // Real time barely moves; the engine's clock says 4.5 s: still waiting.
    for (int i = 0; i < 9; ++i) {
        // Gives the sockets a moment between clock steps, so that the request really is connected
        // and waiting on the server while the engine's time passes.
        engine->Web().WaitForActivity(0.002);
        engine->Advance(0.5);
    }
    EXPECT_FALSE(r->IsDone());
    // One more half second brings the engine's clock to the 5 s limit, so a few steps are enough
    // to end the request.
    ASSERT_TRUE(PumpUntil([&] { return r->IsDone(); }, 0.5, 4));
    EXPECT_EQ(r->GetResult(), Result::ConnectionError);
    EXPECT_TRUE(r->TimedOut());
    // A request that timed out must also leave the client's list of active ones, not merely report
    // that it is done.
    EXPECT_EQ(engine->Web().ActiveCount(), 0u);
}

// Settled polling (headless runs): an answer or a refusal ends its request
// on the first frame after it was sent, without anyone waiting for sockets;
// a silent host ends at its time-out on the engine's clock.
TEST_F(HttpRequests, SettledPollingEndsEveryAnsweredRequestOnTheNextFrame) {
    engine->Web().SetSettle(1.0);
    LoopbackServer closed;
    closed.Start();
    const std::string refusedUrl = closed.Url("/x");
    closed.Stop();
    // Later rounds run on a client that has already finished requests, so what earlier ones left
    // behind must not delay an answer past its single frame.
    for (int round = 0; round < 3; ++round) {
        auto answered = WebRequest::Get(server.Url("/bytes"));
        auto missing = WebRequest::Get(server.Url("/missing"));
        auto refused = WebRequest::Get(refusedUrl);
        for (auto* r : {answered.get(), missing.get(), refused.get()}) r->Send();
        engine->Advance(1.0 / 60.0);
        EXPECT_TRUE(answered->IsDone() && missing->IsDone() && refused->IsDone()) << round;
        EXPECT_EQ(answered->GetResult(), Result::Success);
        EXPECT_EQ(missing->GetResult(), Result::ProtocolError);
        EXPECT_EQ(refused->GetResult(), Result::ConnectionError);
    }
    auto silent = WebRequest::Get(server.Url("/silent"));
    silent->SetStallTimeout(2.0);
    silent->Send();
    for (int i = 0; i < 3; ++i) engine->Advance(0.5);
    EXPECT_FALSE(silent->IsDone()) << "1.5 s of the engine's clock";
    // The clock goes from 1.5 s to 2.5 s, past the 2 s stall limit, so this single frame has to
    // end the request.
    engine->Advance(1.0);
    ASSERT_TRUE(silent->IsDone());
    EXPECT_TRUE(silent->TimedOut());
    EXPECT_EQ(engine->Web().ActiveCount(), 0u);
    engine->Web().SetSettle(0);
}

namespace {
// The request is taken by value, so the suspended routine keeps it alive. The flag is set only
// when the routine is resumed after the yield; a routine stopped while waiting never gets there,
// which tells the two endings apart.
Routine AwaitRequest(std::shared_ptr<WebRequest> request, bool* resumed) {
    co_yield request;
    *resumed = true;
}
}  // namespace

TEST_F(HttpRequests, ARoutineWaitsForItsRequestAndStoppingItAborts) {
    auto* host = GameObject::Create("Host")->AddComponent<RoutineHost>();
    bool resumed = false;
    auto done = WebRequest::Get(server.Url("/bytes"));
    host->StartRoutine(AwaitRequest(done, &resumed));
    EXPECT_TRUE(done->IsSent()) << "yielding an unsent request sends it";
    ASSERT_TRUE(PumpUntil([&] { return resumed; }));
    EXPECT_TRUE(done->IsDone());

    bool never = false;
    auto stalled = WebRequest::Get(server.Url("/silent"));
    RoutineHandle h = host->StartRoutine(AwaitRequest(stalled, &never));
    // A few frames let the request get under way, so that the stop below interrupts a transfer
    // rather than one that has barely begun.
    Frames(3);
    ASSERT_FALSE(stalled->IsDone());
    host->StopRoutine(h);
    // Checked without running another frame: stopping the routine has to abort its request within
    // the call itself.
    EXPECT_EQ(stalled->GetResult(), Result::Aborted);
    EXPECT_EQ(engine->Web().ActiveCount(), 0u);
    EXPECT_FALSE(never);
}
