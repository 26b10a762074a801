#pragma once
// The HUD's presents button: shown while the presents event is enabled
// (which needs its content), dressed with the event's HUD picture, counting
// down to the event's end, marked while a milestone waits to be collected;
// a tap opens the presents popup. Leaving Enabled hides the presents bar at
// once and the button after its disappear animation.
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "minigames/PresentsEvent.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class DateTimeTimerView;
class GameObject;
class HUDRegionUpdater;
class PopupManager;
class PresentsEventManager;
namespace UI {
class Image;
class RectTransform;
}  // namespace UI

class HUDPresentsEventButton : public Component {
public:
    // Shared by every presents button: one hide wish each for the bar and the button.
    static const int HideBarRequest;
    static const int HideButtonRequest;

    // Scene data.
    void SetParts(UI::Image* buttonImage, DateTimeTimerView* timer, GameObject* achievedRoot,
                  Tweening::Tweener* buttonTweener);

    void Initialize(PresentsEventManager* presentsEventManager, PopupManager* popupManager,
                    HUDRegionUpdater* hudRegionUpdater);
    void UpdateContent(bool animate);
    void OnClicked();
    // The area the presents tutorials point at.
    UI::RectTransform* TutorialMaskArea() const;

protected:
    void OnDestroy() override;

private:
    bool Enabled() const;

    UI::Image* _buttonImage = nullptr;
    DateTimeTimerView* _timer = nullptr;
    GameObject* _achievedRoot = nullptr;
    WeakRef<Tweening::Tweener> _buttonTweener;
    PresentsEventManager* _presentsEventManager = nullptr;
    PopupManager* _popupManager = nullptr;
    HUDRegionUpdater* _hudRegionUpdater = nullptr;
    Subscription _stateChanged;
    Subscription _attentionChanged;
    Subscription _disappeared;
};

}  // namespace Korv
