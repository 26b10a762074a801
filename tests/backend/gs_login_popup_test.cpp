// The login and register popups on the headless popup host over a scripted
// backend: the input checks and their messages, the backend's refusals, the
// credential sent and stored instead of the typed password, the fields
// emptied on every open and close, and the way both popups close together.
#include "backend/GSLoginPopup.h"

#include <gtest/gtest.h>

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

const char* SignedInReply = R"({"authToken":"t","userId":"p1","scriptData":{"UserId":"u1","DisplayName":"mayor"}})";

class LoginPopupTest : public Testing::PopupViewTest {
protected:
    LoginPopupTest() : previousDir(Paths::PersistentDataDir()) {
        Paths::SetPersistentDataDir(folder.Path());
        Platform::CredentialStore::SetInstance(std::make_shared<Platform::FileCredentialStore>(folder / "Credentials"));
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, "key123456789");
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, "secretsecretsecretsecretsecret12");
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        auto scripted = std::make_unique<ScriptedBackendTransport>();
        transport = scripted.get();
        transport->SetResponder([this](const ScriptedBackendTransport::Request& request)
                                    -> std::optional<Backend::TransportReply> {
            if (request.path == Backend::PingPath) return ScriptedBackendTransport::Ok("{}");
            if (request.path != Backend::RequestPath) return std::nullopt;
            for (const char* kind : {"AuthenticationRequest", "RegistrationRequest"})
                if (request.body.find(kind) != std::string::npos) {
                    if (!signInReply) return std::nullopt;
                    return ScriptedBackendTransport::Ok(*signInReply);
                }
            return ScriptedBackendTransport::Ok("{}");
        });
        server = std::make_unique<GameSparksServer>(StorageDictionary(), &settings, std::move(scripted));
        viewModel->Provide(server.get());
        Frames(3);
    }
    ~LoginPopupTest() override {
        DestroyPopups();
        server.reset();
        DeploymentSettings::Reload();
        Platform::CredentialStore::SetInstance(nullptr);
        Paths::SetPersistentDataDir(previousDir);
    }

    GSLoginPopup* OpenLogin() {
        Manager().RequestSinglePopup(std::make_shared<GSLoginPopupRequest>([this](bool signedIn) { closes.push_back(signedIn); }));
        Frames(2);
        auto* popup = Popup<GSLoginPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // Types into a field as a player would: a tap for the keyboard, the text.
    void TypeInto(UI::InputField* field, const std::string& text) {
        UpdateCanvases();
        Tap(Center(field->GetRectTransform()));
        Input::Queue(InputEvent::Typed(text));
        Frames(1);
    }
    void Submit(GSAccountPopup* popup, const std::string& user, const std::string& password) {
        popup->UserNameField()->SetText(user);
        popup->PasswordField()->SetText(password);
        if (auto* login = dynamic_cast<GSLoginPopup*>(popup)) login->OnConfirmButtonClicked();
        if (auto* reg = dynamic_cast<GSRegisterPopup*>(popup)) reg->OnConfirmButtonClicked();
        Frames(4);
    }
    // The message the top popup shows, by its key; empty when it is none.
    std::string TopMessage() {
        auto generic = std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
        return generic && generic->Body() ? generic->Body()->ToString() : std::string();
    }
    static std::string KeyText(const char* key) { return Translation::Localization::Key(key)->ToString(); }
    void CloseTopMessage() {
        auto generic = std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
        ASSERT_TRUE(generic);
        if (generic->GreenButton() && generic->GreenButton()->Action()) generic->GreenButton()->Action()();
        Manager().ClosePopup(generic, true);
        Frames(2);
    }
    void TypeIntoBothWindows(const std::string& pictureSuffix);
    static void ExpectLabelsFit(GameObject* root) {
        UpdateCanvases();
        for (Kit::Label* label : root->GetComponentsInChildren<Kit::Label>()) {
            if (!label->IsActive() || label->GetText().empty()) continue;
            EXPECT_TRUE(label->Fits(label->ActualFontSize())) << label->GetGameObject()->Name() << ": " << label->GetText();
        }
    }
    std::vector<std::string> SentBodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : transport->To(Backend::RequestPath)) bodies.push_back(request.body);
        return bodies;
    }

    Testing::TempFolder folder;
    std::string previousDir;
    Settings settings{StorageDictionary()};
    ScriptedBackendTransport* transport = nullptr;
    std::unique_ptr<GameSparksServer> server;
    std::optional<std::string> signInReply = SignedInReply;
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
    const Case refused[] = {{"", "secret", "TVM_USERNAME_EMPTY"}, {"mayor", "", "TVM_PASSWORD_EMPTY"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.message);
        Submit(popup, c.user, c.password);
        EXPECT_EQ(TopMessage(), KeyText(c.message));
        EXPECT_TRUE(popup->Interactable());
        CloseTopMessage();
    }
    EXPECT_TRUE(SentBodies().empty() || SentBodies().back().find("AuthenticationRequest") == std::string::npos);

    // Two characters pass the login's check (lengths are the register's).
    signInReply.reset();  // the answer waits: a second confirm does nothing
    Submit(popup, "ma", "sëcret1");
    EXPECT_FALSE(popup->Interactable());
    popup->OnConfirmButtonClicked();
    Frames(2);
    int signIns = 0;
    for (const std::string& body : SentBodies()) {
        if (body.find("AuthenticationRequest") == std::string::npos) continue;
        ++signIns;
        const GSData sent = *Json::Deserialize(body).Get<GSData>();
        EXPECT_EQ(*sent.Find("userName")->Get<std::string>(), "ma");
        EXPECT_EQ(*sent.Find("password")->Get<std::string>(), SecurityUtils::ToHashedString("sëcret1"));
    }
    EXPECT_EQ(signIns, 1);
    for (const std::string& body : SentBodies()) EXPECT_EQ(body.find("cret1"), std::string::npos) << "never the typed password";
    EXPECT_EQ(popup->PasswordField()->TextComponent()->GetText(), "*******");

    // The answer: the device account holds the credential, the message names the player.
    signInReply = SignedInReply;
    popup->SetInteractable(true);
    Submit(popup, "mayor", "hunter2");
    std::string user, credential;
    GameSparksUtils::LoadAccountFromStorage(user, credential);
    EXPECT_EQ(user, "mayor");
    EXPECT_EQ(credential, SecurityUtils::ToHashedString("hunter2"));
    auto success = std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
    ASSERT_TRUE(success);
    EXPECT_EQ(success->AnalyticsScreenName(), "gs_login_success");
    EXPECT_FALSE(success->Dismissable());
    EXPECT_NE(success->Body()->Translate().find("mayor"), std::string::npos);
    CloseTopMessage();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(closes, std::vector<bool>{true}) << "closed once, signed in";
    EXPECT_EQ(popup->UserNameField()->GetText(), "");
    EXPECT_EQ(popup->PasswordField()->GetText(), "") << "emptied on close";
}

