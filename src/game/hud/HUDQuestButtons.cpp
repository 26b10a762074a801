/*
 * Binds the HUD's quest widgets to the session's quest managers. Initialize drops old listeners,
 * subscribes to the achieved count, the daily list and popup openings, and calls the count and
 * daily handlers by hand so the widgets show the current state at once. The manager pointers and
 * event tokens belong together: a token can be removed only through the manager it came from.
 */
#include "game/hud/HUDQuestButtons.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "quests/QuestButton.h"
#include "quests/QuestPopupRequest.h"
#include "quests/QuestsManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/BadgeView.h"

namespace Korv {

void HUDQuestButtons::Initialize(PopupManager* popupManager, QuestsManager* questsManager) {
    // Has to run before the pointers below are replaced, because the old tokens are removed
    // through the old managers.
    Unsubscribe();
    _popupManager = popupManager;
    if (!questsManager) return;
    _dailyQuestsManager = &questsManager->DailyQuestsManager();
    _ongoingQuestsManager = &questsManager->OngoingQuestsManager();
    if (popupManager)
        _openedToken = popupManager->PopupOpenedEvent.Add([this](const PopupRequestPtr& r) { OnPopupOpened(r); }, this);
    _countToken = _ongoingQuestsManager->AchievedQuestCountChangedEvent.Add(
        [this](std::int32_t count) { OnAchievedQuestCountChanged(count); }, this);
    const std::int32_t count = _ongoingQuestsManager->OngoingQuestsAchievedCount();
    OnAchievedQuestCountChanged(count);
    // Within this class only this line starts the pulse. A count that rises later changes the
    // badge alone.
    if (count > 0) ShowOngoingQuestsButtonPulse(true);
    _dailyToken = _dailyQuestsManager->DailyQuestsChangedEvent.Add([this] { OnDailyQuestsChanged(); }, this);
    OnDailyQuestsChanged();
}

void HUDQuestButtons::OnOngoingQuestsClicked() {
    if (_popupManager) _popupManager->RequestSinglePopup(std::make_shared<QuestPopupRequest>(false));
}

void HUDQuestButtons::ShowOngoingQuestsButtonPulse(bool show) {
    if (!_ongoingQuestsManager || !_ongoingQuestsManager->UncollectedQuestsPulse()) return;
    Tweening::Tweener* pulse = _parts.ongoingQuestsButtonTweener;
    if (!pulse) return;
    if (show) {
        if (!pulse->IsPlaying()) pulse->Play();
    } else if (pulse->IsPlaying()) {
        pulse->StopAndReset(false);
    }
}

void HUDQuestButtons::OnAchievedQuestCountChanged(std::int32_t count) {
    if (_parts.badgeView) _parts.badgeView->SetAmount(count);
    if (count == 0) ShowOngoingQuestsButtonPulse(false);
}

void HUDQuestButtons::OnDailyQuestsChanged() {
    // Each pooled button is unbound and hidden first, so a shorter list leaves no stale quest:
    // going from three quests to one, all buttons are cleared and only index 0 comes back.
    for (DailyQuestButton* button : _parts.dailyQuestButtons) {
        button->Deinitialize();
        button->GetGameObject()->SetActive(false);
    }
    if (!_dailyQuestsManager) return;
    const auto& quests = _dailyQuestsManager->DailyQuests();
    // The smallest of the three limits wins: 5 quests with 2 pooled buttons give 2, with 4 pooled
    // buttons they give 3.
    const std::size_t n = std::min({quests.size(), _parts.dailyQuestButtons.size(),
                                    static_cast<std::size_t>(MaxDailyQuestButtons)});
    for (std::size_t i = 0; i < n; ++i) {
        DailyQuestButton* button = _parts.dailyQuestButtons[i];
        button->GetGameObject()->SetActive(true);
        button->Initialize(quests[i].get(), _popupManager);
    }
}

void HUDQuestButtons::OnPopupOpened(const PopupRequestPtr& request) {
    // A null request or another kind of popup fails the cast, and the pulse goes on.
    if (std::dynamic_pointer_cast<QuestPopupRequest>(request)) ShowOngoingQuestsButtonPulse(false);
}

std::vector<DailyQuestButton*> HUDQuestButtons::ActiveDailyQuestButtons() const {
    std::vector<DailyQuestButton*> out;
    for (DailyQuestButton* b : _parts.dailyQuestButtons)
        if (b->GetGameObject()->ActiveSelf() && b->BoundQuest()) out.push_back(b);
    return out;
}

void HUDQuestButtons::Unsubscribe() {
    if (_popupManager && _openedToken) _popupManager->PopupOpenedEvent.Remove(_openedToken);
    if (_ongoingQuestsManager && _countToken) _ongoingQuestsManager->AchievedQuestCountChangedEvent.Remove(_countToken);
    if (_dailyQuestsManager && _dailyToken) _dailyQuestsManager->DailyQuestsChangedEvent.Remove(_dailyToken);
    // Zero stands for no listener, so a second call removes nothing.
    _openedToken = _countToken = _dailyToken = 0;
}

void HUDQuestButtons::OnDestroy() {
    // Comes before the pointers are cleared, since Unsubscribe skips a null manager.
    Unsubscribe();
    _popupManager = nullptr;
    _dailyQuestsManager = nullptr;
    _ongoingQuestsManager = nullptr;
    HUDRegionElement::OnDestroy();
}

}  // namespace Korv
