// The cloud save on a scripted backend: the pull answer's table, the push
// conditions, the forced pull and loading a record, and the start-up pull's
// limit on an injected clock.
#include "backend/CloudStorage.h"

#include <gtest/gtest.h>

#include <map>

#include "backend/AccountLinker.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksUser.h"
#include "backend/KorvGameSparksInstance.h"
#include "backend/KorvGameSparksPlatform.h"
#include "content/localization/Localization.h"
#include "core/DeploymentSettings.h"
#include "core/services/RoutineRunner.h"
#include "core/services/StorageController.h"
#include "support/backend/SignedInAuthentication.h"
#include "support/engine/EngineTestSupport.h"
#include "support/platform/ScriptedBackendTransport.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

using Testing::ScriptedBackendTransport;
using Solution = CloudStorage::ConflictSolution;

// Returns a copy, because the parsed value is a temporary that ends with the statement. The result
// of Get is dereferenced unchecked, so the text must hold a JSON object.
GSData Parsed(const std::string& json) { return *Json::Deserialize(json).Get<GSData>(); }

// Runs the real instance, platform, authenticator and user over a transport whose answers come
// from the fields below. A test sets `answer`, `status`, `reply` or `replies`, acts on `cloud`,
// calls Pump and then looks at `requests`. The responder reads those fields when it is asked, so
// they can be changed in the middle of a test.
class CloudStorageTest : public Testing::EngineTest {
protected:
    CloudStorageTest() {
        StorageController::ResetForTesting();
        StorageController::LoadStorage();
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, "key123456789");
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, "secretsecretsecretsecretsecret12");
        auto transport = std::make_unique<ScriptedBackendTransport>();
        transport->SetResponder([this](const ScriptedBackendTransport::Request& request)
                                    -> std::optional<Backend::TransportReply> {
            if (request.path == Backend::PingPath) return ScriptedBackendTransport::Ok("{}");
            // Other paths get no answer and are not recorded, so `requests` holds game requests
            // and no pings.
            if (request.path != Backend::RequestPath) return std::nullopt;
            // Recorded before the check of `answer`, so a request that is left waiting can still
            // be found in `requests`.
            requests.push_back(request.body);
            if (!answer) return std::nullopt;
            // The map is searched in the order of its keys, not of insertion, and the first kind
            // found in the body wins. A kind that is listed here ignores `status` and `reply`.
            for (const auto& [kind, kindReply] : replies)
                if (request.body.find(kind) != std::string::npos) return Backend::TransportReply{true, kindReply.first, kindReply.second};
            return Backend::TransportReply{true, status, reply};
        });
        // The instance's own clock stands still at 0. Time for the cloud save comes from `now`
        // instead, so moving `now` does not move the instance's time.
        instance.Initialise(platform, std::move(transport), [] { return 0.0; });
        Pump();
        authenticator.SetCurrentAuthentication(account);
        // The clock reads the member at each call, so a test moves time by assigning `now`. The
        // account is set before this line, so the cloud save is built with a signed-in user.
        cloud = std::make_unique<CloudStorage>(instance, platform, authenticator, user, runner, [this] { return now; });
    }
    ~CloudStorageTest() override {
        // The cloud save goes first, while the storage and the objects it was given still exist;
        // the storage is reset after it.
        cloud.reset();
        DeploymentSettings::Reload();
        StorageController::ResetForTesting();
    }
    // One turn updates the instance, then the platform's main-thread work, then one engine frame.
    // An answer and the step that follows it can need several turns, which is why longer chains
    // below ask for more than three.
    void Pump(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            instance.Update();
            platform.UpdateFromMainThread();
            Frames(1);
        }
    }

    DateTime now{DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc)};
    bool answer = true;
    long status = 200;
    std::string reply = "{}";
    // Answers by the request's kind (a text its body holds), before `reply`.
    std::map<std::string, std::pair<long, std::string>> replies;
    // Bodies in the order they were sent, kept for the whole test. Tests take the last one with
    // back() or remember the size to look at what came later.
    std::vector<std::string> requests;
    KorvGameSparksPlatform platform;
    KorvGameSparksInstance instance;
    RoutineRunner runner{"GameSparksRoutineRunner"};
    // The declaration order matters from here on: the authenticator needs the instance, the user
    // needs both, and `cloud` comes last because it is built from all of them.
    GameSparksAuthenticator authenticator{&instance, nullptr};
    std::shared_ptr<Testing::SignedInAuthentication> account = Testing::SignedInAuthentication::Make(true, "Mayor", "uA");
    GameSparksUser user{instance, authenticator};
    std::unique_ptr<CloudStorage> cloud;
};

