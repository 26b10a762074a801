// The libraries' request runner against a loopback server on the manual
// clock, and the tagged logger.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>

#include "core/DeploymentSettings.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "privacy/consent/ConsentDebug.h"
#include "privacy/crosspromo/CrossPromoDebug.h"
#include "privacy/notifications/NotificationsDebug.h"
#include "privacy/routines/RoutineRunner.h"
#include "support/engine/EngineTestSupport.h"
#include "support/http/LoopbackServer.h"
#include "support/storage/TempFolder.h"

namespace Routines {
namespace {

using Korv::LogCapture;
using Korv::LogLevel;
namespace FS = Korv::FileSystem;

// Sends posts and downloads through a RoutineRunner and checks what reaches the caller, the disk
// and the log. A test starts a request with an Answer bound as its callback target, then moves the
// engine on until the callback has come or has had its chance to come. The fixture registers its
// routes before starting the server, and permits plain http before it creates the runner. That
// permission and the response limit are static settings that outlive a single runner, so teardown
// reloads them. The last test stands apart and needs no engine or server.
struct Answer {
    bool called = false;
    bool success = false;
    // Optional so that an empty body can be told from no text at all. A failed post gives nullopt,
    // while a download gives its destination path whether it succeeded or not.
    std::optional<std::string> text;
};

class RoutinesRunnerTest : public Korv::Testing::EngineTest {
protected:
    RoutinesRunnerTest() {
        // Echoes the two form fields as the server decoded them, so a value that was badly encoded
        // on the way shows up as a difference in the text.
        server.Raw().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("command=" + req.get_param_value("command") + ";data=" + req.get_param_value("data"),
                            "text/plain");
        });
        server.Raw().Post("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // 3000 bytes are enough to exceed the limit of 1000 that one case sets later, and the
        // repeated letter lets a test compare the whole file cheaply.
        server.Raw().Get("/image.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(3000, 'p'), "image/png");
        });
        server.Raw().Get("/missing.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Silent("/silent");
        server.Start();
        // Loopback servers speak plain http, which only tests allow.
        Korv::DeploymentSettings::Set(RoutineRunner::AllowInsecureSetting, "true");
        runner = std::make_unique<RoutineRunner>("CrossPromoRoutineRunner");
    }
    // The runner goes first, while the server, the folder and the engine it works with still
    // exist. The reload comes after it, so the settings do not change under a live runner.
    ~RoutinesRunnerTest() override {
        runner.reset();
        Korv::DeploymentSettings::Reload();
    }

    // The callback holds a reference, so the Answer has to outlive the request it is bound to. A
    // second call would overwrite the first, because called is a flag and not a count.
    WebRunnerCallbackType Into(Answer& answer) {
        return [&answer](bool success, std::optional<std::string> text) {
            answer.called = true;
            answer.success = success;
            answer.text = std::move(text);
        };
    }

    // Runs a download routine on the runner's host, as its callers do.
    void StartDownload(const std::string& url, const std::string& destination, Answer& answer) {
        // DownloadRoutine only makes the routine; starting it on the runner ties it to the
        // runner's life, which is why Release can end it.
        runner->StartCoroutine(runner->DownloadRoutine(url, destination, Into(answer)));
    }

    Korv::Testing::LoopbackServer server;
    Korv::Testing::TempFolder folder;
    std::unique_ptr<RoutineRunner> runner;
};

TEST_F(RoutinesRunnerTest, LivesOnAPersistentObjectOfItsOwnName) {
    // The host carries the name given to the runner's constructor. HostObject returns null after a
    // release, so the pointer is checked before it is used.
    Korv::GameObject* host = runner->HostObject();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->Name(), "CrossPromoRoutineRunner");
    EXPECT_TRUE(host->IsPersistent());
}

