/*
 * Declares the popup and the request that opens it. The request carries the quest, title, icon and
 * screen name, and Open copies what it needs from there into the popup. The widgets come in
 * separately through SetParts and must be set before Open, which fills them once. The quest is
 * only borrowed throughout, so its owner has to keep it alive while the window is open.
 */
#pragma once
// One timed quest in a window: the quest's row, the time left (or the whole
// duration before the start), the player's fishing rods, the start cost and
// the start button.
#include <optional>
#include <string>

#include "content/types/ILocalizedString.h"
#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class GameState;
class KorvButton;
class KorvText;
class QuestItemView;
class TimedQuest;
namespace UI {
class Image;
}

class TimedQuestPopup;

class TimedQuestPopupRequest : public PopupRequest {
public:
    // The quest popup's flags: every region but the bars hidden.
    static constexpr HUDRegionType HiddenHudRegions = static_cast<HUDRegionType>(0x7FFD7FF8);

    // The title, icon and name are taken by value and moved into the members; the quest is passed
    // as a bare pointer.
    TimedQuestPopupRequest(TimedQuest* timedQuest, Translation::ILocalizedStringPtr localizedTitle, SpritePtr icon,
                           std::string analyticsScreenName);

    // May be null; Open then leaves the popup without a quest.
    TimedQuest* GetTimedQuest() const { return _timedQuest; }
    const Translation::ILocalizedStringPtr& LocalizedTitle() const { return _localizedTitle; }
    const SpritePtr& Icon() const { return _icon; }
    const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }

private:
    TimedQuest* _timedQuest;
    Translation::ILocalizedStringPtr _localizedTitle;
    SpritePtr _icon;
    std::string _analyticsScreenName;
};

class TimedQuestPopup : public Popup {
public:
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    std::string AnalyticsScreenName() const override { return _analyticsScreenName; }
    // Does nothing unless the popup is open and has a quest.
    void OnStartClicked();

    // The widgets the popup writes to. Any of them may be null, and the popup then skips that part
    // of the display, so a layout need not have them all.
    struct Parts {
        KorvText* popupTitle = nullptr;
        UI::Image* icon = nullptr;
        QuestItemView* questItemView = nullptr;
        KorvText* timerText = nullptr;
        KorvText* fishingRodsAmountText = nullptr;
        KorvText* costText = nullptr;
        KorvButton* startButton = nullptr;
        GameObject* inactiveGroup = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // True from StartTimer until StopTimer or until the routine has run down to zero.
    bool TimerRunning() const { return _timerRoutine.has_value(); }

    static TimedQuestPopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;

private:
    void StartTimer();
    void StopTimer();
    Routine TimerRoutine();
    void OnQuestStarted();
    void OnQuestExpired();
    void Unsubscribe();

    Parts _parts;
    GameState* _gameState = nullptr;
    // Set by Open and cleared by Unsubscribe; the handlers and the timer take null to mean that
    // there is no quest to show.
    TimedQuest* _timedQuest = nullptr;
    // Kept in the popup, with the "special_quest_" prefix added at opening, so the name is still
    // there after Closed.
    std::string _analyticsScreenName;
    std::optional<RoutineHandle> _timerRoutine;
    // 0 stands for no subscription.
    EventToken _startedToken = 0, _expiredToken = 0;
};

}  // namespace Korv
