#pragma once
// The HUD's offer buttons: the crane offer beside the crane bar (a "+"
// button and the offer's time left, blinking white and red in its last
// minute) and the flying-start deal's button with its countdown. Each shows
// only while its offer runs and a feature has registered the popup it opens,
// so nothing on screen does nothing.
#include <memory>
#include <typeinfo>

#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "ui/popups/HUDRegionElement.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class CraneOffer;
class CraneOfferManager;
class DateTimeTimerView;
class FlyingStartDealManager;
class KorvText;
class PopupBuilders;
class PopupManager;
class PopupRequest;

// Whether a feature registered the popup a request asks for: the game's
// table, or the one a test sets.
class PopupAvailability {
public:
    void SetPopupBuilders(const PopupBuilders* builders) { _popupBuilders = builders; }

protected:
    bool HasPopup(const PopupRequest& request) const;

private:
    const PopupBuilders* _popupBuilders = nullptr;
};

class HUDCraneOffer : public Component, public PopupAvailability {
public:
    static constexpr double BlinkingDurationSeconds = 60;
    static constexpr Color TimerNormalColor = Color::White();
    static constexpr Color TimerBlinkColor = Color::Red();

    void SetParts(GameObject* offerGroup, KorvText* timerText, GameObject* addButton);
    void Initialize(CraneOfferManager* craneOfferManager, PopupManager* popupManager);
    void CheckActive();
    void OnCraneOfferClicked();

    bool IsShowing() const;
    KorvText* TimerText() const { return _timerText.Get(); }
    GameObject* OfferGroup() const { return _offerGroup.Get(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnOfferStarted(const std::shared_ptr<CraneOffer>& offer);
    void OnOfferEnded();
    void StopCountdown();
    Routine UpdateRemainingTime(std::shared_ptr<CraneOffer> offer);

    WeakRef<GameObject> _offerGroup, _addButton;
    WeakRef<KorvText> _timerText;
    CraneOfferManager* _craneOfferManager = nullptr;
    PopupManager* _popupManager = nullptr;
    RoutineHandle _updateRemainingTimeRoutine;
    Subscription _started, _ended;
};

class HUDFlyingStartDealButton : public HUDRegionElement, public PopupAvailability {
public:
    void SetParts(DateTimeTimerView* timer, Tweening::Tweener* activateTweener);
    void Initialize(FlyingStartDealManager* flyingStartDealManager, PopupManager* popupManager);
    void UpdateVisibility(bool fastDisappear) override;
    void OnClicked();

    DateTimeTimerView* Timer() const { return _timer.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnActiveChanged(bool active);

    WeakRef<DateTimeTimerView> _timer;
    WeakRef<Tweening::Tweener> _activateTweener;
    FlyingStartDealManager* _flyingStartDealManager = nullptr;
    PopupManager* _popupManager = nullptr;
    Subscription _activeChanged;
};

}  // namespace Korv
