// The login and register popups on the headless popup host over a scripted
// backend: the input checks and their messages, the backend's refusals, the
// credential sent and stored instead of the typed password, the fields
// emptied on every open and close, and the way both popups close together.
// Over the same backend: the social sign-in manager with its consent, the
// settings popup's account buttons, the sign-in switch and the device-link
// windows from a code to the reload.
#include "backend/GSLoginPopup.h"

#include <gtest/gtest.h>

#include "backend/LinkConfirmPopup.h"
#include "backend/LinkDevicePopup.h"
#include "backend/SocialLoginManager.h"
#include "core/DeviceClock.h"
#include "core/services/AntiCheatDateTime.h"
#include "game/SocialSignInActions.h"
#include "privacy/ConsentManager.h"
#include "privacy/SettingsPopup.h"
#include "social/SocialLoginButton.h"

#include "backend/GameCenterService.h"
#include "backend/GameSparksServer.h"
#include "backend/GameSparksUtils.h"
#include "backend/KorvGameSparksPlatform.h"
#include "content/localization/Localization.h"
#include "core/Compression.h"
#include "core/DeploymentSettings.h"
#include "core/Paths.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/CredentialStore.h"
#include "privacy/Settings.h"
#include "support/localization/LocalizationFixture.h"
#include "support/platform/ScriptedBackendTransport.h"
#include "support/popups/PopupViewFixture.h"
#include "support/storage/TempFolder.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {
namespace {

using Testing::ScriptedBackendTransport;

// The default answer to a sign-in or registration. Its DisplayName "mayor" is what the success
// message is later searched for.
const char* SignedInReply = R"({"authToken":"t","userId":"p1","scriptData":{"UserId":"u1","DisplayName":"mayor"}})";

// Puts a real GameSparksServer behind the popups and scripts just its transport. A test chooses
// the answers through signInReply and replies, drives a popup, lets some frames pass, and then
// looks at the top message, the sent bodies and closes. The social sign-in tests further down
// build on the same fixture.
class LoginPopupTest : public Testing::PopupViewTest {
protected:
    // The old data directory is saved in the initialiser list, before the body points Paths at the
    // temporary folder; the destructor needs it to put things back.
    LoginPopupTest() : previousDir(Paths::PersistentDataDir()) {
        Paths::SetPersistentDataDir(folder.Path());
        // A file store inside the temporary folder, so that the accounts saved by the tests never
        // reach the machine's own credential store.
        Platform::CredentialStore::SetInstance(std::make_shared<Platform::FileCredentialStore>(folder / "Credentials"));
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, "key123456789");
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, "secretsecretsecretsecretsecret12");
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        auto scripted = std::make_unique<ScriptedBackendTransport>();
        // A borrowed pointer: ownership moves into the server below, and the pointer is good just
        // as long as that server keeps the transport. It is kept to read back what was sent.
        transport = scripted.get();
        transport->SetResponder([this](const ScriptedBackendTransport::Request& request)
                                    -> std::optional<Backend::TransportReply> {
            if (request.path == Backend::PingPath) return ScriptedBackendTransport::Ok("{}");
            if (request.path != Backend::RequestPath) return std::nullopt;
            // Entries in replies are tried first and win over signInReply. The key is searched for
            // in the whole request body, and the map is walked in sorted order, so with two
            // matching keys the alphabetically first one answers.
            for (const auto& [kind, reply] : replies)
                if (request.body.find(kind) != std::string::npos) {
                    if (!reply) return std::nullopt;
                    return ScriptedBackendTransport::Ok(*reply);
                }
            // Sign-in and registration share one answer, signInReply. When it is empty no reply is
            // given and the request stays open, which is how tests keep a popup locked.
            for (const char* kind : {"AuthenticationRequest", "RegistrationRequest"})
                if (request.body.find(kind) != std::string::npos) {
                    if (!signInReply) return std::nullopt;
                    return ScriptedBackendTransport::Ok(*signInReply);
                }
            // Any other request gets an empty object, so background traffic of the server doesn't
            // hang or need scripting.
            return ScriptedBackendTransport::Ok("{}");
        });
        server = std::make_unique<GameSparksServer>(StorageDictionary(), &settings, std::move(scripted));
        viewModel->Provide(server.get());
        Frames(3);
    }
    // Teardown runs against the order of setup: popups first, since they were given the server,
    // then the server, and after that the settings, credential store and data directory it worked
    // with.
    ~LoginPopupTest() override {
        DestroyPopups();
        server.reset();
        DeploymentSettings::Reload();
        Platform::CredentialStore::SetInstance(nullptr);
        Paths::SetPersistentDataDir(previousDir);
    }

    // The request's callback adds one entry to closes per call, true for signed in. Returns null
    // when the popup did not open, so callers assert on the result before using it.
    GSLoginPopup* OpenLogin() {
        Manager().RequestSinglePopup(std::make_shared<GSLoginPopupRequest>([this](bool signedIn) { closes.push_back(signedIn); }));
        Frames(2);
        auto* popup = Popup<GSLoginPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // Types into a field as a player would: a tap for the keyboard, the text.
    void TypeInto(UI::InputField* field, const std::string& text) {
        // The layout is brought up to date first, because the tap is aimed at the field's computed
        // centre and would miss with an old position.
        UpdateCanvases();
        Tap(Center(field->GetRectTransform()));
        Input::Queue(InputEvent::Typed(text));
        Frames(1);
    }
    // Sets the texts directly, past the keyboard and its focus. The confirm handler is reached
    // through the concrete popup types, hence the two casts, of which one applies. The four frames
    // give the request and its answer time to come through.
    void Submit(GSAccountPopup* popup, const std::string& user, const std::string& password) {
        popup->UserNameField()->SetText(user);
        popup->PasswordField()->SetText(password);
        if (auto* login = dynamic_cast<GSLoginPopup*>(popup)) login->OnConfirmButtonClicked();
        if (auto* reg = dynamic_cast<GSRegisterPopup*>(popup)) reg->OnConfirmButtonClicked();
        Frames(4);
    }
    // The message the top popup shows, by its key; empty when it is none.
    std::string TopMessage() {
        // Gives an empty string when the top request is not a generic one, for example when the
        // login popup itself is on top.
        auto generic = std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
        return generic && generic->Body() ? generic->Body()->ToString() : std::string();
    }
    // Uses the same ToString form as TopMessage, so that the two can be compared directly.
    static std::string KeyText(const char* key) { return Translation::Localization::Key(key)->ToString(); }
    // Does what a press on the green button would: runs its action, if there is one, and then
    // closes the message. The action matters, since after a successful sign-in it is what closes
    // the account popups. The assertion leaves just this helper, not the calling test.
    void CloseTopMessage() {
        auto generic = std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
        ASSERT_TRUE(generic);
        if (generic->GreenButton() && generic->GreenButton()->Action()) generic->GreenButton()->Action()();
        Manager().ClosePopup(generic, true);
        Frames(2);
    }
    void TypeIntoBothWindows(const std::string& pictureSuffix);
    // Measures each label at the font size it actually uses after layout, so text that was shrunk
    // to fit passes. Inactive and empty labels are skipped, as they show nothing.
    static void ExpectLabelsFit(GameObject* root) {
        UpdateCanvases();
        for (Kit::Label* label : root->GetComponentsInChildren<Kit::Label>()) {
            if (!label->IsActive() || label->GetText().empty()) continue;
            EXPECT_TRUE(label->Fits(label->ActualFontSize())) << label->GetGameObject()->Name() << ": " << label->GetText();
        }
    }
    // Holds all request bodies since the transport was made, in sending order. The list only
    // grows, so tests filter it by a name in the body or compare counts before and after a step.
    std::vector<std::string> SentBodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : transport->To(Backend::RequestPath)) bodies.push_back(request.body);
        return bodies;
    }

    Testing::TempFolder folder;
    std::string previousDir;
    // Declared ahead of server, which receives its address, so it is built earlier and destroyed
    // later.
    Settings settings{StorageDictionary()};
    ScriptedBackendTransport* transport = nullptr;
    std::unique_ptr<GameSparksServer> server;
    std::optional<std::string> signInReply = SignedInReply;
    // Answers by a text the request holds (its event's name); none waits.
    std::map<std::string, std::optional<std::string>> replies;
    // One entry per reported close of a login popup. Comparing the whole vector checks both the
    // result and that it was reported once.
    std::vector<bool> closes;
};

