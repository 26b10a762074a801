#pragma once
// The HUD's fishing button: shown while the fishing event runs with a
// quest, it carries the fishing quest's button (its icon, progress and the
// countdown to the quest's end while the quest runs); a tap opens the
// timed quest popup to start or collect the quest.
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "quests/QuestButton.h"
#include "ui/popups/HUDRegionElement.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class DateTimeTimerView;
class FishingEvent;

class FishingQuestButton : public QuestButton {
public:
    static constexpr int TotalTweenerPlays = 3;

    // Scene data: the countdown and the attention bump.
    void SetTimer(DateTimeTimerView* timer);
    void SetAttentionTweener(Tweening::Tweener* tweener);

    // Needs the event's quest.
    void Initialize(FishingEvent* fishingEvent);
    void Deinitialize() override;
    void OnClicked() override;
    int TweenerPlays() const { return _plays; }

protected:
    void OnDestroy() override;

private:
    void StopTimer();

    FishingEvent* _fishingEvent = nullptr;
    WeakRef<DateTimeTimerView> _timer;
    WeakRef<Tweening::Tweener> _attention;
    EventToken _attentionFinished = 0;
    int _plays = 0;
    Subscription _achieved;
};

class HUDFishingEventButton : public HUDRegionElement {
public:
    void SetQuestButton(FishingQuestButton* button) { _questButton = button; }
    void Initialize(FishingEvent* fishingEvent);
    void UpdateVisibility(bool fastDisappear) override;
    void OnClicked();
    FishingQuestButton* QuestButton() const { return _questButton.Get(); }

protected:
    void OnDestroy() override;

private:
    void Refresh();

    FishingEvent* _fishingEvent = nullptr;
    WeakRef<FishingQuestButton> _questButton;
    Subscription _activeChanged, _questStarted, _questStopped;
};

}  // namespace Korv