TEST_F(CloudStorageTest, APullAnswerBecomesARecordWithTheTablesDefaultsOrNoneWhenItHoldsNoRecord) {
    // The cast gives the temporary an address, and it lives until the end of this statement. The
    // checks below run after it has gone, so the record must own its values.
    auto full = CloudStorage::ConvertPullResponse(&static_cast<const GSData&>(Parsed(
        R"({"CloudStorage":{"SaveData":"","UserId":"uA","SaveGuid":"g","DeviceLastPushGuid":"d","SaveStateGuid":"s",)"
        R"("SaveTimeTicks":638000000000000000,"PlayerLevel":12,"DisplayName":"Mayor",)"
        R"("GameVersion":{"Major":3,"Minor":7,"Revision":1},"DownloadUrl":"http://x/y","IsCompressed":true}})")));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->UserId.value_or(""), "uA");
    EXPECT_EQ(full->SaveGuid.value_or(""), "g");
    EXPECT_EQ(full->DeviceLastPushedSaveStateGuid.value_or(""), "d");
    EXPECT_EQ(full->SaveStateGuid.value_or(""), "s");
    EXPECT_EQ(full->UTCSaveTime, DateTime(638000000000000000));
    EXPECT_EQ(full->PlayerLevel, 12);
    EXPECT_EQ(full->DisplayName.value_or(""), "Mayor");
    EXPECT_EQ(full->GameVersion.ToString(), "3.7.1");
    EXPECT_TRUE(full->IsCompressed);
    // SaveData is empty in this answer, so the download address alone is enough to count as cloud
    // data.
    EXPECT_TRUE(full->HasCloudData());

    // With a save guid alone, the level falls back to 1, the version to 0.0.0 and the compression
    // flag to false. The save time and the user stay empty, so a caller can tell a missing value
    // from a real one.
    const GSData bare = Parsed(R"({"CloudStorage":{"SaveGuid":"g"}})");
    auto defaults = CloudStorage::ConvertPullResponse(&bare);
    ASSERT_NE(defaults, nullptr);
    EXPECT_FALSE(defaults->UTCSaveTime.has_value());
    EXPECT_EQ(defaults->PlayerLevel, 1);
    EXPECT_EQ(defaults->GameVersion.ToString(), "0.0.0");
    EXPECT_FALSE(defaults->IsCompressed);
    EXPECT_FALSE(defaults->UserId.has_value());
    EXPECT_FALSE(defaults->HasCloudData());

    // The three shapes are an empty object, a CloudStorage entry that is text instead of an
    // object, and an object under another name. Each gives null, as does a null pointer, and none
    // gives a record full of defaults.
    for (const char* json : {R"({})", R"({"CloudStorage":"text"})", R"({"Other":{}})"}) {
        const GSData data = Parsed(json);
        EXPECT_EQ(CloudStorage::ConvertPullResponse(&data), nullptr) << json;
    }
    EXPECT_EQ(CloudStorage::ConvertPullResponse(nullptr), nullptr);
}

TEST_F(CloudStorageTest, TheKeysAreWrittenAtEverySaveAndSignedWithTheAccount) {
    const std::string guid = cloud->SaveGuid();
    // A guid in text form has 32 hex digits and 4 hyphens, which makes 36 characters.
    EXPECT_EQ(guid.size(), 36u);
    // Taken once and read after each save below, so this must be a handle on the live root and not
    // a snapshot of it.
    StorageDictionary root = StorageController::CloudStorageRoot();
    EXPECT_FALSE(root.Contains(CloudStorage::SaveGuidKey)) << "made in memory, stored at the first save";
    cloud->Serialize();
    EXPECT_EQ(root.Get(CloudStorage::SaveGuidKey, std::string()), guid);
    const std::string first = root.Get(CloudStorage::SaveStateGuidKey, std::string());
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(root.GetDateTime(CloudStorage::SaveTimeTicksKey, DateTime()), now);
    EXPECT_EQ(root.Get(CloudStorage::UserIdKey, std::string()), "uA");
    // Moves the clock by a minute, so the second save's time cannot be mistaken for the first
    // one's.
    now = now.AddTicks(TimeSpan::TicksPerMinute);
    cloud->Serialize();
    EXPECT_NE(root.Get(CloudStorage::SaveStateGuidKey, std::string()), first) << "a new state every save";
    EXPECT_EQ(cloud->UTCSaveTime(), now);

    // Signed out: the signature goes from the root; while a decision is
    // pending nothing is signed.
    authenticator.SetCurrentAuthentication(Testing::SignedInAuthentication::Make(false, "", ""));
    cloud->Serialize();
    EXPECT_FALSE(root.Contains(CloudStorage::UserIdKey));
    authenticator.SetCurrentAuthentication(account);
    // The account is signed in again here, so the missing user id after the next save comes from
    // the pending AskPlayer decision and not from the account.
    cloud->CompleteResolution(Solution::AskPlayer);
    cloud->Serialize();
    EXPECT_FALSE(root.Contains(CloudStorage::UserIdKey));
}

TEST_F(CloudStorageTest, APushStartsOnlyWhenEveryConditionHoldsAndSendsTheSavesMetadata) {
    // The save signs the root with uA. A push needs that signature to match the current account,
    // so without this line the baseline check below would fail.
    cloud->Serialize();
    ASSERT_TRUE(cloud->IsAllowedToPush());
    // Its value is not used; its address serves as the identity of the blocking owner, and the
    // same address must be given to release the block.
    int owner = 0;
    // The cases share one cloud save, so each `unblock` has to undo its own `block` before the
    // next case starts.
    struct Case {
        const char* name;
        std::function<void()> block, unblock;
    };
    // The running pull stands last on purpose of order: its `unblock` turns the answers back on
    // but does not wait for the pull to end, so a case after it would start with the pull still
    // open. The pending case shows that even PickLocal holds pushes until ConflictResolved is
    // called.
    const Case cases[] = {
        {"a blocking owner", [&] { EXPECT_TRUE(cloud->TryPushPushBlockingObject(&owner)); },
         [&] { cloud->PopPushBlockingObject(&owner); }},
        {"a pending decision", [&] { cloud->CompleteResolution(Solution::PickLocal); }, [&] { cloud->ConflictResolved(); }},
        {"an unlink until the next account change", [&] { user.PlayerUnlinkedEvent.Fire(); },
         [&] { authenticator.AuthenticationChangedEvent.Fire(account, account); }},
        {"signed out", [&] { authenticator.SetCurrentAuthentication(Testing::SignedInAuthentication::Make(false)); },
         [&] { authenticator.SetCurrentAuthentication(account); }},
        {"another user than the one that signed",
         [&] { authenticator.SetCurrentAuthentication(Testing::SignedInAuthentication::Make(true, "B", "uB")); },
         [&] { authenticator.SetCurrentAuthentication(account); }},
        {"a pull running", [&] { answer = false; cloud->ForcePull(nullptr, nullptr); Pump(); },
         [&] { answer = true; }},
    };
    for (const Case& c : cases) {
        c.block();
        EXPECT_FALSE(cloud->IsAllowedToPush()) << c.name;
        // Taken after `block`, so what the block itself sent, such as the pull's request, is left
        // out of the search below.
        const int before = static_cast<int>(requests.size());
        // TryPush is called although pushing is not allowed, to show that it checks the conditions
        // itself and does not rely on its caller.
        cloud->TryPush(3);
        Pump();
        for (int i = before; i < static_cast<int>(requests.size()); ++i)
            EXPECT_EQ(requests[i].find("GetUploadUrlRequest"), std::string::npos) << c.name;
        c.unblock();
    }
}

TEST_F(CloudStorageTest, AnAllowedPushAsksForAnUploadAddressWithTheMetadataAndAFailedOneEndsThePush) {
    cloud->Serialize();
    status = 400;
    reply = R"({"error":{"uploadData":"TOO_LARGE"}})";
    int completed = 0;
    auto sub = cloud->PushCompletedEvent.Subscribe([&] { ++completed; });
    // Puts a second between the save at 12:00:00 and the push at 12:00:01, so that the two times
    // can be told apart in the checks below.
    now = now.AddTicks(TimeSpan::TicksPerSecond);
    cloud->TryPush(9);
    int owner = 0;
    // No frame has run yet, so the push counts as running from the moment TryPush returns and not
    // from when its request is sent. The account linker depends on this refusal to wait for a
    // push.
    EXPECT_FALSE(cloud->TryPushPushBlockingObject(&owner)) << "refused while a push runs";
    EXPECT_FALSE(cloud->IsAllowedToPush()) << "a second save is not pushed";
    Pump();
    ASSERT_FALSE(requests.empty());
    const GSData sent = Parsed(requests.back());
    EXPECT_EQ(*sent.Find("requestType")->Get<std::string>(), "GetUploadUrlRequest");
    // The metadata lies two levels down, in uploadData and then CloudStorage. The pointers are
    // dereferenced unchecked, so a missing entry ends the test here instead of failing one
    // expectation.
    const GSData& data = *sent.Find("uploadData")->Get<GSData>()->Find("CloudStorage")->Get<GSData>();
    EXPECT_EQ(*data.Find("DeviceId")->Get<std::string>(), platform.DeviceId());
    const GSData& meta = *data.Find("Metadata")->Get<GSData>();
    EXPECT_EQ(*meta.Find("SaveGuid")->Get<std::string>(), cloud->SaveGuid());
    // The level is the number handed to TryPush, not one that the cloud save looks up.
    EXPECT_EQ(*meta.Find("PlayerLevel")->Get<std::int64_t>(), 9);
    EXPECT_EQ(*meta.Find("SaveTimeTicks")->Get<std::int64_t>(), cloud->UTCSaveTime().Ticks());
    // Compared as serialised text, so the names, the values and their order are checked in one go.
    EXPECT_EQ(Json::Serialize(JsonValue(*meta.Find("GameVersion")->Get<GSData>())),
              R"({"Major":3,"Minor":6,"Revision":0})");
    EXPECT_TRUE(*meta.Find("IsCompressed")->Get<bool>());
    // The completed event fires after a failure too. A listener that waits for the push to end is
    // therefore not left hanging by an error answer.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(cloud->IsAllowedToPush()) << "not retried; the next save pushes";
    // The push time is 12:00:01 even though the push failed, while the save's own time stays at
    // 12:00:00.
    EXPECT_EQ(cloud->LocalGameState().LastUTCPushTime, now) << "the attempt's start";
}

TEST_F(CloudStorageTest, PullsResolveAForcedPullPicksTheCloudAndAnAnswerWithoutARecordIsAnError) {
    int resolutions = 0;
    auto sub = cloud->ConflictResolutionCompleteEvent.Subscribe([&](Solution) { ++resolutions; });
    // Never signed, and the cloud holds a copy: the player is asked.
    reply = R"({"scriptData":{"CloudStorage":{"SaveGuid":"other","SaveData":"x"}}})";
    // Nothing was saved in this test, so the root has no signed user, and the inline SaveData
    // makes the answer a cloud copy. Together these lead to AskPlayer.
    cloud->Pull();
    Pump();
    EXPECT_NE(requests.back().find("CloudStoragePullMetadata"), std::string::npos);
    EXPECT_NE(requests.back().find(platform.DeviceId()), std::string::npos);
    EXPECT_EQ(cloud->LastResolutionResult(), Solution::AskPlayer);
    EXPECT_EQ(resolutions, 1);
    // Clears the pending AskPlayer decision, so the None expected after each failing pull below is
    // not hidden by an older result.
    cloud->ConflictResolved();

    struct Case {
        const char* name;
        long status;
        const char* reply;
    };
    // The first case is a success at the transport level whose script data lacks the CloudStorage
    // entry; the second is an error status. Both must reach the error callback in the same form.
    const Case failing[] = {{"unreadable answer", 200, R"({"scriptData":{}})"},
                            {"error answer", 400, R"({"error":{"eventKey":"UNKNOWN"}})"}};
    for (const Case& c : failing) {
        status = c.status;
        reply = c.reply;
        std::optional<GameSparksException> failure;
        bool succeeded = false;
        cloud->ForcePull([&] { succeeded = true; }, [&](const GameSparksException& e) { failure = e; });
        Pump();
        EXPECT_FALSE(succeeded) << c.name;
        ASSERT_TRUE(failure.has_value()) << c.name;
        EXPECT_NE(failure->ToString().find("Cloud Pull"), std::string::npos) << c.name;
        EXPECT_EQ(cloud->LastResolutionResult(), Solution::None) << c.name;
        // The failure has also ended the pull; if it still counted as running, the next forced
        // pull in this test could not start.
        EXPECT_TRUE(cloud->IsAllowedToPull());
    }
    status = 200;
    reply = R"({"scriptData":{"CloudStorage":{"SaveGuid":"other","SaveData":"x"}}})";
    bool succeeded = false;
    // This is the same answer that made the plain pull ask the player. Forced, it picks the cloud
    // without asking.
    cloud->ForcePull([&] { succeeded = true; }, nullptr);
    Pump();
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(cloud->LastResolutionResult(), Solution::PickCloud);
    // One event came from the plain pull and one from this forced pull, so the two failed pulls in
    // between raised none.
    EXPECT_EQ(resolutions, 2);
}

// A scene confirms a pulled result with a save from inside the answer's
// handlers: that save must push, or a device just signed in never sends its city.
TEST_F(CloudStorageTest, ASaveThatConfirmsAPullsResultIsPushed) {
    // Signs the root with uA, the same user the answer below names, so the pull does not end as a
    // switch of user.
    cloud->Serialize();
    bool allowedInHandler = false;
    auto sub = cloud->ConflictResolutionCompleteEvent.Subscribe([&](Solution) {
        // The order counts: while a decision is pending a save is not signed and a push is held.
        // The decision is therefore cleared first, then the save is written, and the push comes
        // last.
        cloud->ConflictResolved();
        cloud->Serialize();
        allowedInHandler = cloud->IsAllowedToPush();
        cloud->TryPush(4);
    });
    // The record names the user but has neither save data nor a download address, so there is no
    // cloud copy to lose.
    reply = R"({"scriptData":{"CloudStorage":{"UserId":"uA"}}})";
    cloud->Pull();
    Pump();
    EXPECT_TRUE(allowedInHandler);
    ASSERT_FALSE(requests.empty());
    // The pull's request went out first, so the upload request at the end of the list comes from
    // the handler's push.
    EXPECT_EQ(*Parsed(requests.back()).Find("requestType")->Get<std::string>(), "GetUploadUrlRequest");
}

TEST_F(CloudStorageTest, LoadingARecordReplacesTheRootOnlyWhenItCarriesACloudCopy) {
    StorageController::GameRoot().Set("Marker", std::string("local"));
    cloud->Serialize();
    StorageDictionary copy;
    // The nested dictionary stays attached to `copy`: the marker set through it on the next line
    // has to appear in the text made from `copy`.
    StorageDictionary game = copy.GetStorageDict(StorageController::GameRootKey);
    game.Set("Marker", std::string("cloud"));
    copy.Set(CloudStorage::SaveGuidKey, std::string("11111111-2222-4333-8444-555555555555"));
    const std::string text = StorageController::StorageToString(copy);

    struct Case {
        const char* name;
        std::string saveData;
        bool loads;
    };
    // The loading case must stay last. It replaces the root, and the two cases before it expect
    // the local marker to be still there.
    const Case cases[] = {{"no cloud data", "", false}, {"damaged copy", "!!no base64!!", false}, {"inline copy", text, true}};
    for (const Case& c : cases) {
        GSData record;
        record.Set("SaveData", c.saveData);
        GSData data;
        data.Set("CloudStorage", record);
        GSData answer;
        answer.Set("scriptData", data);
        reply = Json::Serialize(JsonValue(answer));
        // Loading works on the record of the last pull, so each case first brings its own record
        // in. No callbacks are needed here because the result is checked through the loading
        // below.
        cloud->ForcePull(nullptr, nullptr);
        Pump();
        bool loaded = false, failed = false;
        // No frames are pumped before the checks, so for these records one of the two callbacks
        // has to run before the call returns.
        cloud->LoadLastCloudSaveGame([&] { loaded = true; }, [&] { failed = true; });
        EXPECT_EQ(loaded, c.loads) << c.name;
        EXPECT_EQ(failed, !c.loads) << c.name;
        // The game root is fetched again for each check, because a successful load puts another
        // root in place of the old one.
        EXPECT_EQ(StorageController::GameRoot().Get("Marker", std::string()), c.loads ? "cloud" : "local") << c.name;
    }
    EXPECT_EQ(cloud->SaveGuid(), "11111111-2222-4333-8444-555555555555") << "the keys come with the copy";
}

TEST_F(CloudStorageTest, TheStartUpPullWaitsTenSecondsOfTrustedTimeForAnAnswer) {
    answer = false;
    bool done = false;
    // The lambda is a coroutine and takes what it needs as parameters, which are copied into its
    // frame. Captures would live in the temporary lambda, which is gone by the time the routine
    // resumes. `done` must outlive the routine, since it is written through a pointer.
    runner.StartRoutine([](Routine sync, bool* finished) -> Routine {
        co_yield sync;
        *finished = true;
    }(cloud->SyncWithServer(), &done));
    Pump(5);
    // The limit is tested from both sides: at 9,999 ms the routine still waits, and one more
    // millisecond makes exactly 10,000 ms and ends it. The frames alone do not end it, because the
    // clock is `now`.
    now = now.AddTicks(9'999 * TimeSpan::TicksPerMillisecond);
    Pump(5);
    EXPECT_FALSE(done) << "still within the limit";
    now = now.AddTicks(TimeSpan::TicksPerMillisecond);
    Pump(3);
    EXPECT_TRUE(done);

    // A late answer is still handled; signed out, the pull ends at once
    // without asking.
    answer = true;
    reply = R"({"scriptData":{"CloudStorage":{"SaveGuid":"late"}}})";
    Pump(20);
    // The time limit ended the waiting but not the pull itself, so its record still arrives.
    ASSERT_NE(cloud->LastCloudGameState(), nullptr);
    EXPECT_EQ(cloud->LastCloudGameState()->SaveGuid.value_or(""), "late");
    authenticator.SetCurrentAuthentication(Testing::SignedInAuthentication::Make(false));
    const std::size_t before = requests.size();
    bool ended = false;
    runner.StartRoutine([](Routine sync, bool* finished) -> Routine {
        co_yield sync;
        *finished = true;
    }(cloud->SyncWithServer(), &ended));
    Pump(2);
    EXPECT_TRUE(ended);
    // The routine ended without a new request, so a signed-out start costs neither the ten seconds
    // nor any traffic.
    EXPECT_EQ(requests.size(), before);
}

}  // namespace
}  // namespace Korv

namespace Korv {
namespace {

const char* LinkedReply =
    R"({"scriptData":{"UserData":{"UserId":"uB","DisplayName":"Bo","FriendCode":"FRIENDBB","AvatarIdentifier":"x"}}})";
// The short SaveData counts as an inline cloud copy. It is enough for the pull to pick the cloud,
// and no test here loads it.
const char* CloudRecordReply = R"({"scriptData":{"CloudStorage":{"UserId":"uB","SaveGuid":"g","SaveData":"x"}}})";

// The linker on the same scripted backend: the hold on pushes and the error
// popup of each failure.
class AccountLinkerTest : public CloudStorageTest {
protected:
    // Gives an empty string when the top popup is missing, is of another kind or has no body, so
    // comparing with an empty string also checks that no error is shown.
    std::string ShownError() {
        auto error = std::dynamic_pointer_cast<GenericPopupRequest>(popups.TopPopupRequest());
        return error && error->Body() ? error->Body()->ToString() : std::string();
    }
    static std::string Key(const char* key) { return Translation::Localization::Key(key)->ToString(); }
    // Counts the bodies that contain the text, including requests still waiting for an answer.
    int Sent(const char* kind) const {
        int count = 0;
        for (const std::string& body : requests) count += body.find(kind) != std::string::npos ? 1 : 0;
        return count;
    }

    PopupManager popups;
    // The base constructor has already made `cloud` when this dereferences it. On the way out the
    // linker is destroyed before the base destructor resets `cloud`, so its reference stays valid
    // for its whole life.
    AccountLinker linker{user, *cloud, popups};
};

// After a link the push hold ends once the forced pull has answered, whether
// it brought a record or not, and a failed link ends it too.
TEST_F(AccountLinkerTest, TheLinkersFailuresShowTheirMessageAndThePushHoldAlwaysEnds) {
    struct Case {
        const char* name;
        std::pair<long, std::string> link, pull;
        bool succeeds;
        const char* message;  // none: no popup
    };
    // Both link errors arrive with status 200, so the linker has to read the error from the body.
    // In the second case the link itself worked, yet the missing record makes the whole action an
    // error.
    const Case cases[] = {
        {"linked and pulled", {200, LinkedReply}, {200, CloudRecordReply}, true, nullptr},
        {"linked, unreadable pull", {200, LinkedReply}, {200, R"({"scriptData":{}})"}, false, "social_code_error"},
        {"already linked", {200, R"({"error":{"Result":"AlreadyLinkedToSameUser"}})"}, {200, CloudRecordReply}, false,
         "already_linked"},
        {"unknown code", {200, R"({"error":{"Result":"InvalidCode"}})"}, {200, CloudRecordReply}, false,
         "social_code_unknown"},
    };
    cloud->Serialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An error popup left by the previous case would still be on top and would be read by
        // ShownError.
        popups.CloseAllPopups(true);
        cloud->ConflictResolved();
        replies = {{"PlayerLinkingLinkAccounts", c.link}, {"CloudStoragePullMetadata", c.pull}};
        int successes = 0, errors = 0;
        linker.LinkAccount("ABCD2345", [&] { ++successes; }, [&] { ++errors; });
        // The hold starts inside LinkAccount, before any frame runs, so no push can slip in ahead
        // of the link request.
        EXPECT_TRUE(linker.HoldsPushes());
        EXPECT_FALSE(cloud->IsAllowedToPush()) << "held while the link runs";
        // Two requests follow one another here, the link and then the forced pull, so more frames
        // are run than the default three.
        Pump(6);
        EXPECT_EQ(successes, c.succeeds ? 1 : 0);
        EXPECT_EQ(errors, c.succeeds ? 0 : 1);
        EXPECT_FALSE(linker.IsLinking());
        EXPECT_FALSE(linker.HoldsPushes());
        EXPECT_EQ(ShownError(), c.message ? Key(c.message) : std::string());
        EXPECT_EQ(cloud->LastResolutionResult(), c.succeeds ? Solution::PickCloud : Solution::None);
        // A successful case leaves PickCloud pending, which would block pushing by itself. It is
        // cleared so that the last check speaks about the linker's hold.
        cloud->ConflictResolved();
        cloud->Serialize();  // the scene's confirming save signs it with the account
        EXPECT_TRUE(cloud->IsAllowedToPush()) << "the hold has ended";
    }
}

TEST_F(AccountLinkerTest, ALinkWaitsForARunningPushAndLinksOnceItEnds) {
    cloud->Serialize();
    replies = {{"GetUploadUrlRequest", {400, R"({"error":{"uploadData":"TOO_LARGE"}})"}},
               {"PlayerLinkingLinkAccounts", {200, LinkedReply}},
               {"CloudStoragePullMetadata", {200, CloudRecordReply}}};
    answer = false;  // the push's answer waits
    cloud->TryPush(3);
    int successes = 0;
    linker.LinkAccount("ABCD2345", [&] { ++successes; }, nullptr);
    Pump();
    // No hold is taken yet, because the cloud save refuses a blocking owner while its push runs.
    // The linker keeps the request and tries once the push has ended.
    EXPECT_FALSE(linker.HoldsPushes());
    EXPECT_EQ(Sent("PlayerLinkingLinkAccounts"), 0) << "not while the push runs";
    answer = true;
    // Three answers come one after the other: the failed push, the link and the forced pull. The
    // push's failure is enough to let the link start.
    Pump(8);
    EXPECT_EQ(Sent("PlayerLinkingLinkAccounts"), 1);
    EXPECT_EQ(successes, 1);

    // A linker that goes while it holds pushes lets them go.
    replies.erase("PlayerLinkingLinkAccounts");
    answer = false;
    // The successful link above left PickCloud pending; it would keep pushing blocked at the end
    // of the test even after the linker has let go.
    cloud->ConflictResolved();
    linker.LinkAccount("ABCD2345", nullptr, nullptr);
    EXPECT_TRUE(linker.HoldsPushes());
    linker.Release();
    EXPECT_FALSE(linker.HoldsPushes());
    // The save comes after Release, so the root is signed with the current account before the push
    // conditions are checked.
    cloud->Serialize();
    EXPECT_TRUE(cloud->IsAllowedToPush());
}

}  // namespace
}  // namespace Korv
