#pragma once
// The HUD's quest buttons under the level: one button per daily quest (at
// most three) and the ongoing-quests button with its count of achieved
// ladders, pulsing from the session's start while any wait, until the quest
// popup opens or none is left.
#include <vector>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "ui/popups/HUDRegionElement.h"
#include "ui/popups/PopupRequest.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class BadgeView;
class DailyQuestButton;
class DailyQuestsManager;
class KorvButton;
class OngoingQuestsManager;
class PopupManager;
class QuestsManager;
class HUDQuestButtons : public HUDRegionElement {
public:
    static constexpr int MaxDailyQuestButtons = 3;

    void Initialize(PopupManager* popupManager, QuestsManager* questsManager);
    void OnOngoingQuestsClicked();
    void ShowOngoingQuestsButtonPulse(bool show);

    struct Parts {
        BadgeView* badgeView = nullptr;
        // The pool: the buttons the layout made, shown as daily quests need them.
        std::vector<DailyQuestButton*> dailyQuestButtons;
        Tweening::Tweener* ongoingQuestsButtonTweener = nullptr;
        KorvButton* ongoingQuestsButton = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // The daily buttons in use, in the daily list's order.
    std::vector<DailyQuestButton*> ActiveDailyQuestButtons() const;

protected:
    void OnDestroy() override;

private:
    void OnAchievedQuestCountChanged(std::int32_t count);
    void OnDailyQuestsChanged();
    void OnPopupOpened(const PopupRequestPtr& request);
    void Unsubscribe();

    Parts _parts;
    PopupManager* _popupManager = nullptr;
    DailyQuestsManager* _dailyQuestsManager = nullptr;
    OngoingQuestsManager* _ongoingQuestsManager = nullptr;
    EventToken _openedToken = 0, _countToken = 0, _dailyToken = 0;
};

}  // namespace Korv
