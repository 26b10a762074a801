// The island visiting client: the push as the compressed "islandsData" file
// with its metadata, the pull in both answer forms, and every wrong answer,
// foreign address and hostile file ending in exactly one error callback.
#include "backend/GameSparksIslandVisiting.h"

#include <gtest/gtest.h>

#include <optional>

#include "backend/GameSparksException.h"
#include "core/services/StorageController.h"
#include "support/backend/IslandVisitingFixture.h"

namespace Korv {
namespace {

// An export as a player's game writes it, with one island built.
StorageDictionary Export(const std::string& displayName = "") {
    // Builds the data a push would send. Without a display name it leaves out the name, likes and
    // avatar, the three fields that a pull takes from the backend's answer.
    StorageDictionary grid;
    grid.Set("0", std::string("road"));
    StorageDictionary islands;
    // Each island is turned into text first and then stored as a string in the outer dictionary.
    // Reading a building back therefore takes two steps of decoding.
    islands.Set("Island01", StorageController::StorageToString(grid));
    islands.Set("Island02", std::string());
    StorageDictionary data;
    data.Set("Islands", islands);
    data.Set("Level", 12);
    // 0.25 has an exact binary form, so turning it into text and back brings no rounding
    // difference.
    data.Set("LevelProgress", 0.25f);
    for (const char* key : {"Happiness", "Population", "Housing", "Employees", "Jobs"}) data.Set(key, 30);
    // These values differ on purpose from those in the answer, so a test can see which source won.
    // Adding them to an otherwise valid export leaves the rest of the file unchanged.
    if (!displayName.empty()) {
        data.Set("DisplayName", displayName);
        data.Set("Likes", 99);
        data.Set("AvatarIdentifier", std::string("avatar01"));
    }
    return data;
}

class GameSparksIslandVisitingTest : public Testing::IslandVisitingTest {
protected:
    // Pulls and waits for the one callback; then a few frames more, in case
    // a second one follows.
    void Pull() {
        // All three results are cleared, as some tests pull more than once and would otherwise
        // count the callbacks of an earlier pull.
        record.reset();
        errors.clear();
        successes = 0;
        client.PullIslandData(
            "u-anna",
            [this](const GSData& r) {
                // Keeps a copy, so the record can be examined after the callback has returned.
                record = r;
                ++successes;
            },
            [this](const GameSparksException& e) { errors.push_back(e); });
        // Either callback ends the wait. If neither comes, both counts stay at zero and the checks
        // in the test fail.
        PumpUntilDone([&] { return successes + errors.size() > 0; });
        for (int i = 0; i < 5; ++i) PumpUntilDone([] { return true; });
    }
    // Gives an empty text when there is no record, no such key, or a value that isn't text. A
    // comparison then fails with a readable message, where a null pointer would crash the test.
    std::string RecordText(const char* key) const {
        const JsonValue* value = record ? record->Find(key) : nullptr;
        const std::string* text = value ? value->Get<std::string>() : nullptr;
        return text ? *text : std::string();
    }

