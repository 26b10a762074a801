#pragma once
// The quest popup: the day's quests with the three stars of the
// all-daily-quests quest and the countdown to the next day, and the ongoing
// ladders in a recycling list. The item views are shared with other windows
// that show quests.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Action.h"
#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "quests/Quest.h"
#include "quests/QuestIconView.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/RecyclerLayout.h"
#include "ui/widgets/RecyclerLayoutElementView.h"
#include "ui/widgets/TabController.h"
#include "ui/widgets/TabView.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class CurrencyView;
class DailyQuestsManager;
class KorvButton;
class KorvText;
class OngoingQuestsManager;
class PopupSequence;
class QuestsManager;
namespace UI {
class Image;
}

enum class QuestTab { Daily = 0, Ongoing = 1 };

class QuestPopupTabView : public TabView<QuestTab> {};
class QuestPopupTabController : public TabController<QuestPopupTabView, QuestTab> {};

// One quest drawn: icon, description, reward, collect button and banners.
// Its look follows the quest's state except while it plays its collect
// animation.
class QuestItemBaseView : public RecyclerLayoutElementView {
public:
    // A collect animation lasts this long (real time): the banner's and
    // the text's tweens.
    static constexpr float CollectAnimationSeconds = 0.6f;

    virtual void Initialize(Quest* quest, PopupManager* popupManager, std::shared_ptr<PopupSequence> activePopupSequence);
    virtual void Deinitialize();
    virtual void UpdateProgress() = 0;

    void UpdateLook();
    void OnClaimRewardClicked();
    void OnCollectQuest(Quest* quest);

    Quest* BoundQuest() const { return _quest; }
    bool CollectAnimationRunning() const { return _collectRoutine.has_value(); }

    // The quest icon's world position and the collected quest's properties.
    Event<Vector3, const QuestProperties*> CollectAnimationFinishedEvent;