TEST_F(LoginPopupTest, TheLoginChecksOnlyEmptinessSendsTheCredentialAndStoresTheDeviceAccount) {
    GSLoginPopup* popup = OpenLogin();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->BodyText()->GetText().find(Translation::Localization::Key("your_account")->Translate()),
              std::string::npos);
    struct Case {
        const char* user;
        const char* password;
        const char* message;
    };
    // One field is empty in each case, and the expected message is named by its localization key.
    const Case refused[] = {{"", "secret", "TVM_USERNAME_EMPTY"}, {"mayor", "", "TVM_PASSWORD_EMPTY"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.message);
        Submit(popup, c.user, c.password);
        EXPECT_EQ(TopMessage(), KeyText(c.message));
        EXPECT_TRUE(popup->Interactable());
        CloseTopMessage();
    }
    // Neither refused attempt led to a sign-in request: either nothing was sent at all, or the
    // last request was of another kind.
    EXPECT_TRUE(SentBodies().empty() || SentBodies().back().find("AuthenticationRequest") == std::string::npos);

    // Two characters pass the login's check (lengths are the register's).
    signInReply.reset();  // the answer waits: a second confirm does nothing
    // With no answer available the popup has to stay locked after the request has gone out, and
    // the direct confirm call below must not send a second one.
    Submit(popup, "ma", "sëcret1");
    EXPECT_FALSE(popup->Interactable());
    popup->OnConfirmButtonClicked();
    Frames(2);
    int signIns = 0;
    // Parses each sign-in request and compares the fields themselves, so the password sent must be
    // exactly the hash of what was typed. The count shows that the second confirm added nothing.
    for (const std::string& body : SentBodies()) {
        if (body.find("AuthenticationRequest") == std::string::npos) continue;
        ++signIns;
        const GSData sent = *Json::Deserialize(body).Get<GSData>();
        EXPECT_EQ(*sent.Find("userName")->Get<std::string>(), "ma");
        EXPECT_EQ(*sent.Find("password")->Get<std::string>(), SecurityUtils::ToHashedString("sëcret1"));
    }
    EXPECT_EQ(signIns, 1);
    // Searches for the tail "cret1" and not the whole password, because the ë may be written
    // differently in the JSON text, while the plain letters after it would show up unchanged.
    for (const std::string& body : SentBodies()) EXPECT_EQ(body.find("cret1"), std::string::npos) << "never the typed password";
    // The typed password has seven characters but takes eight bytes in UTF-8. Seven stars show
    // that the mask counts characters.
    EXPECT_EQ(popup->PasswordField()->TextComponent()->GetText(), "*******");

    // The answer: the device account holds the credential, the message names the player.
    signInReply = SignedInReply;
    // The first request is never answered, so nothing would unlock the popup; the test does it by
    // hand before submitting again.
    popup->SetInteractable(true);
    Submit(popup, "mayor", "hunter2");
    std::string user, credential;
    GameSparksUtils::LoadAccountFromStorage(user, credential);
    EXPECT_EQ(user, "mayor");
    EXPECT_EQ(credential, SecurityUtils::ToHashedString("hunter2"));
    auto success = std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
    ASSERT_TRUE(success);
    EXPECT_EQ(success->AnalyticsScreenName(), "gs_login_success");
    // The message can't be dismissed, so the player has to go through its button, whose action
    // closes the login popup. That is why the popup is checked for being closed after
    // CloseTopMessage.
    EXPECT_FALSE(success->Dismissable());
    EXPECT_NE(success->Body()->Translate().find("mayor"), std::string::npos);
    CloseTopMessage();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(closes, std::vector<bool>{true}) << "closed once, signed in";
    // The popup object is still there after closing, so its fields can be read to see that they
    // were emptied.
    EXPECT_EQ(popup->UserNameField()->GetText(), "");
    EXPECT_EQ(popup->PasswordField()->GetText(), "") << "emptied on close";
}

