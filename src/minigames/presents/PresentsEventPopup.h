#pragma once
// The presents event's popup: the event's title and countdown, a bar with
// one balloon per milestone over its ticket count, the selected milestone's
// reward with the collect button, and, once time is up, the last chance for
// gold. While the last chance waits, neither the background nor the back
// button closes it, and closing declines the offer.
#include <vector>

#include "core/Event.h"
#include "engine/Routine.h"
#include "minigames/PresentsEvent.h"
#include "ui/popups/Popup.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class CurrencyView;
class DateTimeTimerView;
class PresentsEventMilestoneBalloonView;
class KorvButton;
class KorvText;
namespace UI {
class Image;
class RectTransform;
}

class PresentsEventPopup : public Popup {
public:
    static constexpr const char* ScreenName = "presents_event";

    static PresentsEventPopup* Create(GameObject* parent);
    std::string AnalyticsScreenName() const override { return ScreenName; }

    // Keeps the game's balances, which the present and ticket counts show.
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Opened() override;
    void Closed() override;
    void OnCloseClicked() override;
    void OnModalBackgroundClicked() override;
    void OnBackButtonPressed() override;
    void OnCollectClicked();
    void OnLastChanceClicked();
    void OnMilestoneBalloonClicked(const PresentsEventMilestonePtr& milestone);
    // The event's own pictures and title: the header, the bar's fills, the
    // building that converts, the present and ticket pictures.
    void UpdateAssets(const PresentsEventAssetsPtr& assets);
    void UpdateContent();
    void SelectMilestone(const PresentsEventMilestonePtr& milestone, bool playTweener);
    void SetRewardPreview(const PresentsEventMilestonePtr& milestone, bool playTweener);
    // Fills the bar up to the milestone (a pause before, one after), then
    // selects it; a running one is stopped first.
    void AnimateSelectMilestone(const PresentsEventMilestonePtr& milestone, float startDelay, float endDelay);
    void StopAnimationRoutine();
    bool AnimationRunning() const { return _routine.IsRunning(); }
    float AnimatedBarFill() const;
    float MissingBarFill() const;

    const PresentsEventMilestonePtr& SelectedMilestone() const { return _selected; }
    float BarFill() const;
    bool CollectShown() const;
    bool LastChanceShown() const;
    // The views a player sees move: for the tests.
    PresentsEventMilestoneBalloonView* BalloonOf(const PresentsEventMilestonePtr& milestone) const;
    GameObject* Marker(std::size_t index) const { return index < _markers.size() ? _markers[index] : nullptr; }
    GameObject* RewardGroup() const { return _rewardGroup; }
    UI::Image* RaysImage() const { return _rays; }
    UI::Image* FlashImage() const { return _flashFill; }
    UI::Image* FillImage() const { return _animatedFill; }
    KorvText* CollectHint() const { return _collectText; }
    KorvText* ConvertHint() const { return _convertText; }
    GameObject* CloseButton() const { return _closeButton; }
    UI::Image* TitleImage() const { return _titleImage; }
    UI::Image* BuildingImage() const { return _buildingImage; }
    UI::Image* LastRewardImage() const { return _lastRewardImage; }
    UI::Image* TopPresentImage() const { return _topPresentImage; }
    UI::Image* TopTicketImage() const { return _topTicketImage; }
    UI::Image* BarTicketImage() const { return _barTicketImage; }
    GameObject* PresentsBar() const { return _presentsBar; }
    CurrencyView* PresentsView() const { return _presentsView; }
    CurrencyView* TicketsView() const { return _ticketsView; }
    // What the presents tutorial points at: the countdown, and the balloons
    // with the bar they stand on.
    UI::RectTransform* TimerTutorialMaskArea() const;
    UI::RectTransform* RewardsTutorialMaskArea() const;

private:
    void Build(GameObject* root);
    void OnMilestoneCollected();
    Routine SelectionRoutine(PresentsEventMilestonePtr milestone, float startDelay, float endDelay);
    Routine FillBar(UI::Image* bar, float from, float to, float durationFactor);
    void ClearBalloons();
    bool Expired() const;

    PresentsEvent* _event = nullptr;
    GameState* _gameState = nullptr;
    PresentsEventMilestonePtr _selected;
    PresentsEventMilestoneBalloonView* _selectedBalloon = nullptr;
    std::vector<PresentsEventMilestoneBalloonView*> _balloons;
    std::vector<GameObject*> _markers;
    GameObject* _balloonParent = nullptr;
    GameObject* _markerParent = nullptr;
    std::vector<Subscription> _collected;
    Subscription _stateChanged;
    GameObject* _window = nullptr;
    GameObject* _barObject = nullptr;
    KorvText* _title = nullptr;
    KorvText* _timerText = nullptr;
    DateTimeTimerView* _timer = nullptr;
    KorvText* _rewardsTitle = nullptr;
    UI::Image* _barFill = nullptr;  // the progress reached
    UI::Image* _missingFill = nullptr;
    UI::Image* _animatedFill = nullptr;  // the progress shown to the player
    UI::Image* _flashFill = nullptr;
    RoutineHandle _routine;
    Tweening::Tweener* _flashTweener = nullptr;
    GameObject* _rewardGroup = nullptr;
    Tweening::Tweener* _rewardTweener = nullptr;
    UI::Image* _rays = nullptr;
    Tweening::Tweener* _raysTweener = nullptr;
    UI::Image* _rewardIcon = nullptr;
    KorvText* _rewardAmount = nullptr;
    KorvButton* _collectButton = nullptr;
    KorvButton* _lastChanceButton = nullptr;
    KorvText* _lastChancePrice = nullptr;
    KorvText* _collectText = nullptr;
    KorvText* _convertText = nullptr;
    GameObject* _closeButton = nullptr;
    GameObject* _explanation = nullptr;  // the two hints and the building
    UI::Image* _titleImage = nullptr;
    UI::Image* _buildingImage = nullptr;
    UI::Image* _lastRewardImage = nullptr;
    UI::Image* _topPresentImage = nullptr;
    UI::Image* _topTicketImage = nullptr;
    UI::Image* _barTicketImage = nullptr;
    GameObject* _presentsBar = nullptr;
    CurrencyView* _presentsView = nullptr;
    CurrencyView* _ticketsView = nullptr;
    GameObject* _rewardsArea = nullptr;
};

}  // namespace Korv
