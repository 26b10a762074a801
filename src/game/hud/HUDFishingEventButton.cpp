/*
 * Runs a HUD button that follows a fishing event through two cooperating components. The outer one
 * listens to the event's active, started and stopped signals and answers each with Refresh, which
 * rebinds the inner quest button and then decides visibility. The inner one shows the quest, runs
 * its countdown and plays the attention bump. A tap on the outer one is forwarded to it and opens
 * the event's quest popup.
 */
#include "game/hud/HUDFishingEventButton.h"

#include "core/services/AntiCheatDateTime.h"
#include "engine/GameObject.h"
#include "minigames/FishingEvent.h"
#include "quests/Quest.h"
#include "quests/TimedQuest.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

void FishingQuestButton::SetTimer(DateTimeTimerView* timer) { _timer = timer; }

void FishingQuestButton::SetAttentionTweener(Tweening::Tweener* tweener) {
    if (Tweening::Tweener* old = _attention.Get()) old->FinishedPlaying.Remove(_attentionFinished);
    _attention = tweener;
    _attentionFinished = 0;
    if (!tweener) return;
    // Three bumps in all each time the button is dealt a quest.
    _attentionFinished = tweener->FinishedPlaying.Add(
        [this](Tweening::Tweener*) {
            // Initialize sets the counter to 0 and starts the first play. The finishes then count
            // 1, 2 and 3, and since only 1 and 2 start another, the third play is the last.
            ++_plays;
            if (_plays <= TotalTweenerPlays - 1)
                if (Tweening::Tweener* t = _attention.Get()) t->PlayFromStart();
        },
        this);
}

void FishingQuestButton::Initialize(FishingEvent* fishingEvent) {
    // Runs even when there is no quest to show, so a button whose event is gone lets go of the old
    // quest.
    Deinitialize();
    TimedQuest* quest = fishingEvent ? fishingEvent->FishingQuest() : nullptr;
    if (!quest) return;
    // The base's own Initialize deinitializes (this class's too) first.
    QuestButton::Initialize(&quest->Quest());
    // Stored after the base's Initialize, because the Deinitialize it runs clears this pointer and
    // the subscription below.
    _fishingEvent = fishingEvent;
    _achieved = fishingEvent->QuestAchievedEvent.Subscribe([this] { StopTimer(); });
    if (DateTimeTimerView* timer = _timer.Get()) {
        // A quest past its end time gets no countdown, even if its state still says in progress.
        const bool running = quest->Quest().State() == QuestState::InProgress && quest->IsActive() &&
                             AntiCheatDateTime::UtcNow() < quest->EndTime();
        timer->GetGameObject()->SetActive(running);
        if (running) timer->StartTimer(quest->EndTime(), true);
    }
    _plays = 0;
    if (Tweening::Tweener* t = _attention.Get()) t->PlayFromStart();
}

void FishingQuestButton::StopTimer() {
    if (DateTimeTimerView* timer = _timer.Get()) {
        timer->StopTimer();
        timer->GetGameObject()->SetActive(false);
    }
}

void FishingQuestButton::Deinitialize() {
    _achieved.Reset();
    _fishingEvent = nullptr;
    QuestButton::Deinitialize();
}

void FishingQuestButton::OnClicked() {
    if (_fishingEvent) _fishingEvent->OpenQuestPopup();
}

void FishingQuestButton::OnDestroy() {
    if (Tweening::Tweener* t = _attention.Get()) t->FinishedPlaying.Remove(_attentionFinished);
    QuestButton::OnDestroy();
}

void HUDFishingEventButton::Initialize(FishingEvent* fishingEvent) {
    // The old handlers go before the pointer changes, so a second call does not leave the button
    // listening to the former event.
    _activeChanged.Reset();
    _questStarted.Reset();
    _questStopped.Reset();
    _fishingEvent = fishingEvent;
    if (_fishingEvent) {
        _activeChanged = _fishingEvent->IsActiveChangedEvent.Subscribe([this](bool) { Refresh(); });
        _questStarted = _fishingEvent->QuestStartedEvent.Subscribe([this] { Refresh(); });
        _questStopped = _fishingEvent->QuestStoppedEvent.Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void HUDFishingEventButton::Refresh() {
    if (FishingQuestButton* button = _questButton.Get()) button->Initialize(_fishingEvent);
    UpdateVisibility(false);
}

void HUDFishingEventButton::UpdateVisibility(bool fastDisappear) {
    SetVisibility(RegionShowing() && _fishingEvent && _fishingEvent->IsActive() && _fishingEvent->FishingQuest(),
                  fastDisappear);
}

void HUDFishingEventButton::OnClicked() {
    if (FishingQuestButton* button = _questButton.Get()) button->OnClicked();
}

void HUDFishingEventButton::OnDestroy() {
    _activeChanged.Reset();
    _questStarted.Reset();
    _questStopped.Reset();
    HUDRegionElement::OnDestroy();
}

}  // namespace Korv
