// The backend's file transfers: the address request on a scripted backend,
// the file itself over loopback HTTP; compression both ways, cancel,
// release before the address and failed posts.
#include "backend/GameSparksTransferProcess.h"

#include <gtest/gtest.h>

#include "backend/KorvGameSparksInstance.h"
#include "backend/KorvGameSparksPlatform.h"
#include "core/Compression.h"
#include "core/DeploymentSettings.h"
#include "core/services/RoutineRunner.h"
#include "support/engine/EngineTestSupport.h"
#include "support/http/LoopbackServer.h"
#include "support/platform/ScriptedBackendTransport.h"

namespace Korv {
namespace {

using Testing::ScriptedBackendTransport;

// Tests uploads and downloads end to end, with the address request on a scripted transport and the
// file itself on a real local HTTP server. An upload first asks the backend for an address, then
// posts to the url in the reply; a download is given its url directly. The server's handlers run
// on threads of their own and put what they receive into posted under the mutex, while the tests
// pump client, platform and engine frames until a callback or a post shows up. Results gather in
// successes and errors, so tests compare counts or clear them between steps.
struct Posted {
    std::string name, fileName, contentType, content;
};

class GameSparksTransferTest : public Testing::EngineTest {
protected:
    GameSparksTransferTest() {
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, "key123456789");
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, "secretsecretsecretsecretsecret12");
        // Runs on a server thread, so the lock guards posted against the test reading it. The
        // status is sent after the file has been recorded: a post that is refused still counts in
        // Posts.
        server.Raw().Post("/upload", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            for (const auto& [name, file] : req.files) posted.push_back({name, file.filename, file.content_type, file.content});
            res.status = uploadStatus;
        });
        server.Raw().Get("/file", [this](const httplib::Request&, httplib::Response& res) {
            res.status = 200;
            res.set_content(fileBody, "application/octet-stream");
        });
        server.Raw().Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // A path that gives no answer, so a download from it stays running until it is cancelled.
        server.Silent("/slow");
        server.Start();
        auto scripted = std::make_unique<ScriptedBackendTransport>();
        transport = scripted.get();
        scripted->SetResponder([this](const ScriptedBackendTransport::Request& request)
                                   -> std::optional<Backend::TransportReply> {
            if (request.path == Backend::PingPath) return ScriptedBackendTransport::Ok("{}");
            // While answerAddress is false the address request waits, which lets a test act on an
            // upload between its creation and its address.
            if (request.path == Backend::RequestPath && answerAddress) return Backend::TransportReply{true, addressStatus, addressReply};
            return std::nullopt;
        });
        instance.Initialise(platform, std::move(scripted), [] { return 0.0; });
        Pump();
        // Set after the server has started, as the address depends on it. The pieces join to
        // {"url":"<address>"}.
        addressReply = R"({"url":")" + server.Url("/upload") + R"("})";
    }
    ~GameSparksTransferTest() override {
        // Must come first: the handlers use mutex and posted, which are declared after the server
        // and so would be destroyed before it.
        server.Stop();
        DeploymentSettings::Reload();
    }
    void Pump(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            instance.Update();
            platform.UpdateFromMainThread();
            // The transfers are routines on the runner and move on with engine frames, not with
            // the client's update.
            Frames(1);
        }
    }
    // Waits for a condition instead of a number of frames, because the HTTP part takes real time
    // on other threads.
    bool PumpBoth(const std::function<bool()>& done) {
        return PumpUntil([&] {
            instance.Update();
            platform.UpdateFromMainThread();
            return done();
        });
    }
    // The default text mixes one-, two- and four-byte UTF-8 characters, so bytes lost or converted
    // on the way would show.
    std::unique_ptr<GameSparksUploadProcess> Upload(bool compress, const std::string& text = "Ünïcode island 🏝") {
        GSData meta;
        meta.Set("Type", "IslandsData");
        return std::make_unique<GameSparksUploadProcess>(
            instance, runner, "PushIslandData", meta, text, "islandsData", compress, [this] { ++successes; },
            [this](const GameSparksException& e) { errors.push_back(e); });
    }
    // Returns a copy, so the lock is not held while a test looks at the posts.
    std::vector<Posted> Posts() {
        std::lock_guard lock(mutex);
        return posted;
    }

    Testing::LoopbackServer server;
    std::mutex mutex;
    std::vector<Posted> posted;
    int uploadStatus = 200;
    std::string fileBody;
    ScriptedBackendTransport* transport = nullptr;
    bool answerAddress = true;
    long addressStatus = 200;
    std::string addressReply;
    KorvGameSparksPlatform platform;
    KorvGameSparksInstance instance;
    RoutineRunner runner{"GameSparksRoutineRunner"};
    int successes = 0;
    std::vector<GameSparksException> errors;
};

