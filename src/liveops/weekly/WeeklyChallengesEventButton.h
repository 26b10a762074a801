#pragma once
// The HUD's weekly challenges button: shown while an event is held, with
// the attention mark, the current (or, once it is done, the next) week's
// reward picture and the time left of the week. A tap opens the event
// popup, or, when the week's reward is already collected and a week is to
// come, the popup that says when the next one starts.
#include "core/Event.h"
#include "ui/popups/HUDRegionElement.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class BuildingImage;
class KorvText;
class PopupManager;
class Properties;
class WeeklyChallengesEvent;
class WeeklyChallengesEventWeekBase;
class WeeklyChallengesEventManager;
namespace UI { class Image; }

class WeeklyChallengesEventButton : public HUDRegionElement {
public:
    struct Parts {
        GameObject* exclamationMark = nullptr;
        KorvText* timer = nullptr;
        UI::Image* rewardIcon = nullptr;
        // A building week's reward, in the icon's place.
        BuildingImage* rewardBuilding = nullptr;
        float rewardMaxWidth = 72;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    void Initialize(PopupManager* popupManager, WeeklyChallengesEventManager* weeklyChallengesEventManager,
                    Properties* properties = nullptr);
    void UpdateVisibility(bool fastDisappear) override;
    // What a tap asks for: the event popup, the waiting popup, or nothing.
    PopupRequestPtr OnClicked();
    void Update() override;

protected:
    void OnDestroy() override;

private:
    void SetEvent(WeeklyChallengesEvent* weeklyChallengesEvent);
    void UpdateLook();
    void ShowReward(WeeklyChallengesEventWeekBase* week);

    Parts _parts;
    PopupManager* _popupManager = nullptr;
    WeeklyChallengesEventManager* _manager = nullptr;
    Properties* _properties = nullptr;
    WeeklyChallengesEvent* _event = nullptr;
    // Handles: the manager and its event may go before the HUD does.
    Subscription _changed;
    Subscription _weekStarted;
    Subscription _attentionChanged;
};

}  // namespace Korv