TEST_F(LoginPopupTest, TheBackendsRefusalsShowTheirMessageAndEveryFailureUnlocks) {
    struct Case {
        const char* reply;
        const char* message;  // none: no message
    };
    // These refusals are delivered through Ok, just like a success, so the popup has to recognise
    // them by the error object in the body. An error of an unknown kind shows no message but must
    // unlock the popup all the same.
    const Case cases[] = {
        {R"({"error":{"DETAILS":"UNRECOGNISED"}})", "TVM_INVALID_USERNAME_OR_PASSWORD"},
        {R"({"error":{"DETAILS":"LOCKED"}})", "account_locked_temporarily"},
        {R"({"error":{"other":"BROKEN"}})", nullptr},
    };
    GSLoginPopup* popup = OpenLogin();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        signInReply = c.reply;
        Submit(popup, "mayor", "hunter2");
        EXPECT_TRUE(popup->Interactable());
        if (c.message) {
            EXPECT_EQ(TopMessage(), KeyText(c.message));
            CloseTopMessage();
        } else {
            // With no message shown, the login popup's own request is still the top one.
            EXPECT_EQ(Manager().TopPopupRequest(), popup->Request());
        }
    }
    popup->OnCloseClicked();
    Frames(2);
    // A single false: the three refused attempts reported nothing, and the close by hand reported
    // once.
    EXPECT_EQ(closes, std::vector<bool>{false}) << "closed without signing in";
}

// The picture of a window's image of that name (the first one), or none.
SpritePtr PictureOf(GameObject* root, const std::string& name) {
    // A missing image and an image without a sprite both end in null. Callers therefore make sure
    // that the expected art exists before comparing.
    for (UI::Image* image : root->GetComponentsInChildren<UI::Image>(true))
        if (image->GetGameObject()->Name() == name) return image->GetSprite();
    return nullptr;
}

// The generated account art: the window's emblem beside its text and the
// painted frame of both fields.
void ExpectAccountArt(GameObject* window, const char* emblem, UI::InputField* field) {
    const SpritePtr expected = Kit::PackagedArt(emblem);
    // Without this, art that is not packaged would be null and would match a missing picture in
    // the window, so the comparison below would pass with nothing shown.
    ASSERT_NE(expected, nullptr) << emblem << " is packaged";
    EXPECT_EQ(PictureOf(window, "Emblem"), expected) << emblem;
    EXPECT_EQ(field->GetGameObject()->GetComponent<UI::Image>()->GetSprite(), Kit::PackagedArt("Account/TextField"));
}

// Types into both windows as a player would and takes their pictures; every
// label of the two windows fits its box in the language.
void LoginPopupTest::TypeIntoBothWindows(const std::string& pictureSuffix) {
    GSLoginPopup* popup = OpenLogin();
    ASSERT_NE(popup, nullptr);
    TypeInto(popup->UserNameField(), "the mayor of a very long harbour name");
    // The text is cut after 25 characters, and the space behind "long" is the 25th: the words up
    // to "long" with their spaces make 24.
    EXPECT_EQ(popup->UserNameField()->GetText(), "the mayor of a very long ") << "25 characters at most";
    TypeInto(popup->PasswordField(), "hunter2");
    // Seven stars for seven characters, then the caret, which is shown because the field was
    // tapped and still has the focus. In the login test, where the text is set directly, no caret
    // appears.
    EXPECT_EQ(popup->PasswordField()->TextComponent()->GetText(), "*******|");
    ExpectLabelsFit(popup->GetGameObject());
    ExpectAccountArt(popup->GetGameObject(), "Account/Login", popup->PasswordField());
    SavePicture("account-login" + pictureSuffix + ".png");

    // The register popup opens over the login, which stays open underneath. Its close button must
    // take away just the upper window, as is checked at the end.
    popup->OnRegisterClicked();
    Frames(2);
    auto* reg = Popup<GSRegisterPopup>();
    ASSERT_TRUE(reg && reg->IsOpen());
    TypeInto(reg->UserNameField(), "mayor");
    TypeInto(reg->PasswordField(), "hunter2");
    UpdateCanvases();
    // Ticks the terms box by a tap at its position, so the box must really be reachable there; the
    // layout is refreshed beforehand.
    Tap(Center(reg->CheckBox()->GetRectTransform()));
    EXPECT_TRUE(reg->TermsAccepted());
    ExpectLabelsFit(reg->GetGameObject());
    ExpectAccountArt(reg->GetGameObject(), "Account/Register", reg->UserNameField());
    SavePicture("account-register" + pictureSuffix + ".png");
    reg->OnCloseClicked();
    Frames(2);
    EXPECT_TRUE(popup->IsOpen()) << "the register popup's close leaves the login";
    popup->OnCloseClicked();
    Frames(2);
    // Opens the login a second time after text was typed into it, to see that nothing of the
    // earlier input comes back.
    popup = OpenLogin();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->UserNameField()->GetText(), "");
    EXPECT_EQ(popup->PasswordField()->GetText(), "") << "emptied on open";
}

TEST_F(LoginPopupTest, TypingInTheWindowFillsTheFieldsMaskedAndCappedAndAnOpeningStartsEmpty) {
    TypeIntoBothWindows("");
}

TEST_F(LoginPopupTest, TheWindowsHoldTheirGermanTexts) {
    // The language is switched before the windows open, so that their texts and layout are built
    // in German from the start.
    Testing::UseShippedLocalization("German");
    TypeIntoBothWindows("-de");
}