TEST_F(GameSparksTransferTest, AnUploadPostsThePlainOrTheGzippedBytesAsTheFileFieldWithItsMetadata) {
    const std::string text = "Ünïcode island 🏝";
    for (bool compress : {false, true}) {
        SCOPED_TRACE(compress ? "compressed" : "plain");
        successes = 0;
        // Posts pile up over the two passes, so each pass counts from where it began.
        const std::size_t before = Posts().size();
        auto upload = Upload(compress, text);
        ASSERT_TRUE(PumpBoth([&] { return successes == 1; }));
        ASSERT_EQ(Posts().size(), before + 1);
        const Posted post = Posts().back();
        EXPECT_EQ(post.name, "file");
        EXPECT_EQ(post.fileName, "islandsData");
        EXPECT_EQ(post.contentType, "string");
        if (compress)
            EXPECT_EQ(StringCompression::Decompress(Bytes(post.content.begin(), post.content.end())), text);
        else
            EXPECT_EQ(post.content, text) << "the plain UTF-8 bytes";
        EXPECT_FALSE(upload->IsRunning());
        EXPECT_TRUE(errors.empty());
    }
    // The address request is a standard one carrying the metadata.
    const auto requests = transport->To(Backend::RequestPath);
    // The last request is the one from the compressed pass.
    ASSERT_FALSE(requests.empty());
    EXPECT_NE(requests.back().body.find(R"("requestType":"GetUploadUrlRequest")"), std::string::npos);
    EXPECT_NE(requests.back().body.find(R"("uploadData":{"Type":"IslandsData"})"), std::string::npos);
}

