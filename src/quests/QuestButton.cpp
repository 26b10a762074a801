/*
 * Ties a HUD button to one quest through the quest's state and progress events, and redraws every
 * part when either fires. The button holds a plain pointer and calls into the quest to
 * unsubscribe, so it must be unbound before the quest is destroyed.
 */
#include "quests/QuestButton.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "quests/QuestIconView.h"
#include "quests/QuestPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/ProgressBar.h"

namespace Korv {

void QuestButton::Initialize(Quest* quest) {
    // Unsubscribes from the previous quest while its tokens are still known; they are overwritten
    // below.
    Deinitialize();
    _quest = quest;
    if (!quest) return;
    _stateToken = quest->StateChangedEvent.Add([this](QuestState, QuestState) { UpdateVisual(); }, this);
    _progressToken = quest->ProgressChangedEvent.Add([this](std::int64_t, std::int64_t) { UpdateVisual(); }, this);
    UpdateVisual();
}

void QuestButton::Deinitialize() {
    if (_quest) {
        _quest->StateChangedEvent.Remove(_stateToken);
        _quest->ProgressChangedEvent.Remove(_progressToken);
    }
    // Clearing the pointer lets OnDestroy follow an explicit Deinitialize without removing the
    // handlers twice.
    _stateToken = _progressToken = 0;
    _quest = nullptr;
}

void QuestButton::UpdateVisual() {
    if (!_quest) return;
    if (_parts.questIcon) _parts.questIcon->Initialize(_quest->Properties());
    if (_parts.progressBar) _parts.progressBar->SetFill(_quest->ProgressPercent());
    if (_parts.achievedRoot) _parts.achievedRoot->SetActive(_quest->State() == QuestState::Achieved);
    if (_parts.collectedRoot) _parts.collectedRoot->SetActive(_quest->State() == QuestState::Completed);
}

void DailyQuestButton::OnClicked() {
    if (_popupManager) _popupManager->RequestSinglePopup(std::make_shared<QuestPopupRequest>(true));
}

}  // namespace Korv