TEST_F(LoginPopupTest, TheRegisterPopupChecksLengthsAndTermsAndItsSuccessClosesBothPopups) {
    GSLoginPopup* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    // Text is left in the login on purpose: the register popup has its own fields and must not
    // start with it.
    login->UserNameField()->SetText("typed in login");
    login->OnRegisterClicked();
    Frames(2);
    auto* reg = Popup<GSRegisterPopup>();
    ASSERT_TRUE(reg && reg->IsOpen());
    EXPECT_EQ(reg->UserNameField()->GetText(), "");
    EXPECT_TRUE(reg->TermsContainer()->ActiveSelf());
    EXPECT_FALSE(reg->TermsAccepted());

    struct Case {
        const char* user;
        const char* password;
        bool acceptTerms;
        const char* reply;
        const char* message;
    };
    // The first three cases are stopped by the popup's own checks: a name of two characters, a
    // password of four, and terms not accepted. The last two pass them and are refused by the
    // backend. An unknown error has a message here, unlike in the login.
    const Case refused[] = {
        {"ma", "hunter2", true, nullptr, "TVM_NAME_LENGTH_ERROR"},
        {"mayor", "abcd", true, nullptr, "TVM_PASSWORD_LENGTH_ERROR"},
        {"mayor", "hunter2", false, nullptr, "tou_accept"},
        {"mayor", "hunter2", true, R"({"error":{"USERNAME":"TAKEN"}})", "TVM_DUPLICATE_USER"},
        {"mayor", "hunter2", true, R"({"error":{"other":"BROKEN"}})", "social_code_error"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.message);
        // The tick stays from one case to the next, so the box is clicked just when its state
        // differs from the wanted one.
        if (reg->TermsAccepted() != c.acceptTerms) reg->OnCheckboxClicked();
        // Where no request is expected there is no answer either. If one were sent anyway, it
        // would stay open and the expected message would not appear.
        signInReply = c.reply ? std::optional<std::string>(c.reply) : std::nullopt;
        Submit(reg, c.user, c.password);
        EXPECT_EQ(TopMessage(), KeyText(c.message));
        CloseTopMessage();
        EXPECT_TRUE(reg->IsOpen());
        EXPECT_TRUE(reg->Interactable());
    }
    signInReply = SignedInReply;
    Submit(reg, "mayor", "hunter2");
    int registrations = 0;
    for (const std::string& body : SentBodies()) {
        if (body.find("RegistrationRequest") == std::string::npos) continue;
        ++registrations;
        EXPECT_EQ(body.find("hunter2"), std::string::npos);
    }
    // Three requests reached the backend: the taken name, the unknown error and the final success.
    // The three cases refused by the popup itself add none.
    EXPECT_EQ(registrations, 3) << "only the requests that passed the checks";
    EXPECT_EQ(TopMessage(), KeyText("TVM_ACCOUNT_CREATED"));
    CloseTopMessage();
    EXPECT_FALSE(reg->IsOpen());
    EXPECT_FALSE(login->IsOpen());
    // The login popup reports one close, signed in, although it was the register popup that did
    // the work.
    EXPECT_EQ(closes, std::vector<bool>{true});
}


// ---- social sign-in, settings and device linking -------------------------------

const char* CloudRecordReply = R"({"scriptData":{"CloudStorage":{"UserId":"uB","SaveGuid":"g","SaveData":"x"}}})";
// Names the same user, "uB", as the cloud record above, which the pull after the link receives.
const char* LinkedReply =
    R"({"scriptData":{"UserData":{"UserId":"uB","DisplayName":"Bo","FriendCode":"FRIENDBB","AvatarIdentifier":"x"}}})";

// Adds the sign-in manager, the consent and the actions to the login fixture, wired to the same
// server and popup manager. The actions are also provided as ISocialSignIn, so popups find them
// through that interface.
class SocialLoginTest : public LoginPopupTest {
protected:
    using State = SocialLoginManager::State;