// The packing runs on a worker beside the address request: the file posted
// is still exactly what packing on the spot gives, also for a city-sized
// text, and an upload dropped while packing leaves nothing behind.
TEST_F(GameSparksTransferTest, APackedUploadSendsTheBytesOfPackingOnTheSpot) {
    std::string text;
    // Makes entries such as building0;, building919; and building838;, repetitive enough to pack
    // well yet not constant. At ten or more characters each, fewer than 40,000 are needed, so i *
    // 7919 stays under 317 million and cannot overflow an int.
    for (int i = 0; text.size() < 400'000; ++i) text += "building" + std::to_string(i * 7919 % 1000) + ";";
    auto upload = Upload(true, text);
    ASSERT_TRUE(PumpBoth([&] { return successes == 1; }));
    ASSERT_EQ(Posts().size(), 1u);
    const Bytes expected = StringCompression::Compress(text);
    // Compares the packed bytes themselves, so packing the same text twice must give the same
    // result.
    EXPECT_EQ(Posts()[0].content, std::string(expected.begin(), expected.end()));

    // Dropped while packing: like any released upload it still goes out,
    // with the same bytes, and tells nobody.
    auto dropped = Upload(true, text);
    dropped->Release();
    dropped.reset();
    // Waits for the runner to be idle as well as for the post, so a callback at the routine's end
    // would have come before the checks below.
    ASSERT_TRUE(PumpBoth([&] { return Posts().size() == 2 && runner.RunningCount() == 0; }));
    EXPECT_EQ(Posts()[1].content, std::string(expected.begin(), expected.end()));
    // The one success is that of the first upload.
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameSparksTransferTest, FailedPostsAndErrorAnswersReportTheirKindWithTheUploadsAction) {
    uploadStatus = 500;
    auto failed = Upload(false);
    ASSERT_TRUE(PumpBoth([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0].Error(), GSError::UserOrEnvironmentError);
    // The action given to the upload names it in the error, even though it was the post that
    // failed.
    EXPECT_NE(errors[0].ToString().find("PushIslandData"), std::string::npos);
    EXPECT_EQ(successes, 0);

    // Refused address: the reply's own kind, nothing posted.
    errors.clear();
    const std::size_t posts = Posts().size();
    addressStatus = 400;
    // The reply's own error decides the kind: a timeout becomes NoConnection, where the failed
    // post above gave UserOrEnvironmentError.
    addressReply = R"({"error":{"error":"timeout"}})";
    auto refused = Upload(false);
    ASSERT_TRUE(PumpBoth([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0].Error(), GSError::NoConnection);
    EXPECT_EQ(Posts().size(), posts);
}

TEST_F(GameSparksTransferTest, AnUploadReleasedBeforeItsAddressStillGoesOutButTellsNobody) {
    answerAddress = false;
    auto upload = Upload(false);
    Pump();
    // Cancel acts on the posting routine, which starts only once the address is known. Before that
    // it neither reports an error nor stops the upload.
    upload->Cancel();  // no routine yet: nothing to cancel
    EXPECT_TRUE(errors.empty());
    upload->Release();
    answerAddress = true;
    ASSERT_TRUE(PumpBoth([&] { return Posts().size() == 1; })) << "the upload goes out";
    // The post is seen by the server before the client has handled its reply; these rounds give a
    // late callback the chance to show itself.
    Pump(5);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(errors.empty());

    // An error answer still reaches the constructor's error callback.
    answerAddress = false;
    auto refused = Upload(false);
    // Release silences the outcome of the post, not a failure of the address request: the same
    // steps as above now end in one error.
    refused->Release();
    answerAddress = true;
    addressStatus = 400;
    addressReply = R"({"error":{"DETAILS":"UNRECOGNISED"}})";
    ASSERT_TRUE(PumpBoth([&] { return errors.size() == 1; }));
    EXPECT_EQ(errors[0].Error(), GSError::InvalidUserDetails);
}

TEST_F(GameSparksTransferTest, DownloadsDecodeByTheirOwnFlagAndACancelReportsNoneOnce) {
    const std::string text = "saved ✓";
    Bytes packed = StringCompression::Compress(text);
    std::vector<std::string> got;
    auto keep = [&](const std::string& t) { got.push_back(t); };
    auto fail = [&](const GameSparksException& e) { errors.push_back(e); };

    // The handler reads fileBody at each request, so it is changed only between downloads, when
    // none is running.
    fileBody.assign(packed.begin(), packed.end());
    GameSparksDownloadProcess compressed(runner, server.Url("/file"), true, "PullIslandData", keep, fail);
    ASSERT_TRUE(PumpBoth([&] { return got.size() == 1; }));
    EXPECT_EQ(got[0], text);
    EXPECT_FALSE(compressed.IsRunning());

    // The same bytes read as plain text are not the text: the flag decides.
    GameSparksDownloadProcess plain(runner, server.Url("/file"), false, "PullIslandData", keep, fail);
    ASSERT_TRUE(PumpBoth([&] { return got.size() == 2; }));
    EXPECT_NE(got[1], text);

    fileBody = "not gzip";
    GameSparksDownloadProcess damaged(runner, server.Url("/file"), true, "PullIslandData", keep, fail);
    ASSERT_TRUE(PumpBoth([&] { return errors.size() == 1; }));
    // The error comes through the callback with the kind Other, apart from HTTP failures such as
    // the 404 below.
    EXPECT_EQ(errors[0].Error(), GSError::Other) << "a damaged file is reported, not thrown";

    GameSparksDownloadProcess missing(runner, server.Url("/missing"), false, "PullIslandData", keep, fail);
    ASSERT_TRUE(PumpBoth([&] { return errors.size() == 2; }));
    EXPECT_EQ(errors[1].Error(), GSError::UserOrEnvironmentError);

    GameSparksDownloadProcess slow(runner, server.Url("/slow"), false, "PullCloudStorage", keep, fail);
    Pump();
    // Without this the cancel might meet a download that had already ended, and the test would
    // prove nothing.
    ASSERT_TRUE(slow.IsRunning());
    slow.Cancel();
    // The second call finds nothing left to cancel, so the count below goes from 2 to 3 and not to
    // 4.
    slow.Cancel();
    Pump(5);
    ASSERT_EQ(errors.size(), 3u) << "None once";
    // A cancel arrives through the error callback with the kind None, so the caller has to tell it
    // from a real failure by that kind.
    EXPECT_EQ(errors[2].Error(), GSError::None);
    EXPECT_NE(errors[2].ToString().find("PullCloudStorage"), std::string::npos);
    EXPECT_EQ(got.size(), 2u);
}

}  // namespace
}  // namespace Korv