TEST_F(RoutinesRunnerTest, APostAnswersTheBodyOrFalseAndNothing) {
    struct Case {
        const char* path;
        bool success;
        std::optional<std::string> text;
        // A failed post logs one warning and a successful one logs none.
        std::size_t warnings;
    };
    const Case cases[] = {
        {"/form", true, std::string("command=getrules;data={\"a\": 1} & more"), 0},
        {"/broken", false, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        Answer answer;
        // The data holds quotes, spaces and an ampersand. Sent unescaped, the ampersand would end
        // the field early and the echo would be cut short.
        runner->Post(server.Url(c.path), {{"command", "getrules"}, {"data", "{\"a\": 1} & more"}}, Into(answer));
        // The answer must come on a later frame and not from inside Post, so a caller can finish
        // its own work first.
        EXPECT_FALSE(answer.called);
        ASSERT_TRUE(PumpUntil([&] { return answer.called; }));
        EXPECT_EQ(answer.success, c.success);
        EXPECT_EQ(answer.text, c.text);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    }
    // A null callback is allowed.
    runner->Post(server.Url("/form"), {}, nullptr);
    // With no callback there is no Answer to wait for, so the end of the request is read from the
    // count of active requests.
    EXPECT_TRUE(PumpUntil([&] { return engine->Web().ActiveCount() == 0; }));
}

TEST_F(RoutinesRunnerTest, PostsGiveUpAfterAMinuteAndDownloadsAfterTenMinutes) {
    Answer post, download;
    runner->Post(server.Url("/silent"), {}, Into(post));
    StartDownload(server.Url("/silent"), folder / "slow.png", download);
    // Moves the manual clock one second at a time and gives the web layer a brief real wait before
    // each step, so ten minutes of engine time pass quickly and the timeouts are checked second by
    // second.
    const auto advance = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            engine->Web().WaitForActivity(0.001);
            engine->Advance(1.0);
        }
    };
    advance(59);
    EXPECT_FALSE(post.called);
    // 59 + 2 = 61 seconds, just past the post's limit of 60. The download to the same route is
    // still waiting.
    advance(2);
    EXPECT_TRUE(post.called);
    EXPECT_FALSE(post.success);
    EXPECT_EQ(post.text, std::nullopt);
    // 61 + 537 = 598 seconds, still inside the download's 600. The next three seconds bring it to
    // 601.
    advance(537);
    EXPECT_FALSE(download.called);
    advance(3);
    EXPECT_TRUE(download.called);
    EXPECT_FALSE(download.success);
    EXPECT_EQ(download.text, folder / "slow.png");
    EXPECT_FALSE(FS::Exists(folder / "slow.png"));
    server.Stop();
}

TEST_F(RoutinesRunnerTest, ADownloadIsWrittenWholeOrNotAtAll) {
    struct Case {
        const char* name;
        std::string path;
        std::string destination;
        bool failWrite;
        bool success;
    };
    // The absent folder is a failure: a download does not create the parent of its destination.
    const Case cases[] = {
        {"whole", "/image.png", folder / "image.png", false, true},
        {"an error status", "/missing.png", folder / "missing.png", false, false},
        {"a missing folder", "/image.png", FS::Join(folder / "absent", "image.png"), false, false},
        {"a full disk", "/image.png", folder / "full.png", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook's result is the error code to fail with, and 0 lets the operation through. The
        // path is ignored, so a write to a working file fails as well as one to the destination.
        FS::ScopedFailureHook hook([&](Korv::FileOp op, const std::string&) {
            return c.failWrite && op == Korv::FileOp::Write ? ENOSPC : 0;
        });
        LogCapture log;
        Answer answer;
        StartDownload(server.Url(c.path), c.destination, answer);
        ASSERT_TRUE(PumpUntil([&] { return answer.called; }));
        EXPECT_EQ(answer.success, c.success);
        EXPECT_EQ(answer.text, c.destination);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.success ? 0u : 1u);
        EXPECT_EQ(FS::Exists(c.destination), c.success);
        if (c.success) { EXPECT_EQ(FS::ReadFile(c.destination), std::string(3000, 'p')); }
    }
    // No temporary file is left behind by any of them.
    EXPECT_EQ(FS::ListFiles(folder.Path()), std::vector<std::string>{"image.png"});
}

