// The frame of every backend exchange: which error a reply names (the
// first rule that matches), what is logged, the reply checker's texts, the
// version object, backend dates, and where the device account is kept.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "backend/GameSparksException.h"
#include "backend/GameSparksGameVersion.h"
#include "backend/GameSparksJsonSchema.h"
#include "backend/GameSparksUtils.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/storage/Storage.h"
#include "core/storage/StorageDictionary.h"
#include "platform/CredentialStore.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

// Places the object under the reply's top-level "error" key, so {"error":"timeout"} becomes
// {"error":{"error":"timeout"}}. The inner "error" is one of the fields that ErrorFromResponse
// looks at, not the wrapper itself.
GSResponse ErrorReply(const std::string& errorJson) {
    GSResponse reply;
    reply.json.Set("error", Json::Deserialize(errorJson));
    return reply;
}

// Rows with two matching fields fix the order of the rules: DETAILS wins over Deprecated, a
// timeout over authentication, authentication over Deprecated, Deprecated over code, the
// NOTAUTHENTICATED fields over Result, and Result over INVALID_LINKCODE. Moving a rule in
// ErrorFromResponse changes the answer for such replies, even when each rule still works alone.
TEST(GameSparksErrorTest, TheFirstMatchingRuleNamesTheError) {
    struct Case {
        const char* error;  // the reply's "error" object; none: a success reply
        GSError expected;
    };
    // Some rules go by the key and not by its value: Deprecated counts with an empty text, and
    // FriendData counts with null. Result ends the search even when its value is unfamiliar, so
    // "Failed" beside "No user found" gives Other, while "No user found" alone gives InvalidCode.
    const Case cases[] = {
        {nullptr, GSError::Other},
        {R"({})", GSError::Other},
        {R"({"DETAILS":"UNRECOGNISED"})", GSError::InvalidUserDetails},
        {R"({"DETAILS":"UNRECOGNISED","Deprecated":true})", GSError::InvalidUserDetails},
        {R"({"error":"timeout"})", GSError::NoConnection},
        {R"({"error":"timeout","authentication":"NOTAUTHORIZED"})", GSError::NoConnection},
        {R"({"authentication":"NOTAUTHORIZED","Deprecated":1})", GSError::NotAuthenticated},
        {R"({"Deprecated":"","code":"NOTAUTHENTICATED"})", GSError::DeprecatedEvent},
        {R"({"code":"NOTAUTHENTICATED"})", GSError::ExternalAuthenticationFailed},
        {R"({"signature":"NOTAUTHENTICATED"})", GSError::ExternalAuthenticationFailed},
        {R"({"externalPlayerId":"NOTAUTHENTICATED","Result":"InvalidCode"})", GSError::ExternalAuthenticationFailed},
        {R"({"Result":"AlreadyLinkedToSameUser"})", GSError::AlreadyLinkedToSameUser},
        {R"({"Result":"InvalidCode"})", GSError::InvalidCode},
        {R"({"Result":"Failed","INVALID_LINKCODE":"No user found"})", GSError::Other},
        {R"({"INVALID_LINKCODE":"No user found"})", GSError::InvalidCode},
        {R"({"INVALID_LINKCODE":"other"})", GSError::Other},
        {R"({"FriendData":null})", GSError::InvalidCode},
        {R"({"USERNAME":"TAKEN"})", GSError::Other},
    };
    for (const Case& c : cases) {
        // A null row stands for a reply without any "error" object. It is expected to give Other
        // and not None, so the result of ErrorFromResponse can't be used to tell success from
        // failure.
        GSResponse reply = c.error ? ErrorReply(c.error) : GSResponse{};
        EXPECT_EQ(GameSparksException::ErrorFromResponse(reply), c.expected) << (c.error ? c.error : "success");
    }
}

