#pragma once
// The player's settings, so far the account: one button signs in or out by
// the social sign-in's state (none while it is busy), another opens the
// device linking, usable only while signed in. Both follow the state while
// the popup is open. A third asks for the player's age again.
#include <string>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class ISocialSignIn;
class KorvButton;
class PopupManager;

class SettingsPopupRequest : public PopupRequest {
public:
    SettingsPopupRequest();
};

class SettingsPopup : public Popup {
public:
    static constexpr const char* ScreenName = "settings";
    std::string AnalyticsScreenName() const override { return ScreenName; }

    // The sign-in from the view model.
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    void OnSignInClicked();
    void OnLinkDeviceClicked();
    void OnChangeAgeClicked();
    void Refresh();

    KorvButton* SignInButton() const { return _signIn.Get(); }
    KorvButton* LinkDeviceButton() const { return _linkDevice.Get(); }
    KorvButton* ChangeAgeButton() const { return _changeAge.Get(); }
    static SettingsPopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;

private:
    PopupSequencePtr Sequence() const;

    ISocialSignIn* _signInService = nullptr;
    PopupManager* _popupManager = nullptr;
    WeakRef<KorvButton> _signIn, _linkDevice, _changeAge;
    Subscription _stateChanged;
};

}  // namespace Korv
