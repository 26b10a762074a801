#pragma once
// The island visiting client on the scripted backend, with a loopback file
// server standing in for the backend's upload and download addresses: the
// upload address request (a standard request) answers with its "/upload",
// posted files are kept, and "/islands" serves `fileBody`.
#include <httplib.h>

#include <mutex>
#include <string>
#include <vector>

#include "backend/GameSparksIslandVisiting.h"
#include "backend/KorvGameSparksPlatform.h"
#include "core/Compression.h"
#include "core/services/RoutineRunner.h"
#include "core/services/StorageController.h"
#include "support/backend/FriendsBackendFixture.h"
#include "support/http/LoopbackServer.h"

namespace Korv::Testing {

class IslandVisitingTest : public FriendsBackendTest {
protected:
    IslandVisitingTest() {
        StorageController::ResetForTesting();
        StorageController::LoadStorage();
        server.Raw().Post("/upload", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            for (const auto& [name, file] : req.files) posted.push_back(file.content);
            res.status = uploadStatus;
        });
        server.Raw().Get("/islands", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.status = fileStatus;
            res.set_content(fileBody, "application/octet-stream");
        });
        server.Start();
        DeploymentSettings::Set(KorvGameSparksPlatform::HostSetting, server.BaseUrl());
        // The upload address request has no event key.
        Answer("", R"({"url":")" + server.Url("/upload") + R"("})");
    }
    ~IslandVisitingTest() override {
        server.Stop();
        StorageController::ResetForTesting();
    }

    bool PumpUntilDone(const std::function<bool()>& done) {
        return PumpUntil([&] {
            instance.Update();
            platform.UpdateFromMainThread();
            return done();
        });
    }
    // The texts of the files posted so far, inflated.
    std::vector<std::string> Uploads() {
        std::lock_guard lock(mutex);
        std::vector<std::string> texts;
        for (const std::string& file : posted) texts.push_back(StringCompression::Decompress(Bytes(file.begin(), file.end())));
        return texts;
    }
    void Serve(std::string body, int status = 200) {
        std::lock_guard lock(mutex);
        fileBody = std::move(body);
        fileStatus = status;
    }
    static std::string Gzip(const std::string& text) {
        Bytes packed = StringCompression::Compress(text);
        return std::string(packed.begin(), packed.end());
    }
    // The current-form answer pointing at the loopback file.
    std::string CurrentAnswer(const std::string& extra = R"(,"IsCompressed":true)") const {
        return R"({"scriptData":{"IslandsData":{"DownloadUrl":")" + server.Url("/islands") +
               R"(","DisplayName":"Anna","Likes":4,"AvatarIdentifier":"avatar05")" + extra + "}}}";
    }

    LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> posted;
    int uploadStatus = 200;
    std::string fileBody;
    int fileStatus = 200;
    RoutineRunner runner{"GameSparksRoutineRunner"};
    GameSparksIslandVisiting client{instance, runner};
};

}  // namespace Korv::Testing