    SocialLoginTest() {
        manager = std::make_unique<SocialLoginManager>(Manager(), settings, *server, consent);
        actions = std::make_unique<SocialSignInActions>(*manager, Manager());
        viewModel->Provide(manager.get());
        viewModel->Provide<ISocialSignIn>(actions.get());
        // Subscribed once the manager exists, so the counter leaves out whatever happens while it
        // is being constructed. Tests that use the counter set it back to 0 first.
        stateChanged = manager->StateChangedEvent.Subscribe([this] { ++stateChanges; });
    }
    // Popups go first, while the objects provided to them still exist. The subscription is dropped
    // before the manager it belongs to, and the actions before the manager they refer to. The
    // server follows in the base destructor.
    ~SocialLoginTest() override {
        DestroyPopups();
        stateChanged.Reset();
        actions.reset();
        manager.reset();
    }
    // Signs in with the device account, as the login popup's success does.
    void SignIn() {
        // The account must be in storage before the sign-in is allowed, because no name or
        // password is passed to the controller. No popup is involved, so closes stays untouched.
        GameSparksUtils::SaveAccountToStorage("mayor", SecurityUtils::ToHashedString("hunter2"));
        server->AuthenticationController().ToggleSocialAuthenticationAllowed(true, nullptr, nullptr);
        Frames(4);
    }
    // Counts over the whole life of the transport and matches any part of a body. A test that
    // repeats a step compares with an earlier count.
    int Sent(const char* kind) const {
        int count = 0;
        for (const std::string& body : SentBodies()) count += body.find(kind) != std::string::npos ? 1 : 0;
        return count;
    }
    // Requests the popup and returns it if it is open two frames later, otherwise null. Opened,
    // below, does the same for a popup that something else has requested.
    template <typename P>
    P* Open(const PopupRequestPtr& request) {
        Manager().RequestSinglePopup(request);
        Frames(2);
        P* popup = Popup<P>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    template <typename P>
    P* Opened() {
        Frames(2);
        P* popup = Popup<P>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    std::shared_ptr<GenericPopupRequest> TopGeneric() {
        return std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
    }
    static std::string LinkCodeReply(const std::string& code, DateTime expiry) {
        // Converts to whole milliseconds since the Unix epoch, the unit the reply uses; the cast
        // drops any fraction of a millisecond.
        const auto millis = static_cast<long long>((expiry - DateTime::UnixEpoch).TotalMilliseconds());
        return R"({"scriptData":{"LinkCode":{"Code":")" + code + R"(","ExpirationDateMillis":)" + std::to_string(millis) +
               "}}}";
    }

    // Declared before manager, which is handed a reference to it, so it is still alive when the
    // manager goes away.
    ConsentManager consent;
    std::unique_ptr<SocialLoginManager> manager;
    std::unique_ptr<SocialSignInActions> actions;
    Subscription stateChanged;
    int stateChanges = 0;
};

TEST_F(SocialLoginTest, SigningInAsksForConsentThenShowsTheLoginAndSigningOutIsConfirmed) {
    EXPECT_EQ(manager->CurrentState(), State::LoggedOut);

    // Consent refused: nothing opens, the state stays and nothing is raised.
    consent.SetAnswer(false);
    // Reset after the setup, so that the count covers just the refused sign-in that follows.
    stateChanges = 0;
    manager->Login(nullptr);
    Frames(2);
    // The popup may never have been created or may exist but be closed; both count as not open.
    EXPECT_EQ(Popup<GSLoginPopup>() ? Popup<GSLoginPopup>()->IsOpen() : false, false);
    EXPECT_EQ(manager->CurrentState(), State::LoggedOut);
    EXPECT_EQ(stateChanges, 0);

    // Given: busy while the login shows; closed without signing in, signed out again.
    consent.SetAnswer(true);
    manager->Login(nullptr);
    GSLoginPopup* login = Opened<GSLoginPopup>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(manager->CurrentState(), State::Busy);
    login->OnCloseClicked();
    Frames(2);
    EXPECT_EQ(manager->CurrentState(), State::LoggedOut);

    // Signed in through the popup.
    manager->Login(nullptr);
    login = Opened<GSLoginPopup>();
    ASSERT_NE(login, nullptr);
    Submit(login, "mayor", "hunter2");
    CloseTopMessage();
    EXPECT_FALSE(login->IsOpen());
    EXPECT_EQ(manager->CurrentState(), State::LoggedIn);

    // Signing out asks first: cancel keeps the account, OK lets it go.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        manager->Logout(nullptr);
        Frames(2);
        auto question = TopGeneric();
        ASSERT_TRUE(question);
        EXPECT_EQ(question->AnalyticsScreenName(), "logout_confirm");
        EXPECT_FALSE(question->Dismissable());
        EXPECT_EQ(question->Body()->ToString(), KeyText("logout_confirm"));
        auto button = confirm ? question->GreenButton() : question->RedButton();
        ASSERT_TRUE(button && button->Action());
        // The action is run directly and does not close the question here, so the request is
        // closed by hand afterwards. The four frames then let the state follow.
        button->Action()();
        Manager().ClosePopup(question, true);
        Frames(4);
        EXPECT_EQ(manager->CurrentState(), confirm ? State::LoggedOut : State::LoggedIn);
        // The stored permission moves together with the state: still set after cancel, withdrawn
        // after OK.
        EXPECT_EQ(settings.SocialAuthenticationAllowed(), !confirm);
    }
}

// A Game Center the player switched off (the library's disabled answer):
// later sign-ins fail at once without asking the library, the manager stays
// busy, and a failed social sign-in says why, once. Another failure says
// nothing; a signed-in player ends the disabled state.
TEST_F(SocialLoginTest, AGameCenterSwitchedOffThisSessionKeepsTheSignInBusyAndAFailedSignInSaysSo) {
    // Answers at once, inside the call, with the error text of the current case. It counts the
    // sign-in requests, which shows whether the service asked it or decided by itself. The
    // signedIn flag plays a player who has signed in outside the game.
    struct FakeGameCenter : IGameCenterLibrary {
        void AuthenticatePlayer(std::function<void()>, ErrorCallback error) override {
            ++requests;
            if (error) error(answer);
        }
        void GetSignatureVerification(SignatureCallback, ErrorCallback error) override {
            if (error) error(answer);
        }
        std::string GetDisplayName() override { return {}; }
        std::string GetPlayerId() override { return {}; }
        bool GetIsAuthenticated() override { return signedIn; }
        std::string answer;
        int requests = 0;
        bool signedIn = false;
    };
    // The first answer has "Error: " in front of the known text, so the service must recognise the
    // disabled state within a longer message and not just by equality.
    const struct {
        const char* name;
        std::string answer;
        bool disabled;
    } cases[] = {
        {"switched off", std::string("Error: ") + GameCenterService::DisabledErrorMessage, true},
        {"unsupported here", LumivaneGameCenterSDK::PlatformUnsupportedMessage, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A server whose social sign-in is the games service, which fails on
        // this machine: the failure path the notice belongs to.
        stateChanged.Reset();
        // The actions refer to the manager and the manager to the server, so they are taken down
        // in this order and rebuilt in the opposite one. The fixture's transport pointer belonged
        // to the old server, so the sent bodies must not be read from here on.
        actions.reset();
        manager.reset();
        server.reset();
        StorageDictionary storage;
        StorageDictionary controller;
        // The flag is set before the controller's dictionary is placed in the storage, and the
        // storage is complete before the server is built from it.
        controller.Set(GameSparksAuthenticationController::GooglePlayGamesEnabledKey, true);
        storage.Set(GameSparksServer::AuthenticationControllerKey, controller);
        auto scripted = std::make_unique<ScriptedBackendTransport>();
        scripted->SetResponder([](const ScriptedBackendTransport::Request&) -> std::optional<Backend::TransportReply> {
            return ScriptedBackendTransport::Ok("{}");
        });
        server = std::make_unique<GameSparksServer>(storage, &settings, std::move(scripted));
        auto gameCenter = std::make_shared<FakeGameCenter>();
        gameCenter->answer = c.answer;
        server->GameCenterService().UseLibrary(gameCenter);
        manager = std::make_unique<SocialLoginManager>(Manager(), settings, *server, consent);
        actions = std::make_unique<SocialSignInActions>(*manager, Manager());
        // The view model still holds the objects that were just destroyed, so the new ones are
        // provided before the next popup opens.
        viewModel->Provide(server.get());
        viewModel->Provide(manager.get());
        viewModel->Provide<ISocialSignIn>(actions.get());
        Frames(2);

        std::vector<std::string> errors;
        // Asks twice without letting a frame pass, so both errors must arrive inside the calls.
        // The first attempt passes on the library's text; when that was the disabled answer, the
        // second gets the service's own text.
        for (int attempt = 0; attempt < 2; ++attempt)
            server->GameCenterService().Authenticate([] { ADD_FAILURE() << "no player signs in"; },
                                                     [&](const std::string& e) { errors.push_back(e); });
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0], c.answer);
        EXPECT_EQ(errors[1], c.disabled ? GameCenterService::DisabledText : c.answer);
        EXPECT_EQ(gameCenter->requests, c.disabled ? 1 : 2) << "switched off: the library is not asked again";
        EXPECT_EQ(server->GameCenterService().GameCenterDisabledThisSession(), c.disabled);

        consent.SetAnswer(true);
        manager->Login(nullptr);
        Frames(4);
        int notices = 0;
        // Looks through all open requests and not just the top one, and counts, so a notice shown
        // twice would be seen.
        for (const auto& open : Manager().OpenedPopupRequests())
            if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(open);
                g && g->AnalyticsScreenName() == "gamecenter_disabled") {
                ++notices;
                EXPECT_EQ(g->Title()->ToString(), KeyText("gamecenter_disabled_title"));
                EXPECT_EQ(g->Body()->ToString(), KeyText("gamecenter_disabled_body"));
                ASSERT_TRUE(g->GreenButton());
            }
        EXPECT_EQ(notices, c.disabled ? 1 : 0);
        // In the disabled case the failed sign-in leaves the manager busy; after another failure
        // it is logged out again. The permission is off in both.
        EXPECT_EQ(manager->CurrentState(), c.disabled ? State::Busy : State::LoggedOut);
        EXPECT_FALSE(settings.SocialAuthenticationAllowed());
        while (auto top = TopGeneric()) {
            Manager().ClosePopup(top, true);
            Frames(2);
        }