TEST_F(RoutinesRunnerTest, RefusesAddressesThatAreNotHttpsAndAnswersAboveTheLimit) {
    struct Case {
        const char* name;
        std::string url;
        const char* insecure;  // the test-only setting
        const char* limit;
        const char* warning;
    };
    const Case cases[] = {
        {"a local file", "file:///etc/hostname", "true", "", "only https addresses are allowed"},
        {"plain http in the shipped game", server.Url("/image.png"), "false", "", "only https addresses are allowed"},
        {"no scheme", "127.0.0.1/image.png", "true", "", "only https addresses are allowed"},
        {"larger than the limit", server.Url("/image.png"), "true", "1000", "larger than 1000 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The runner was built while plain http was allowed, yet the second case expects a
        // refusal. The settings must therefore be read for each request and not kept from
        // construction.
        Korv::DeploymentSettings::Set(RoutineRunner::AllowInsecureSetting, c.insecure);
        Korv::DeploymentSettings::Set(RoutineRunner::MaxResponseBytesSetting, c.limit);
        const int before = server.RequestCount();
        LogCapture log;
        Answer post, download;
        runner->Post(c.url, {}, Into(post));
        StartDownload(c.url, folder / "copy", download);
        EXPECT_FALSE(post.called);  // never inside the call
        ASSERT_TRUE(PumpUntil([&] { return post.called && download.called; }));
        EXPECT_FALSE(post.success);
        EXPECT_FALSE(download.success);
        EXPECT_FALSE(FS::Exists(folder / "copy"));
        // One warning for the post and one for the download.
        EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        // A refused address must not reach the server. The size case is left out because its
        // excess can only be found once the server has been asked.
        if (std::string_view(c.limit).empty()) { EXPECT_EQ(server.RequestCount(), before); }
    }
}

TEST_F(RoutinesRunnerTest, AfterReleaseNoCallbackComesAndNothingStarts) {
    Answer post, download, later;
    runner->Post(server.Url("/silent"), {}, Into(post));
    StartDownload(server.Url("/image.png"), folder / "image.png", download);
    runner->Release();
    EXPECT_TRUE(runner->IsReleased());
    // A post after the release is dropped: it does not fail and its callback is not called.
    runner->Post(server.Url("/form"), {}, Into(later));
    // The host object is looked up only after a few frames, which leaves time for its removal to
    // take effect.
    Frames(3);
    EXPECT_EQ(runner->HostObject(), nullptr);
    // 20 steps of 10 seconds make 200, well past the post's 60, so a timeout callback that
    // survived the release would show here.
    for (int i = 0; i < 20; ++i) {
        engine->Web().WaitForActivity(0.002);
        engine->Advance(10.0);
    }
    EXPECT_FALSE(post.called);
    EXPECT_FALSE(download.called);
    EXPECT_FALSE(later.called);
    EXPECT_FALSE(FS::Exists(folder / "image.png"));
    // The request to the silent route is gone too, so a release ends open requests and does not
    // leave them to time out.
    EXPECT_EQ(engine->Web().ActiveCount(), 0u);
    server.Stop();
}

TEST(DebugUtility, WarningsCarryTheLibrarysTagAndErrorsDoNot) {
    LogCapture log;
    LumivaneConsent::ConsentDebug::DebugUtility().LogWarning("x");
    LumivaneConsent::ConsentDebug::DebugUtility().LogError("x");
    // The braces must come out as written: the message is plain text and not a format to fill in.
    CrossPromo::CrossPromoDebug::DebugUtility().LogWarning("{0} y");
    LumivaneNotifications::NotificationsDebug::DebugUtility().LogWarning("z");
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"[Consent] x", "[CrossPromoSDK] {0} y", "[LocalNotifications] z"}));
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace Routines