    struct Parts {
        KorvText* description = nullptr;
        CurrencyView* reward = nullptr;
        KorvText* rewardLabel = nullptr;
        QuestIconView* questIcon = nullptr;
        KorvButton* collectButton = nullptr;
        // The check mark on the collect button, dimmed while it cannot be pressed.
        UI::Image* collectIcon = nullptr;
        GameObject* completedBanner = nullptr;
        KorvText* completedBannerText = nullptr;
        GameObject* collectedBanner = nullptr;
        // Rays turning behind the collect button while the quest waits to be
        // collected; shown only while they turn.
        Tweening::Tweener* raysTweener = nullptr;
        // Where the reward's sparkles burst on a collect; the reward icon when none.
        GameObject* particlesRoot = nullptr;
    };
    void SetBaseParts(const Parts& parts) { _parts = parts; }
    const Parts& BaseParts() const { return _parts; }
    virtual GameObject* GetParticlesRoot() const;
    // The last burst of sparkles, while it plays.
    GameObject* LastParticles() const { return _lastParticles.Get(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

    Quest* _quest = nullptr;
    PopupManager* _popupManager = nullptr;
    std::weak_ptr<PopupSequence> _activePopupSequence;

private:
    void SetReward();
    Routine CollectRoutine();
    void UnsubscribeReward();
    void ShowRays(bool shown);
    void PlayRewardParticles();

    Parts _parts;
    WeakRef<GameObject> _lastParticles;
    std::optional<RoutineHandle> _collectRoutine;
    EventToken _multipliedToken = 0;
    VideoMultipliedReward* _subscribedVideoMultipliedReward = nullptr;
};

class QuestItemView : public QuestItemBaseView {
public:
    void Initialize(Quest* quest, PopupManager* popupManager, std::shared_ptr<PopupSequence> activePopupSequence) override;
    void Deinitialize() override;
    void UpdateProgress() override;

    void SetProgressParts(KorvText* progressLabel, ProgressBar* progressBar) {
        _progressLabel = progressLabel;
        _progressBar = progressBar;
    }
    KorvText* ProgressLabel() const { return _progressLabel.Get(); }
    ProgressBar* ProgressSlider() const { return _progressBar.Get(); }

private:
    void Unsubscribe();
    WeakRef<KorvText> _progressLabel;
    WeakRef<ProgressBar> _progressBar;
    EventToken _stateToken = 0;
    EventToken _progressToken = 0;
};

// A star of the all-daily-quests quest.
class QuestItemStar : public Component {
public:
    void Initialize(bool filled);
    void UpdateLook(bool fill);
    bool Filled() const { return _filled; }
    void SetFill(GameObject* fill) { _fillObject = fill; }
    GameObject* FillObject() const { return _fillObject.Get(); }
    GameObject* LastParticles() const { return _lastParticles.Get(); }

private:
    WeakRef<GameObject> _fillObject, _lastParticles;
    bool _filled = false;
};

// The all-daily-quests quest: its stars trail the quest's progress while
// collected quests' icons are on their way to them.
class AllDailyQuestsQuestItemView : public QuestItemBaseView {
public:
    void Initialize(Quest* quest, PopupManager* popupManager, std::shared_ptr<PopupSequence> activePopupSequence) override;
    void UpdateProgress() override;
    // The star the next flying icon fills; advances the aim.
    QuestItemStar* GetNextTarget();
    std::int64_t TargetIndex() const { return _targetIndex; }
    void OnAnimationFinished();

    void SetStars(QuestItemStar* left, QuestItemStar* right, QuestItemStar* middle) {
        _leftStar = left;
        _rightStar = right;
        _middleStar = middle;
    }
    std::int64_t ShowingProgress() const { return _showingProgress; }
    // Left, right, middle.
    std::vector<QuestItemStar*> Stars() const { return {_leftStar.Get(), _rightStar.Get(), _middleStar.Get()}; }

private:
    // Star k (left 1, right 2, middle 3) shows filled from a shown progress of k.
    template <typename Apply>
    void ForEachStar(Apply&& apply) const;
    WeakRef<QuestItemStar> _leftStar, _rightStar, _middleStar;
    std::int64_t _targetIndex = 0;
    std::int64_t _showingProgress = 0;
};

struct QuestItemElement {
    static constexpr float ItemSize = 176;
    Quest* quest = nullptr;
    float Size() const { return ItemSize; }
    friend bool operator==(const QuestItemElement&, const QuestItemElement&) = default;
};

class QuestItemObjectPool : public RecyclerLayout<QuestItemElement, QuestItemObjectPool, QuestItemView>::ObjectPool {};

class QuestPopupRecyclerLayout : public RecyclerLayout<QuestItemElement, QuestItemObjectPool, QuestItemView> {
public:
    void Initialize(PopupManager* popupManager) { _popupManager = popupManager; }
    void Initialize(const std::vector<Quest*>& quests, std::shared_ptr<PopupSequence> activePopupSequence);
    using RecyclerLayout::Deinitialize;
    using RecyclerLayout::GetElementView;

protected:
    void InitializeElementView(QuestItemView* view, const QuestItemElement& element) override;
    void DeinitializeElementView(QuestItemView* view) override;

private:
    PopupManager* _popupManager = nullptr;
    std::weak_ptr<PopupSequence> _activePopupSequence;
};

class QuestPopup : public Popup {
public:
    static constexpr float OneDayInSeconds = 86400.0f;
    // A collected quest's icon takes this long (real time) to reach its star.
    static constexpr float FlightSeconds = 0.7f;

    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    std::string AnalyticsScreenName() const override;

    QuestTab CurrentRegionTab() const;
    int FirstCollectableQuestIndex() const;
    QuestItemView* GetFirstCollectableQuestItem() const;

    // The ongoing list finished a timed scroll to a row.
    Event<int> ScrolledToItemEvent;

    struct Parts {
        QuestPopupTabController* tabController = nullptr;
        KorvText* timerLabel = nullptr;
        KorvText* title = nullptr;
        GameObject* window = nullptr;
        GameObject* dailyQuestsRoot = nullptr;
        GameObject* allDailyQuestsRoot = nullptr;
        GameObject* ongoingQuestsRoot = nullptr;
        // The tabs' names, translated again each time the popup opens: the
        // popup outlives a switch of language.
        std::vector<KorvText*> tabLabels;
        // The elapsed part of the day, drawn on the daily tab.
        ProgressBar* dailyQuestButtonRadial = nullptr;
        std::vector<QuestItemView*> dailyQuestItems;
        AllDailyQuestsQuestItemView* allDailyQuestsQuestItemView = nullptr;
        QuestPopupRecyclerLayout* ongoingList = nullptr;
        // Where flying quest icons are made, and the picture size of one.
        GameObject* flyingQuestObjectParent = nullptr;
        float flyingQuestObjectSize = 56;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // The quest icons on their way to a star.
    std::size_t FlyingQuestObjectCount() const { return _flyingQuestObjects.size(); }

    static QuestPopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;

private:
    void ShowDailyQuests();
    void ShowOngoingQuests();
    // What the two tabs set alike: title, timer label, window offset, roots.
    void SetTabLook(QuestTab tab);
    void OnFlyingQuestObjectCompleted(GameObject* flyingObject);
    void UpdateTimer();
    void UpdateDailyQuestRadial();
    void OnDailyQuestsChanged();
    void OnTabChanged(QuestTab tab);
    void OnQuestItemCollectAnimationFinished(Vector3 from, const QuestProperties* questProperties);
    void Unsubscribe();

    Parts _parts;
    QuestsManager* _questsManager = nullptr;
    Action _updateTimer;
    Action _updateRadial;
    EventToken _dailyChangedToken = 0;
    std::vector<GameObject*> _flyingQuestObjects;
    bool _subscribed = false;
};

}  // namespace Korv