        // The player signs in to Game Center: no longer switched off.
        gameCenter->signedIn = true;
        // Asking while the player is signed in ends the disabled state for good: after signedIn
        // goes back to false the answer is still false, so the state was cleared and not just
        // hidden.
        EXPECT_FALSE(server->GameCenterService().GameCenterDisabledThisSession());
        gameCenter->signedIn = false;
        EXPECT_FALSE(server->GameCenterService().GameCenterDisabledThisSession());
        // The same login as before now ends logged out in both cases, since nothing holds the
        // manager busy any more.
        manager->Login(nullptr);
        Frames(4);
        EXPECT_EQ(manager->CurrentState(), State::LoggedOut);
        while (auto top = TopGeneric()) {
            Manager().ClosePopup(top, true);
            Frames(2);
        }
    }
}

TEST_F(SocialLoginTest, ARefusedOrWithdrawnConsentSignsOut) {
    SignIn();
    ASSERT_EQ(manager->CurrentState(), State::LoggedIn);
    consent.Withdraw();
    Frames(4);
    EXPECT_EQ(manager->CurrentState(), State::LoggedOut);
    EXPECT_FALSE(settings.SocialAuthenticationAllowed());

    // A session starting signed in: consent never answered is asked (and
    // given), one refused earlier signs out.
    struct Case {
        const char* name;
        bool refusedEarlier;
        bool signedIn;
    };
    // Each round signs in anew, because the round before may have ended signed out. Both start
    // with the permission set, so the different endings come from the consent alone.
    for (const Case c : {Case{"never answered", false, true}, Case{"refused earlier", true, false}}) {
        SCOPED_TRACE(c.name);
        SignIn();
        ASSERT_TRUE(settings.SocialAuthenticationAllowed());
        ConsentManager sessionConsent;
        if (c.refusedEarlier) {
            // Records the refusal before the session exists. In the other round the consent is
            // still unanswered when the session starts, and the check of IsAnswered shows that the
            // session asked for it.
            sessionConsent.SetAnswer(false);
            sessionConsent.RequestConsent(false, nullptr, nullptr);
        }
        // A second manager on the same server and settings plays the start of a new session. No
        // login is called; the manager must act on the consent by itself within the next frames.
        SocialLoginManager session(Manager(), settings, *server, sessionConsent);
        Frames(4);
        EXPECT_TRUE(sessionConsent.ConsentData().IsAnswered);
        EXPECT_EQ(settings.SocialAuthenticationAllowed(), c.signedIn);
        EXPECT_EQ(session.CurrentState(), c.signedIn ? State::LoggedIn : State::LoggedOut);
    }
}

TEST_F(SocialLoginTest, TheLinkOperationsFailAtOnceWhileSignedOutAndSendNothing) {
    ASSERT_EQ(manager->CurrentState(), State::LoggedOut);
    int errors = 0;
    // The error callbacks must run inside the calls, since the count is checked before any frame
    // passes. The frames afterwards would bring out a request that was merely delayed.
    manager->GetLinkCode([](const GameSparksUser::LinkCode&) { FAIL(); }, [&] { ++errors; });
    manager->GetLinkCodeMetaData("ABCD2345", [](const std::string&, const GameSparksUser::UserMetaData&) { FAIL(); },
                                 [&] { ++errors; });
    manager->LinkAccount("ABCD2345", [] { FAIL(); }, [&] { ++errors; });
    EXPECT_EQ(errors, 3) << "at once";
    Frames(4);
    // "PlayerLinking" is part of both event names, the one asking for a code and the one linking
    // accounts, so two searches cover the three operations.
    EXPECT_EQ(Sent("PlayerLinking") + Sent("UserGetMetaData"), 0);
    EXPECT_FALSE(TopGeneric()) << "no message";
}

TEST_F(SocialLoginTest, TheSettingsButtonsFollowTheStateAndSignInOpensTheLogin) {
    auto* popup = Open<SettingsPopup>(std::make_shared<SettingsPopupRequest>());
    ASSERT_NE(popup, nullptr);
    // Reads the label anew at each call, so the same helper serves before and after the sign-in.
    auto label = [&] { return Kit::ButtonLabel(popup->SignInButton())->GetText(); };
    auto text = [](const char* key) { return Translation::Localization::Key(key)->Translate(); };
    EXPECT_EQ(label(), text("social_login"));
    EXPECT_TRUE(popup->SignInButton()->IsInteractable());
    EXPECT_FALSE(popup->LinkDeviceButton()->IsInteractable()) << "linking needs an account";

    Click(popup->SignInButton());
    Frames(2);
    GSLoginPopup* login = Popup<GSLoginPopup>();
    ASSERT_TRUE(login && login->IsOpen());
    EXPECT_TRUE(popup->IsOpen()) << "under the login";
    // The button is locked for as long as the login is open, and the settings popup remains
    // underneath to follow the state once the login is done.
    EXPECT_FALSE(popup->SignInButton()->IsInteractable()) << "busy";
    Submit(login, "mayor", "hunter2");
    CloseTopMessage();
    EXPECT_EQ(label(), text("settings_logout"));
    EXPECT_TRUE(popup->LinkDeviceButton()->IsInteractable());

    Click(popup->LinkDeviceButton());
    auto* device = Opened<LinkDevicePopup>();
    ASSERT_NE(device, nullptr);
    // Makes sure the art is there; the comparison below would otherwise also hold for two nulls.
    ASSERT_NE(Kit::PackagedArt("Account/Link"), nullptr);
    EXPECT_EQ(PictureOf(device->GetGameObject(), "Emblem"), Kit::PackagedArt("Account/Link")) << "beside its text";
}

