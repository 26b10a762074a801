// The platform sign-ins: callers wait for one running sign-in and are
// answered once, in call order; the desktop's games service and Game Center
// fail every sign-in with their messages.
#include <gtest/gtest.h>

#include "backend/GameCenterService.h"
#include "backend/GooglePlayGamesService.h"

namespace Korv {
namespace {

// Holds a sign-in open until the test calls Finish, so the service can be looked at while one is
// running. signIns counts the sign-ins the service really started, and pending keeps the callback
// of the latest one.
struct FakeGamesClient final : IGamesServiceClient {
    bool signedIn = false;
    int signIns = 0;
    std::string code = "CODE1";
    std::function<void(bool, const std::string&)> pending;
    void Configure() override {}
    bool IsSignedIn() const override { return signedIn; }
    void SignInInteractive(std::function<void(bool, const std::string&)> done) override {
        ++signIns;
        pending = std::move(done);
    }
    // Sets signedIn before the callback runs, so a service that asks IsSignedIn from inside it
    // sees the outcome. The callback is moved to a local first, so one that starts another sign-in
    // can store a new pending without replacing the function being run. Call it only after
    // SignInInteractive: an empty std::function throws when called.
    void Finish(bool success, const std::string& message = "") {
        signedIn = success;
        auto done = std::move(pending);
        done(success, message);
    }
    // Answers before returning and passes the code on even when it is empty, which leaves the
    // handling of an empty code to the service.
    void RequestServerAuthCode(TextCallback done) override { done(code); }
    std::string UserId() const override { return "g-17"; }
    std::string DisplayName() const override { return "Captain"; }
    void SignOut() override { signedIn = false; }
};

TEST(GooglePlayGamesServiceTest, CallersWaitForOneSignInAndAreAnsweredInOrder) {
    // The test keeps its own shared pointer so that it can finish the sign-in after the service
    // has been given the client.
    auto client = std::make_shared<FakeGamesClient>();
    GooglePlayGamesService service(client);
    auto& games = service.Instance();
    std::vector<std::string> answers;
    games.Authenticate([&] { answers.push_back("first"); }, nullptr);
    games.Authenticate([&] { answers.push_back("second"); }, nullptr);
    // The second caller joined the sign-in already running. Until that one finishes there is no
    // user id, not even an empty string.
    EXPECT_EQ(client->signIns, 1);
    EXPECT_FALSE(games.UserId().has_value());
    client->Finish(true);
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(games.UserId(), std::optional<std::string>("g-17"));
    // Signed in: answered at once, no new sign-in.
    games.GetDisplayName([&](const std::string& name) { answers.push_back(name); }, nullptr);
    EXPECT_EQ(answers.back(), "Captain");
    EXPECT_EQ(client->signIns, 1);
}

TEST(GooglePlayGamesServiceTest, AServerCodeWhileSignedOutSignsInFirstAndFailuresReachTheCaller) {
    struct Case {
        const char* name;
        bool signInSucceeds;
        std::string code;
        std::string expectSuccess;
        std::string expectError;
    };
    // In the second row the sign-in works but the client hands back "", which the service must
    // turn into an error of its own. In the third row the code is never delivered, and the
    // client's message reaches the caller unchanged.
    const Case cases[] = {
        {"signed in, a code", true, "CODE1", "CODE1", ""},
        {"signed in, an empty code", true, "", "", "Received empty server auth code."},
        {"the sign-in refused", false, "CODE1", "", "cancelled by the player"},
    };
    for (const Case& c : cases) {
        auto client = std::make_shared<FakeGamesClient>();
        client->code = c.code;
        GooglePlayGamesService service(client);
        std::string success, error;
        service.Instance().GetServerAuthCode([&](const std::string& s) { success = s; },
                                             [&](const std::string& e) { error = e; });
        EXPECT_EQ(client->signIns, 1) << c.name;
        // The message is passed in the successful rows too; the first row expects no error, so it
        // must count only when the sign-in fails.
        client->Finish(c.signInSucceeds, "cancelled by the player");
        EXPECT_EQ(success, c.expectSuccess) << c.name;
        EXPECT_EQ(error, c.expectError) << c.name;
    }
}

TEST(GooglePlayGamesServiceTest, ASignOutAnswersTheWaitingCallersAndTheDesktopHasNoService) {
    auto client = std::make_shared<FakeGamesClient>();
    GooglePlayGamesService service(client);
    std::string error;
    service.Instance().Authenticate(nullptr, [&](const std::string& e) { error = e; });
    // Finish is not called here, so the waiting caller's error can come only from SignOut itself.
    service.Instance().SignOut();
    EXPECT_EQ(error, "Manually signed out of Google Play.");

    // Built without a client. The error has to arrive before GetUserId returns, since nothing runs
    // between the call and the check.
    GooglePlayGamesService desktop;
    std::string desktopError;
    desktop.Instance().GetUserId(nullptr, [&](const std::string& e) { desktopError = e; });
    EXPECT_EQ(desktopError, "No games service on this platform.");
    EXPECT_FALSE(desktop.Instance().Authenticated());

    // The dummy counts as authenticated from the start and answers each request at once with a
    // fixed text, with no sign-in before it.
    GooglePlayGamesDummyImplementation dummy;
    std::vector<std::string> got;
    dummy.GetServerAuthCode([&](const std::string& s) { got.push_back(s); }, nullptr);
    dummy.GetDisplayName([&](const std::string& s) { got.push_back(s); }, nullptr);
    dummy.GetUserId([&](const std::string& s) { got.push_back(s); }, nullptr);
    EXPECT_EQ(got, (std::vector<std::string>{"MOCK_CODE", "MOCK_DISPLAY_NAME", "MOCK_USER_ID"}));
    EXPECT_TRUE(dummy.Authenticated());
}

// Keeps both callbacks of a sign-in and calls neither, so the test decides when and how it ends.
// authenticated is set by hand, apart from the callbacks, to stand for a player who signed in
// outside the game.
struct FakeGameCenter final : IGameCenterLibrary {
    bool authenticated = false;
    int requests = 0;
    ErrorCallback pendingError;
    std::function<void()> pendingSuccess;
    void AuthenticatePlayer(std::function<void()> success, ErrorCallback error) override {
        ++requests;
        pendingSuccess = std::move(success);
        pendingError = std::move(error);
    }
    void GetSignatureVerification(SignatureCallback success, ErrorCallback) override {
        success("https://keys.example/k", "sig", "salt", 42);
    }
    std::string GetDisplayName() override { return "Ship"; }
    std::string GetPlayerId() override { return "G:1"; }
    bool GetIsAuthenticated() override { return authenticated; }
};

TEST(GameCenterServiceTest, ACancelledSignInDisablesItForTheSessionUntilAPlayerIsSignedIn) {
    auto library = std::make_shared<FakeGameCenter>();
    GameCenterService service(library);
    std::vector<std::string> errors;
    service.Authenticate(nullptr, [&](const std::string& e) { errors.push_back(e); });
    service.Authenticate(nullptr, [&](const std::string& e) { errors.push_back(e); });
    EXPECT_EQ(library->requests, 1);
    // The known text comes behind a prefix, so the service has to find it within a longer message
    // rather than compare the whole. One failure answers both waiting callers.
    library->pendingError(std::string("Error: ") + GameCenterService::DisabledErrorMessage);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(service.GameCenterDisabledThisSession());
    // Once disabled, a new caller gets the short text at once and the library is not asked again:
    // requests stays at 1.
    service.Authenticate(nullptr, [&](const std::string& e) { errors.push_back(e); });
    EXPECT_EQ(errors.back(), "GameCenter Disabled");
    EXPECT_EQ(library->requests, 1);
    // Signed in from the system's settings: no longer disabled, signatures pass through.
    library->authenticated = true;
    // Nothing told the service about the change, so it must ask the library for the player's state
    // when the question is put.
    EXPECT_FALSE(service.GameCenterDisabledThisSession());
    // Starts at 0 so that 42 at the end shows the success callback ran, and ran before the call
    // returned.
    std::uint64_t stamp = 0;
    service.GetSignatureVerification(
        [&](const std::string&, const std::string& signature, const std::string&, std::uint64_t t) {
            EXPECT_EQ(signature, "sig");
            stamp = t;
        },
        nullptr);
    EXPECT_EQ(stamp, 42u);
}

TEST(GameCenterServiceTest, OnTheDesktopEverySignInFailsWithTheUnsupportedTextAndDisablesNothing) {
    // Without a library the signature request fails with the unsupported text. That text is not
    // the cancel message, so the session does not become disabled.
    GameCenterService service;
    std::string error;
    service.GetSignatureVerification(nullptr, [&](const std::string& e) { error = e; });
    EXPECT_EQ(error, "LumivaneGameCenterSDK is an iOS-only feature, and is not supported on this platform.");
    EXPECT_FALSE(service.GameCenterDisabledThisSession());
    EXPECT_FALSE(service.GetIsAuthenticated());
    EXPECT_EQ(service.GetPlayerId(), "");
}

}  // namespace
}  // namespace Korv