    std::optional<GSData> record;
    int successes = 0;
    std::vector<GameSparksException> errors;
};

TEST_F(GameSparksIslandVisitingTest, APushUploadsTheCompressedIslandsFileWithItsMetadata) {
    int done = 0;
    // No error callback is passed, so a failed push shows up as done never reaching 1 in the wait
    // below.
    client.PushIslandData(Export(), [&] { ++done; }, nullptr);
    ASSERT_TRUE(PumpUntilDone([&] { return done == 1; }));
    ASSERT_EQ(Uploads().size(), 1u);
    StorageDictionary uploaded;
    ASSERT_TRUE(StorageController::StringToStorage(Uploads()[0], uploaded));
    // Both sides are compared in their serialised form, which covers every key and nested island
    // at once.
    EXPECT_EQ(StorageController::StorageToString(uploaded), StorageController::StorageToString(Export()));
    const std::vector<JsonObject> asks = Sent("");
    ASSERT_EQ(asks.size(), 1u);
    // The metadata travels in the JSON request and not in the uploaded file. IsCompressed matters
    // to the reader: a pull whose answer lacks it is refused further down.
    const JsonObject* meta = asks[0].Find("uploadData")->Get<JsonObject>();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(*meta->Find("Type")->Get<std::string>(), "IslandsData");
    EXPECT_EQ(*meta->Find("IsCompressed")->Get<bool>(), true);
    EXPECT_EQ(*meta->Find("GameVersion")->Get<std::string>(), "3.6.0");
}

TEST_F(GameSparksIslandVisitingTest, ThePullReadsTheOlderFormInlineAndTheCurrentFormFromTheFile) {
    Answer("IslandVisitingPullMetadata",
           R"({"scriptData":{"IslandsData":{"Islands":{"Island01":"x"},"Likes":2,"DisplayName":"Old","Level":3,)"
           R"("LevelProgress":0.5,"Happiness":1,"Population":2,"Housing":3,"Employees":4,"Jobs":5,)"
           R"("AvatarIdentifier":"avatar02"}}})");
    Pull();
    ASSERT_EQ(successes, 1);
    EXPECT_EQ(RecordText("DisplayName"), "Old");
    // The islands are inside the answer itself, so the client must not contact the file server in
    // this form.
    EXPECT_EQ(server.RequestCount(), 0) << "the older form needs no download";
    ASSERT_EQ(Sent("IslandVisitingPullMetadata").size(), 1u);
    EXPECT_EQ(*Sent("IslandVisitingPullMetadata")[0].Find("UserId")->Get<std::string>(), "u-anna");

    // The file's own name, likes and avatar lose to the answer's.
    Serve(Gzip(StorageController::StorageToString(Export("Mallory"))));
    // The current form joins two sources. The file says Mallory, 99 likes and avatar01, and the
    // answer says Anna, 4 likes and avatar05, so the answer wins for those three. Level 12 and the
    // islands come from the file.
    Answer("IslandVisitingPullMetadata", CurrentAnswer());
    Pull();
    ASSERT_EQ(successes, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(RecordText("DisplayName"), "Anna");
    EXPECT_EQ(RecordText("AvatarIdentifier"), "avatar05");
    EXPECT_EQ(*record->Find("Likes")->Get<std::int64_t>(), 4);
    EXPECT_EQ(*record->Find("Level")->Get<std::int64_t>(), 12);
    EXPECT_EQ(record->Find("Islands")->Get<GSData>()->size(), 2u);
}

TEST_F(GameSparksIslandVisitingTest, WrongAnswersForeignHostsAndHostileFilesEachFailOnce) {
    const std::string good = Gzip(StorageController::StorageToString(Export()));
    // Everything except the type of Level is valid, so this file unpacks and parses and is stopped
    // at the last check of the fields.
    StorageDictionary wrongType = Export();
    wrongType.Set("Level", std::string("twelve"));
    // One byte over the limit for unpacked data. A single repeated letter compresses to a tiny
    // fraction of its length, so the real size shows only while unpacking.
    std::string bomb = Gzip(std::string(GameSparksIslandVisiting::MaxInflatedBytes + 1, 'A'));
    // Incompressible letters: a real gzip file over the download cap.
    std::string noise(GameSparksIslandVisiting::MaxDownloadBytes * 3 / 2, 'A');
    // The fixed start value gives the same text in each run. The letters carry 6 bits in 8, so
    // compression saves about a quarter at best: 1.5 times the cap shrinks to roughly 1.1 times,
    // which is still over it.
    std::uint32_t seed = 7;
    // The unsigned multiplication wraps at 32 bits, as intended for such a generator. Shifting by
    // 26 leaves the top 6 bits, a number from 0 to 63, which fits the 64 letters. The first step
    // gives 1025555898, whose top bits are 15, so the text begins with P.
    for (char& ch : noise) ch = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[(seed = seed * 1664525u + 1013904223u) >> 26];
    const std::string huge = Gzip(noise);
    // The other fields of the current form are all present, which leaves the host as the one
    // reason to refuse.
    const std::string foreign = R"({"scriptData":{"IslandsData":{"DownloadUrl":"https://elsewhere.example/f",)"
                                R"("DisplayName":"A","Likes":1,"AvatarIdentifier":"a","IsCompressed":true}}})";
    // The action is the name expected in the error and tells which stage gave up. The flag
    // downloads says whether the file server may be contacted: faults in the answer must be found
    // before any download, while faults in the file can only be found after it.
    const struct {
        const char* name;
        std::string answer;
        long status;
        std::string file;
        int fileStatus;
        const char* action;
        bool downloads;
    } cases[] = {
        {"error answer", R"({"error":{"UserId":"NO_ISLANDS"}})", 400, good, 200, "IslandVisitingPullMetadata", false},
        {"no IslandsData", R"({"scriptData":{}})", 200, good, 200, "IslandVisitingPullMetadata", false},
        {"no IsCompressed", CurrentAnswer(""), 200, good, 200, "PullIslandData", false},
        {"foreign host", foreign, 200, good, 200, "PullIslandData", false},
        {"older form missing a field", R"({"scriptData":{"IslandsData":{"Islands":{}}}})", 200, good, 200,
         "IslandsVisitingDataFromScriptData", false},
        {"missing file", CurrentAnswer(), 200, good, 404, "PullIslandData", true},
        {"truncated gzip", CurrentAnswer(), 200, good.substr(0, good.size() / 2), 200, "PullIslandData", true},
        {"gzip bomb", CurrentAnswer(), 200, bomb, 200, "PullIslandData", true},
        {"too large a file", CurrentAnswer(), 200, huge, 200, "PullIslandData", true},
        {"not a storage text", CurrentAnswer(), 200, Gzip("not base64 at all!"), 200,
         "GameSparksIslandVisiting.ParseNewPullResponse", true},
        {"wrong type in the file", CurrentAnswer(), 200, Gzip(StorageController::StorageToString(wrongType)), 200,
         "IslandsVisitingDataFromScriptData", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("IslandVisitingPullMetadata", c.answer, c.status);
        Serve(c.file, c.fileStatus);
        // The server's count runs on through the whole loop, so each row compares it with its own
        // starting value.
        const int before = server.RequestCount();
        Pull();
        EXPECT_EQ(successes, 0);
        // Exactly one error and no success, counted after the extra frames in Pull. A stage that
        // reports a failure and then carries on would raise a second callback and fail here.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].ToString().find(c.action), std::string::npos) << errors[0].ToString();
        EXPECT_EQ(server.RequestCount() > before, c.downloads);
    }
}

TEST_F(GameSparksIslandVisitingTest, OnlyTheBackendsOwnHostOverHttpsOrLoopbackHttp) {
    // The scheme, host and port must all match the configured backend. Letter case in the host
    // doesn't matter, but a longer name that merely begins with the host is refused, and so is an
    // added port. Plain http passes for the loopback address alone, so a backend configured with
    // http on another host matches nothing. Without a configured host no address is allowed.
    const struct {
        const char* host;
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://backend.example", "https://backend.example/backend/v1/download/ab", true},
        {"https://backend.example", "https://BACKEND.example/x", true},
        {"https://backend.example", "http://backend.example/x", false},
        {"https://backend.example", "https://backend.example.evil/x", false},
        {"https://backend.example", "https://backend.example:8443/x", false},
        {"https://backend.example", "file:///etc/passwd", false},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/backend/v1/download/ab", true},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8081/x", false},
        {"http://backend.example", "http://backend.example/x", false},
        {"", "https://backend.example/x", false},
    };
    for (const auto& c : cases) {
        // The host is changed before each row and must take effect at once, so IsBackendAddress
        // can't keep a value from an earlier call.
        DeploymentSettings::Set(KorvGameSparksPlatform::HostSetting, c.host);
        EXPECT_EQ(GameSparksIslandVisiting::IsBackendAddress(c.url), c.allowed) << c.host << " " << c.url;
    }
}

}  // namespace
}  // namespace Korv