TEST_F(SocialLoginTest, TheSignInSwitchShowsTheStateAndABusyTapOpensNothing) {
    GameObject* host = Kit::Node("Host", canvas, {400, 200});
    SocialLoginButton* button = SocialLoginButton::Create(host, {0, 0});
    // Wired by hand to the manager, as the switch stands here on a bare canvas node without a
    // popup around it.
    button->Initialize(manager.get());
    button->UpdateContent(nullptr);
    using Shown = AnimatedProgressToggle::State;
    EXPECT_EQ(button->Toggle()->CurrentState(), Shown::InActive);

    button->OnClicked();  // signed out: the sign-in
    GSLoginPopup* login = Opened<GSLoginPopup>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(button->Toggle()->CurrentState(), Shown::InProgress);
    EXPECT_FALSE(button->Button()->IsInteractable());
    const std::size_t open = Manager().OpenedPopupRequests().size();
    // Calls the handler directly, past the locked button, so the handler itself must refuse while
    // the manager is busy. An unchanged number of open requests shows that it did.
    button->OnClicked();
    Frames(2);
    EXPECT_EQ(Manager().OpenedPopupRequests().size(), open) << "busy: nothing";

    Submit(login, "mayor", "hunter2");
    CloseTopMessage();
    EXPECT_EQ(button->Toggle()->CurrentState(), Shown::Active);
    button->OnClicked();  // signed in: the question
    Frames(2);
    ASSERT_TRUE(TopGeneric());
    EXPECT_EQ(TopGeneric()->AnalyticsScreenName(), "logout_confirm");
}

// The code on the trusted clock: a second of game time counts it down, the
// device clock does not move it, an expired code closes at once; in Arabic
// the code keeps its Latin letters and digits.
TEST_F(SocialLoginTest, TheGetCodePopupShowsTheCodeAndCountsDownOnTheTrustedClock) {
    for (const char* language : {"English", "Arabic"}) {
        SCOPED_TRACE(language);
        Testing::UseShippedLocalization(language);
        SignIn();
        // The second language starts with the windows of the first still around, so they are
        // closed before new ones are built.
        Manager().CloseAllPopups(true);
        Frames(2);
        auto* device = Open<LinkDevicePopup>(std::make_shared<LinkDevicePopupRequest>());
        ASSERT_NE(device, nullptr);
        // The expiry is reckoned from the trusted clock, 90.25 seconds ahead. After the one second
        // of play time added below, 89.25 are left.
        const DateTime expiry = AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(90.25);
        replies["PlayerLinkingRequestLinkCode"] = LinkCodeReply("ABCD2345", expiry);
        // The count starts at the earlier value because the first language has already sent such a
        // request.
        const int before = Sent("PlayerLinkingRequestLinkCode");
        device->OnGetCodeClicked();
        device->OnGetCodeClicked();  // locked while the request runs
        auto* code = Opened<LinkGetCodePopup>();
        ASSERT_NE(code, nullptr);
        EXPECT_TRUE(device->Interactable());
        EXPECT_EQ(Sent("PlayerLinkingRequestLinkCode"), before + 1);
        EXPECT_EQ(code->CodeText()->GetText(), "ABCD2345");
        const std::string body = code->BodyText()->LocalizedString()->Translate();
        EXPECT_NE(body.find(Translation::Localization::Key("link_transfer_to")->Translate()), std::string::npos);
        auto shown = [&] { return code->TimerText()->LocalizedString()->Translate(); };
        // Works out the expected text from the same expiry and the same clock, so the comparison
        // holds in each language without fixed strings.
        auto left = [&] { return Translation::Localization::TimeSpan(expiry - AntiCheatDateTime::UtcNow(), false)->Translate(); };
        const std::string first = shown();
        EXPECT_EQ(first, left());
        // The trusted clock's host moves it by the play time; here by hand.
        AntiCheatDateTime::AddPlayTime(1.0);
        // Lets real frames run so that the popup refreshes its text by itself; moving the clock
        // alone would not redraw it.
        Seconds(1.1f);
        EXPECT_NE(shown(), first) << "a second of game time later";
        EXPECT_EQ(shown(), left());
        // The device clock set a day back changes nothing.
        ManualDeviceClock shifted(DateTime::UtcNow() - TimeSpan::FromDays(1));
        {
            ScopedDeviceClock scoped(shifted);
            const std::string before = shown();
            // The timer has to be recomputed while the device clock is shifted. Without this call
            // the text would be the same merely because nothing had updated it.
            code->UpdateTimer();
            EXPECT_EQ(shown(), before);
        }
        code->OnCloseClicked();
        Frames(2);

        // An expired code closes the window at its first update.
        Manager().RequestSinglePopup(std::make_shared<LinkGetCodePopupRequest>(
            GameSparksUser::LinkCode{"EXPIRED1", AntiCheatDateTime::UtcNow() - TimeSpan::FromSeconds(1)}));
        Frames(3);
        // Checked through the pointer from the first opening, since the popup object is used again
        // for the expired code.
        EXPECT_FALSE(code->IsOpen());
    }
}

