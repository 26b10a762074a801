#pragma once
// Moving this device's account by a short code, the first three windows:
// the link-device window (get a code here, or use one from elsewhere), the
// window showing a code with its countdown, and the window where a code is
// typed. Each reaches the backend only through the social sign-in manager,
// which the view model provides.
#include <functional>
#include <memory>
#include <string>

#include "backend/GameSparksUser.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"
#include "ui/popups/ToggleableInteractionPopup.h"

namespace Korv {

class KorvButton;
class KorvText;
class SocialLoginManager;
namespace UI {
class InputField;
}

// Not enqueued, dismissable, modal, keeping the bars in view.
class LinkPopupRequest : public PopupRequest {
public:
    explicit LinkPopupRequest(const std::type_info& popupType);
};

class LinkDevicePopupRequest : public LinkPopupRequest {
public:
    LinkDevicePopupRequest();
};

class LinkGetCodePopupRequest : public LinkPopupRequest {
public:
    explicit LinkGetCodePopupRequest(GameSparksUser::LinkCode linkCode);
    GameSparksUser::LinkCode LinkCode;
};

class LinkUseCodePopupRequest : public LinkPopupRequest {
public:
    LinkUseCodePopupRequest();
};

// What the lockable link windows share: the manager from the view model,
// and the next window in this one's sequence.
class LinkPopup : public ToggleableInteractionPopup {
public:
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;

    // The link windows' building: a kit window with the title and, under
    // the banner, a body text; the popup's inactive root over the screen.
    static GameObject* LinkWindow(GameObject* root, BasePopup* popup, Vector2 size, const char* titleKey,
                                  KorvText** body, float bodyY, float bodyHeight);
    template <typename P>
    static P* MakeRoot(const char* name, GameObject* parent);

protected:
    void InSequence(const PopupRequestPtr& request);
    // A press: ignored while locked or without the manager, else it locks.
    bool Lock();
    // An answer's check that the window is still there.
    std::function<bool()> Here() const;
    // The failure answer: unlocks the window when it is still there.
    std::function<void()> Unlocker();

    SocialLoginManager* _manager = nullptr;
};

class LinkDevicePopup : public LinkPopup {
public:
    static constexpr const char* ScreenName = "link_device";
    std::string AnalyticsScreenName() const override { return ScreenName; }

    void OnGetCodeClicked();
    void OnUseCodeClicked();

    KorvButton* GetCodeButton() const { return _getCode.Get(); }
    KorvButton* UseCodeButton() const { return _useCode.Get(); }
    static LinkDevicePopup* Create(GameObject* parent);

private:
    WeakRef<KorvButton> _getCode, _useCode;
};

class LinkGetCodePopup : public Popup {
public:
    static constexpr const char* ScreenName = "link_get_code";
    std::string AnalyticsScreenName() const override { return ScreenName; }

    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    // The time left on the trusted clock; closes the window once it is out.
    void UpdateTimer();

    KorvText* CodeText() const { return _code.Get(); }
    KorvText* BodyText() const { return _body.Get(); }
    KorvText* TimerText() const { return _timer.Get(); }
    static LinkGetCodePopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;

private:
    Routine Countdown();
    void StopCountdown();

    WeakRef<KorvText> _code, _body, _timer;
    GameSparksUser::LinkCode _linkCode;
    RoutineHandle _countdown;
};

class LinkUseCodePopup : public LinkPopup {
public:
    static constexpr const char* ScreenName = "link_use_code";
    std::string AnalyticsScreenName() const override { return ScreenName; }

    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    void OnConfirmClicked();

    UI::InputField* CodeField() const { return _field.Get(); }
    KorvButton* ConfirmButton() const { return _confirm.Get(); }
    static LinkUseCodePopup* Create(GameObject* parent);

private:
    WeakRef<UI::InputField> _field;
    WeakRef<KorvButton> _confirm;
};

}  // namespace Korv
