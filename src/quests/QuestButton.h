#pragma once
// The HUD's button of one quest: its icon, its progress and the marks of an
// achieved or collected quest, redrawn on the quest's own events.
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Korv {

class PopupManager;
class ProgressBar;
class Quest;
class QuestIconView;
namespace UI {
class Image;
}

class QuestButton : public Component {
public:
    void Initialize(Quest* quest);
    virtual void Deinitialize();
    virtual void OnClicked() = 0;
    void UpdateVisual();

    Quest* BoundQuest() const { return _quest; }

    struct Parts {
        QuestIconView* questIcon = nullptr;
        GameObject* achievedRoot = nullptr;
        GameObject* collectedRoot = nullptr;
        ProgressBar* progressBar = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

protected:
    void OnDestroy() override { Deinitialize(); }

private:
    Parts _parts;
    Quest* _quest = nullptr;
    EventToken _stateToken = 0;
    EventToken _progressToken = 0;
};

class DailyQuestButton : public QuestButton {
public:
    void Initialize(Quest* quest, PopupManager* popupManager) {
        QuestButton::Initialize(quest);
        _popupManager = popupManager;
    }
    // Opens the quest popup on its daily tab.
    void OnClicked() override;

private:
    PopupManager* _popupManager = nullptr;
};

}  // namespace Korv