TEST(GameSparksErrorTest, ErrorTextsAndTheMessageForm) {
    // Several named errors have no text of their own and share "Unknown" with None, so the text
    // can't be turned back into the enum value. A number cast to the enum takes the same fallback.
    const std::pair<GSError, const char*> texts[] = {
        {GSError::None, "Unknown"},
        {GSError::Other, "Other"},
        {GSError::InvalidUserDetails, "Invalid User Details"},
        {GSError::NoConnection, "No Connection"},
        {GSError::SchemaValidationError, "JsonSchema Validation Error"},
        {GSError::NotAuthenticated, "Not authenticated"},
        {GSError::ExternalAuthenticationFailed, "Authentication with external provider failed."},
        {GSError::AlreadyLinkedToSameUser, "Unknown"},
        {GSError::InvalidCode, "Unknown"},
        {GSError::FriendCodeGenerationFailed, "Unknown"},
        {GSError::DeprecatedEvent, "Event has been deprecated and should no longer be used"},
        {GSError::UserOrEnvironmentError, "Unknown"},
        {static_cast<GSError>(3), "Unknown"},
    };
    for (const auto& [error, text] : texts) EXPECT_EQ(GameSparksException::ErrorToString(error), text);

    GSResponse reply = ErrorReply(R"({"error":"timeout"})");
    // Given a reply, the exception works out the error from it and appends the whole reply as JSON
    // after a blank line. The outer "error" in that JSON is the wrapper added by ErrorReply.
    EXPECT_EQ(GameSparksException("RequestLinkCode", reply).ToString(),
              "[Korv-GS] Encountered GameSparks error ('No Connection') while doing RequestLinkCode. Full response:\n\n"
              "{\"error\":{\"error\":\"timeout\"}}");
    // Given a text, the exception can't derive an error, so the caller names it. The text follows
    // the full stop unchanged, even when it isn't valid JSON.
    EXPECT_EQ(GameSparksException("PushCloudStorage", "{x: bad}", GSError::SchemaValidationError).ToString(),
              "[Korv-GS] Encountered GameSparks error ('JsonSchema Validation Error') while doing PushCloudStorage. {x: bad}");
    // With neither reply nor error the default is Other. The detail is empty but the space before
    // it stays, so the expected message ends in a space.
    GameSparksException bare("Logout");
    EXPECT_EQ(bare.Error(), GSError::Other);
    EXPECT_EQ(bare.ToString(), "[Korv-GS] Encountered GameSparks error ('Other') while doing Logout. ");
}

