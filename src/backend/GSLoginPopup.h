#pragma once
// Signing in to the backend with a user name and password, or making such an
// account. The typed password never leaves its masked field: right after the
// input check it becomes the credential (its hashed form), which alone is
// sent and stored. Both fields are emptied whenever a popup opens or closes,
// and a request runs with the popup's buttons and fields locked.
#include <functional>
#include <memory>
#include <string>

#include "content/types/ILocalizedString.h"
#include "engine/WeakRef.h"
#include "ui/popups/ButtonSettings.h"
#include "ui/popups/PopupRequest.h"
#include "ui/popups/ToggleableInteractionPopup.h"

namespace Korv {

class GameSparksException;
class GameSparksServer;
class KorvButton;
class KorvText;
namespace UI {
class Button;
class InputField;
}

class GSLoginPopupRequest : public PopupRequest {
public:
    // Told, when the popup closes, whether the game is then signed in with
    // a user-name account.
    explicit GSLoginPopupRequest(std::function<void(bool)> closeAction);
    std::function<void(bool)> CloseAction;
};

class GSRegisterPopupRequest : public PopupRequest {
public:
    GSRegisterPopupRequest(Translation::ILocalizedStringPtr headerText, Translation::ILocalizedStringPtr bodyText,
                           Translation::ILocalizedStringPtr redButtonText, std::string socialErrorKey,
                           PopupAction loggedInAction, PopupAction redButtonAction, PopupAction closeButtonAction,
                           bool requireAcceptingTOS, bool dismissable, std::string displayName);
    Translation::ILocalizedStringPtr HeaderText, BodyText, RedButtonText;
    PopupAction LoggedInAction, RedButtonAction, CloseButtonAction;
    std::string DisplayName;
    std::string SocialErrorKey;
    bool RequireAcceptingTOS;
};

// What both popups share: the server, the two fields, the credential and
// the messages in the popup's own sequence.
class GSAccountPopup : public ToggleableInteractionPopup {
public:
    // The server from the view model when it provides one, else the model's.
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;

    UI::InputField* UserNameField() const { return _userName.Get(); }
    UI::InputField* PasswordField() const { return _password.Get(); }
    KorvButton* ConfirmButton() const { return _confirm.Get(); }
    KorvText* BodyText() const { return _body.Get(); }

protected:
    void ClearFields();
    // The credential of the typed password (the typed one goes no further).
    std::string Credential() const;
    void ShowError(const std::string& key);
    // The device account stored, social sign-in switched on, then the
    // success message whose OK runs `loggedIn`.
    void StoreAccountAndConfirm(const std::string& userName, const std::string& credential,
                                const std::string& screenName, Translation::ILocalizedStringPtr body,
                                std::function<void()> loggedIn);
    // Builds the window with the two fields; answers it.
    GameObject* BuildWindow(GameObject* root, Vector2 size, KorvText** title, Vector2 fieldsAt);

    GameSparksServer* _server = nullptr;
    WeakRef<UI::InputField> _userName;
    WeakRef<UI::InputField> _password;
    WeakRef<KorvButton> _confirm;
    WeakRef<KorvText> _body;
};

class GSLoginPopup : public GSAccountPopup {
public:
    static constexpr const char* ScreenName = "gs_login";
    std::string AnalyticsScreenName() const override { return ScreenName; }

    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    void OnConfirmButtonClicked();
    void OnRegisterClicked();

    KorvButton* RegisterButton() const { return _register.Get(); }
    static GSLoginPopup* Create(GameObject* parent);

private:
    void OnSignInFailed(const GameSparksException& exception);
    void LoggedIn();

    std::function<void(bool)> _closeAction;
    WeakRef<KorvButton> _register;
};

class GSRegisterPopup : public GSAccountPopup {
public:
    static constexpr const char* ScreenName = "gs_register";
    std::string AnalyticsScreenName() const override { return ScreenName; }

    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    void OnConfirmButtonClicked();
    void OnCheckboxClicked();
    void OnTermsOfServiceClicked();
    void OnRedButtonClicked();
    void OnCloseClicked() override;

    bool TermsAccepted() const { return _termsAccepted; }
    GameObject* TermsContainer() const { return _terms.Get(); }
    KorvButton* CheckBox() const { return _checkBox.Get(); }
    UI::Button* TermsLink() const { return _termsLink.Get(); }
    KorvButton* RedButton() const { return _redButton.Get(); }
    static GSRegisterPopup* Create(GameObject* parent);

private:
    void LoggedIn();

    WeakRef<KorvText> _header;
    WeakRef<KorvText> _redLabel;
    WeakRef<GameObject> _terms;
    WeakRef<GameObject> _checkMark;
    WeakRef<KorvButton> _checkBox;
    WeakRef<UI::Button> _termsLink;
    WeakRef<KorvButton> _redButton;
    PopupAction _loggedInAction, _redButtonAction, _closeButtonAction;
    std::string _socialErrorKey;
    bool _termsAccepted = false;
};

}  // namespace Korv