TEST_F(LoginPopupTest, TheBackendsRefusalsShowTheirMessageAndEveryFailureUnlocks) {
    struct Case {
        const char* reply;
        const char* message;  // none: no message
    };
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
            EXPECT_EQ(Manager().TopPopupRequest(), popup->Request());
        }
    }
    popup->OnCloseClicked();
    Frames(2);
    EXPECT_EQ(closes, std::vector<bool>{false}) << "closed without signing in";
}

// The picture of a window's image of that name (the first one), or none.
SpritePtr PictureOf(GameObject* root, const std::string& name) {
    for (UI::Image* image : root->GetComponentsInChildren<UI::Image>(true))
        if (image->GetGameObject()->Name() == name) return image->GetSprite();
    return nullptr;
}

// The generated account art: the window's emblem beside its text and the
// painted frame of both fields.
void ExpectAccountArt(GameObject* window, const char* emblem, UI::InputField* field) {
    const SpritePtr expected = Kit::PackagedArt(emblem);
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
    EXPECT_EQ(popup->UserNameField()->GetText(), "the mayor of a very long ") << "25 characters at most";
    TypeInto(popup->PasswordField(), "hunter2");
    EXPECT_EQ(popup->PasswordField()->TextComponent()->GetText(), "*******|");
    ExpectLabelsFit(popup->GetGameObject());
    ExpectAccountArt(popup->GetGameObject(), "Account/Login", popup->PasswordField());
    SavePicture("account-login" + pictureSuffix + ".png");

    popup->OnRegisterClicked();
    Frames(2);
    auto* reg = Popup<GSRegisterPopup>();
    ASSERT_TRUE(reg && reg->IsOpen());
    TypeInto(reg->UserNameField(), "mayor");
    TypeInto(reg->PasswordField(), "hunter2");
    UpdateCanvases();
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
    popup = OpenLogin();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->UserNameField()->GetText(), "");
    EXPECT_EQ(popup->PasswordField()->GetText(), "") << "emptied on open";
}

TEST_F(LoginPopupTest, TypingInTheWindowFillsTheFieldsMaskedAndCappedAndAnOpeningStartsEmpty) {
    TypeIntoBothWindows("");
}

TEST_F(LoginPopupTest, TheWindowsHoldTheirGermanTexts) {
    Testing::UseShippedLocalization("German");
    TypeIntoBothWindows("-de");
}

TEST_F(LoginPopupTest, TheRegisterPopupChecksLengthsAndTermsAndItsSuccessClosesBothPopups) {
    GSLoginPopup* login = OpenLogin();
    ASSERT_NE(login, nullptr);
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
    const Case refused[] = {
        {"ma", "hunter2", true, nullptr, "TVM_NAME_LENGTH_ERROR"},
        {"mayor", "abcd", true, nullptr, "TVM_PASSWORD_LENGTH_ERROR"},
        {"mayor", "hunter2", false, nullptr, "tou_accept"},
        {"mayor", "hunter2", true, R"({"error":{"USERNAME":"TAKEN"}})", "TVM_DUPLICATE_USER"},
        {"mayor", "hunter2", true, R"({"error":{"other":"BROKEN"}})", "social_code_error"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.message);
        if (reg->TermsAccepted() != c.acceptTerms) reg->OnCheckboxClicked();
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
    EXPECT_EQ(registrations, 3) << "only the requests that passed the checks";
    EXPECT_EQ(TopMessage(), KeyText("TVM_ACCOUNT_CREATED"));
    CloseTopMessage();
    EXPECT_FALSE(reg->IsOpen());
    EXPECT_FALSE(login->IsOpen());
    EXPECT_EQ(closes, std::vector<bool>{true});
}

}  // namespace
}  // namespace Korv