TEST(GameSparksErrorTest, UserAndEnvironmentErrorsAreNotLogged) {
    struct Case {
        const char* error;
        bool logged;
    };
    // Whether an error is logged follows from the one error the rules settle on. The second row
    // has a Deprecated key too, but DETAILS matches first and makes it InvalidUserDetails, which
    // stays out of the log. NotAuthenticated and Other are logged.
    const Case cases[] = {
        {R"({"error":"timeout"})", false},
        {R"({"DETAILS":"UNRECOGNISED","Deprecated":true})", false},
        {R"({"Result":"Failed"})", true},
        {R"({"Result":"InvalidCode"})", false},
        {R"({"authentication":"NOTAUTHORIZED"})", true},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the messages of one row out of the next row's count.
        LogCapture log;
        GameSparksException exception("Action", ErrorReply(c.error));
        GameSparksUtils::LogGameSparksError(&exception);
        EXPECT_EQ(log.Messages(LogLevel::Error).size(), c.logged ? 1u : 0u) << c.error;
        if (c.logged) {
            EXPECT_EQ(log.Messages(LogLevel::Error).front(), exception.ToString());
        }
    }
    LogCapture log;
    // A null exception leaves an error message of its own in the log and is not dereferenced, so a
    // caller may pass null.
    GameSparksUtils::LogGameSparksError(nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Can't log a Game Sparks Exception if it's null"});
}

TEST(GameSparksJsonSchemaTest, FailuresNestOnePairOfBracesALevelAndNameTheListIndex) {
    GameSparksJsonSchema link;
    // A whole schema serves as the type of one field here. The failure then carries two pairs of
    // braces inside LinkCode, whereas the dotted paths and the list records further down add one
    // pair.
    link.Field("LinkCode", GameSparksJsonSchema().Field<std::string>("Code"));
    // Code is absent and Expiry is not in the schema. The absent field is reported as a wrong
    // type, and the extra field brings no complaint.
    JsonValue data = Json::Deserialize(R"({"LinkCode":{"Expiry":5}})");
    EXPECT_EQ(link.Validate(data.Get<JsonObject>()), "{LinkCode: {{Code: not of type 'String'}}}");

    GameSparksJsonSchema friends;
    friends.List("Friends", GameSparksJsonSchema().Field<std::int64_t>("Id"));
    struct Case {
        const char* json;
        std::string expected;
    };
    // The index counts from zero, so a bad third record is reported as Friends[2]. An empty list
    // passes, because there is no record to fail, but a missing list gets the same text as one of
    // the wrong type. A caller can't tell those two apart from the message.
    const Case cases[] = {
        {R"({"Friends":[{"Id":1},{"Id":2},{"Id":"3"}]})", "{Friends[2]: {Id: not of type 'Int64'}}"},
        {R"({"Friends":[{"Id":1}]})", ""},
        {R"({"Friends":[]})", ""},
        {R"({"Friends":{"Id":1}})", "{Friends: not of type 'List<GSData>'}"},
        {R"({})", "{Friends: not of type 'List<GSData>'}"},
    };
    for (const Case& c : cases) {
        JsonValue value = Json::Deserialize(c.json);
        EXPECT_EQ(friends.Validate(value.Get<JsonObject>()), c.expected) << c.json;
    }
    // Null data is reported as plain text without braces, before any field is looked up.
    EXPECT_EQ(friends.Validate(nullptr), "data is null");
}

TEST(GameSparksJsonSchemaTest, DottedPathsTypesAndARepeatedPathReplacedInPlace) {
    GameSparksJsonSchema schema;
    // A dot steps into a nested object, so Level and Vip are both looked up inside the same Player
    // object. Their failures are grouped under Player in the message.
    schema.Field<std::int32_t>("Player.Level").Field<bool>("Player.Vip").List<std::string>("Tags");
    struct Case {
        const char* json;
        std::string expected;
    };
    // The integer check includes the range: 3000000000 is a whole number but lies above
    // 2147483647, the largest Int32. A Player that is no object gives one message, not one for
    // each field below it. A list of plain values is reported as a whole, without the index that a
    // list of objects gets.
    const Case cases[] = {
        {R"({"Player":{"Level":3,"Vip":false},"Tags":["a"]})", ""},
        {R"({"Player":5,"Tags":[]})", "{Player: not an object}"},
        {R"({"Player":{"Level":3000000000,"Vip":true},"Tags":[]})", "{Player: {Level: not of type 'Int32'}}"},
        {R"({"Player":{"Level":3,"Vip":true},"Tags":["a",1]})", "{Tags: not of type 'List<String>'}"},
    };
    for (const Case& c : cases) {
        JsonValue value = Json::Deserialize(c.json);
        EXPECT_EQ(schema.Validate(value.Get<JsonObject>()), c.expected) << c.json;
    }
    // Level registered again as text keeps its place before Vip.
    schema.Field<std::string>("Player.Level");
    // Vip is missing here as well, yet the expected text names Level alone, so checking stops at
    // the first failure. That makes the order visible: had the second registration moved Level
    // behind Vip, the message would name Vip.
    JsonValue value = Json::Deserialize(R"({"Player":{"Level":3},"Tags":[]})");
    EXPECT_EQ(schema.Validate(value.Get<JsonObject>()), "{Player: {Level: not of type 'String'}}");
    // Registering an empty path raises nothing at that point. The mistake comes out as the result
    // of Validate.
    GameSparksJsonSchema empty;
    empty.Field<double>("");
    EXPECT_EQ(empty.Validate(value.Get<JsonObject>()), "{empty path}");
}

TEST(GameSparksGameVersionTest, TextsAndData) {
    struct Case {
        const char* text;
        std::string read;
        std::vector<std::string> errors;
    };
    // A text without exactly three parts is refused as a whole and reads as 0.0.0 with one
    // message. With three parts each is read by itself: in "a.6.b" the 6 is kept, the two others
    // become 0, and each bad part logs its own message, major before revision.
    const Case cases[] = {
        {"3.6.0", "3.6.0", {}},
        {"3.6", "0.0.0", {"Invalid version format! Should be x.y.z, is 3.6"}},
        {"3.6.0.1", "0.0.0", {"Invalid version format! Should be x.y.z, is 3.6.0.1"}},
        {"3.x.0", "3.0.0", {"Invalid version format! Minor version (3.x.0) is not an integer!"}},
        {"a.6.b", "0.6.0",
         {"Invalid version format! Major version (a.6.b) is not an integer!",
          "Invalid version format! Revision version (a.6.b) is not an integer!"}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(GameSparksGameVersion(std::string(c.text)).ToString(), c.read) << c.text;
        EXPECT_EQ(log.Messages(LogLevel::Error), c.errors) << c.text;
    }
    GameSparksGameVersion version(std::string("3.6.1"));
    EXPECT_EQ(Json::Serialize(version.ToGSData()), R"({"Major":3,"Minor":6,"Revision":1})");
    // The version is written out and read back through the same three keys, so a renamed key in
    // just one of the two directions breaks this round trip.
    GSData data = version.ToGSData();
    EXPECT_EQ(GameSparksGameVersion(&data).ToString(), "3.6.1");
    // A missing key counts as 0 and leaves the other parts alone, so 3.6.1 without Minor reads as
    // 3.0.1.
    data.Remove("Minor");
    EXPECT_EQ(GameSparksGameVersion(&data).ToString(), "3.0.1");
    // A null pointer reads as version zero, so a caller with no stored data needs no check of its
    // own.
    EXPECT_EQ(GameSparksGameVersion(static_cast<const GSData*>(nullptr)).ToString(), "0.0.0");
}

TEST(GameSparksUtilsTest, BackendDatesAreMillisecondsAndAMissingOneIsNineteenSeventy) {
    // The number is a whole count of days in milliseconds plus 123. Reading it as seconds, or
    // dropping the fraction of a second, would fail the comparison.
    JsonValue value = Json::Deserialize(R"({"Created":1600128000123})");
    const GSData& data = *value.Get<JsonObject>();
    EXPECT_EQ(GameSparksUtils::GetDateTime("Created", data), DateTime::FromUnixTimeMilliseconds(1600128000123));
    EXPECT_EQ(GameSparksUtils::GetDateTime("Missing", data), DateTime(1970, 1, 1, DateTimeKind::Utc));
}

// Points the process-wide data folder and credential store at a temporary folder for one test.
// Both outlive the fixture, so the destructor has to undo them or later tests in the process would
// go on using this test's folder.
class DeviceAccountTest : public ::testing::Test {
protected:
    // The old folder is read in the initialiser, before the body replaces it. The member folder is
    // declared ahead of previous and so already exists when the body uses its path.
    DeviceAccountTest() : previous(Paths::PersistentDataDir()) {
        Paths::SetPersistentDataDir(folder.Path());
        Platform::CredentialStore::SetInstance(std::make_shared<Platform::FileCredentialStore>(folder / "Credentials"));
    }
    // The destructor body runs before the members are destroyed, so nothing global refers to the
    // temporary folder any more when that goes.
    ~DeviceAccountTest() override {
        Platform::CredentialStore::SetInstance(nullptr);
        Paths::SetPersistentDataDir(previous);
    }
    std::string PlayerFolder() const {
        return *OBRIX::Storage::Lifecycles::GetPath(OBRIX::Storage::StorageLifecycle::Player, "Player");
    }
    Testing::TempFolder folder;
    std::string previous;
};

TEST_F(DeviceAccountTest, TheAccountIsKeptOwnerOnlyAndReadBack) {
    // Both texts start out filled, which shows that loading clears them when no account is kept. A
    // load that just returned early would leave "x" and "y".
    std::string user = "x", password = "y";
    GameSparksUtils::LoadAccountFromStorage(user, password);
    EXPECT_EQ(user, "");
    EXPECT_EQ(password, "");
    GameSparksUtils::SaveAccountToStorage("harbor", "cred+/=");
    GameSparksUtils::LoadAccountFromStorage(user, password);
    EXPECT_EQ(user, "harbor");
    EXPECT_EQ(password, "cred+/=");
    struct stat info {};
    ASSERT_EQ(::stat((folder / "Credentials/GSAccountStorage.json").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds and keeps the permissions. 0600
    // means that the owner may read and write, and group and others may do nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DeviceAccountTest, AnAccountAnEarlierVersionLeftInThePlayerSaveIsFoundMovedAndDeleted) {
    {
        OBRIX::Storage::Storage legacy(PlayerFolder());
        // The record has to share its data with the storage's dictionary, because the values set
        // through it must be in what legacy.Save() writes.
        StorageDictionary record(legacy.GetDictionary(GameSparksUtils::AccountRecord));
        record.Set("Username", std::string("old"));
        record.Set("Password", std::string("oldcred"));
        ASSERT_TRUE(legacy.Save());
    }
    std::string user, password;
    GameSparksUtils::LoadAccountFromStorage(user, password);
    EXPECT_EQ(user, "old");
    EXPECT_EQ(password, "oldcred");
    // Opened after the load and separate from the storage above, so the check sees what the move
    // left in the player folder. The account must be gone from here and present in the credential
    // store, or it would exist twice or not at all.
    OBRIX::Storage::Storage after(PlayerFolder());
    EXPECT_FALSE(after.Root()->Contains(GameSparksUtils::AccountRecord));
    auto moved = Platform::CredentialStore::Instance().Load(GameSparksUtils::AccountRecord);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->at("Username"), "old");
}

}  // namespace
}  // namespace Korv