// On the new device: the typed code looked up as it is, its owner shown, the
// backend's refusals shown, one link per press, and the reload after it.
TEST_F(SocialLoginTest, AUsedCodeShowsItsOwnerLinksOnceAndEndsInTheReload) {
    SignIn();
    int reloads = 0;
    auto* device = Open<LinkDevicePopup>(std::make_shared<LinkDevicePopupRequest>());
    ASSERT_NE(device, nullptr);
    device->OnUseCodeClicked();
    auto* use = Opened<LinkUseCodePopup>();
    ASSERT_NE(use, nullptr);

    // Empty goes to the backend as it is; its answer decides the message.
    replies["UserGetMetaData"] = R"({"error":{"Result":"InvalidCode"}})";
    // The field is still empty, and a request must go out all the same, as the window makes no
    // check of its own.
    use->OnConfirmClicked();
    Frames(4);
    ASSERT_EQ(Sent("UserGetMetaData"), 1);
    EXPECT_EQ(TopMessage(), KeyText("social_code_unknown"));
    EXPECT_TRUE(use->Interactable());
    CloseTopMessage();

    replies["UserGetMetaData"] = R"({"scriptData":{"MetaData":{"DisplayName":"Bo","PlayerLevel":7}}})";
    TypeInto(use->CodeField(), "ABCD2345");
    // Confirms with the Return key in place of the button. The press gets a frame of its own
    // before the release is queued.
    Input::Queue(InputEvent::KeyDown(KeyCode::Return));
    Frames(1);
    Input::Queue(InputEvent::KeyUp(KeyCode::Return));
    auto* confirm = Opened<LinkConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    // Collects the code of each lookup in sending order. A request without the field would be
    // listed as "(none)", which keeps it apart from one that sent an empty code.
    std::vector<std::string> looked;
    for (const std::string& body : SentBodies()) {
        if (body.find("UserGetMetaData") == std::string::npos) continue;
        const GSData sent = *Json::Deserialize(body).Get<GSData>();
        const auto* typed = sent.Find("LinkCode");
        looked.push_back(typed && typed->Get<std::string>() ? *typed->Get<std::string>() : "(none)");
    }
    EXPECT_EQ(looked, (std::vector<std::string>{"", "ABCD2345"}));
    EXPECT_EQ(confirm->DisplayNameText()->GetText(), "Bo");
    EXPECT_EQ(confirm->LevelText()->LocalizedString()->Translate(),
              Translation::Localization::Format(Translation::Localization::Key("level_x"),
                                                {Translation::Localization::Integer(7)})
                  ->Translate());
    // Puts a counter in place of the reload, set before the first confirm so that no path can
    // start a real one.
    confirm->Initialize([&] { ++reloads; });

    replies["PlayerLinkingLinkAccounts"] = R"({"error":{"Result":"AlreadyLinkedToSameUser"}})";
    confirm->OnConfirmClicked();
    Frames(6);
    EXPECT_EQ(TopMessage(), KeyText("already_linked"));
    EXPECT_TRUE(confirm->Interactable()) << "unlocked for another try";
    CloseTopMessage();

    replies["PlayerLinkingLinkAccounts"] = LinkedReply;
    // After a successful link the player's cloud record is pulled, so that request needs an answer
    // too before the success message can appear.
    replies["CloudStoragePullMetadata"] = CloudRecordReply;
    confirm->OnConfirmClicked();
    confirm->OnConfirmClicked();  // locked: nothing
    Frames(8);
    // Two requests in all: the refused one and the successful one. The second press of the last
    // pair came while the popup was locked and sent nothing.
    EXPECT_EQ(Sent("PlayerLinkingLinkAccounts"), 2) << "one per unlocked press";
    auto success = TopGeneric();
    ASSERT_TRUE(success);
    EXPECT_EQ(success->AnalyticsScreenName(), "link_device_success");
    EXPECT_FALSE(success->Dismissable());
    EXPECT_EQ(success->Body()->ToString(), KeyText("link_account_success"));
    // Unlike after the refusal, the popup is not unlocked, because the reload is still to come and
    // a further link must not start.
    EXPECT_FALSE(confirm->Interactable()) << "stays locked";
    EXPECT_FALSE(manager->Linker().HoldsPushes()) << "the hold ended after the pull";
    EXPECT_EQ(reloads, 0);
    // The reload hangs on the message's button: the counter is still 0 while the message is shown
    // and goes to 1 when its action runs.
    CloseTopMessage();
    EXPECT_EQ(reloads, 1);
}

// Every label of the settings popup and the four link windows fits its box
// in each shipped language.
TEST_F(SocialLoginTest, TheSettingsAndLinkWindowsKeepTheirTextsInsideInEveryLanguage) {
    SignIn();
    // Answers the lookup in each language, so the confirm window opens with a name and a level to
    // measure.
    replies["UserGetMetaData"] = R"({"scriptData":{"MetaData":{"DisplayName":"Bo","PlayerLevel":7}}})";
    for (const char* language : {"English", "German", "French", "Spanish", "Italian", "Portuguese", "Dutch", "Russian",
                                 "Turkish", "Polish", "Arabic", "Persian"}) {
        SCOPED_TRACE(language);
        Testing::UseShippedLocalization(language);
        Manager().CloseAllPopups(true);
        Frames(2);
        auto* settingsPopup = Open<SettingsPopup>(std::make_shared<SettingsPopupRequest>());
        ASSERT_NE(settingsPopup, nullptr);
        ExpectLabelsFit(settingsPopup->GetGameObject());
        settingsPopup->OnLinkDeviceClicked();
        auto* device = Opened<LinkDevicePopup>();
        ASSERT_NE(device, nullptr);
        ExpectLabelsFit(device->GetGameObject());
        // The windows for getting and using a code are requested in the sequence of the device
        // popup, so they open on top of it as part of the same chain.
        const PopupSequencePtr sequence = device->Request()->ParentPopupSequence();
        // Fifteen minutes ahead, so the code cannot run out and close its window while the labels
        // are measured.
        Manager().RequestInSequence(sequence, std::make_shared<LinkGetCodePopupRequest>(GameSparksUser::LinkCode{
                                                  "ABCD2345", AntiCheatDateTime::UtcNow() + TimeSpan::FromMinutes(15)}));
        auto* code = Opened<LinkGetCodePopup>();
        ASSERT_NE(code, nullptr);
        ExpectLabelsFit(code->GetGameObject());
        Manager().RequestInSequence(sequence, std::make_shared<LinkUseCodePopupRequest>());
        auto* use = Opened<LinkUseCodePopup>();
        ASSERT_NE(use, nullptr);
        ExpectLabelsFit(use->GetGameObject());
        // No code is typed; the scripted answer alone is enough to bring up the confirm window.
        use->OnConfirmClicked();
        auto* confirm = Opened<LinkConfirmPopup>();
        ASSERT_NE(confirm, nullptr);
        ExpectLabelsFit(confirm->GetGameObject());
    }
}

}  // namespace
}  // namespace Korv
