#pragma once
// The wheel of fortune popup: the dealt segments on a turning wheel with a
// ring of lamps and a flapping pointer, the two spin buttons with their
// prices, a skip button while the wheel turns, a collect button once it
// stopped, and a strip of what was won while the popup is open. A spin
// animates toward the segment the model already chose; a reopened popup
// replays the spin onto a reward still waiting.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Event.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrencyType.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "ui/popups/Popup.h"

namespace Korv {

class ArcadeManager;
class GameObject;
class GameState;
class KorvButton;
class KorvText;
class WheelOfFortune;
namespace UI {
class Image;
}

class WheelOfFortunePopup;

// While the popup is open, a won currency's icons fly to its element on the
// winnings strip (before the HUD's own places); a currency without one goes
// to the HUD's finders.
class WheelOfFortuneCurrencyAnimationTargetFinder : public CurrencyAnimatorTargetFinderBase {
public:
    static constexpr int FinderPriority = 3;
    void SetPopup(WheelOfFortunePopup* popup) { _popup = popup; }
    int Priority() const override { return FinderPriority; }
    CurrencyAnimationTarget* FindCurrencyAnimationTarget(const Currency& currency) override;

private:
    WheelOfFortunePopup* _popup = nullptr;
};

// A currency's element on the winnings strip: its icon, where the icons
// land, and the amount that landed while the popup is open.
class WheelOfFortuneWinning : public Component, public ICurrencyAnimationTarget {
public:
    void Setup(KorvText* amountText, CurrencyAnimationTarget* target);
    void FlyingCurrencyStartedPlaying(FlyingCurrency*) override {}
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;
    std::int64_t Amount() const { return _amount; }
    CurrencyAnimationTarget* Target() const { return _target.Get(); }

protected:
    void OnDestroy() override;

private:
    WeakRef<KorvText> _amountText;
    WeakRef<CurrencyAnimationTarget> _target;
    std::int64_t _amount = 0;
};

class WheelOfFortunePopup : public Popup {
public:
    enum class State { WaitingForSpin, Spinning, CollectReward, NoReward, Transition };

    static constexpr const char* ScreenName = "wheel_of_fortune";
    static constexpr float SecondsPerTurn = 1.3f;
    static constexpr float FadeSeconds = 0.75f;
    static constexpr float MaxPointerDeflection = 15.0f;
    static constexpr int LampCount = 24;
    // Kept free between the window (its banner and close button too) and
    // the screen's edges.
    static constexpr float ScreenMargin = 12.0f;

    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    void OnCloseClicked() override;

    void OnNormalSpinClicked();
    void OnPremiumSpinClicked();
    void OnSkipSpinClicked();
    void OnCollectClicked();

    static WheelOfFortunePopup* Create(GameObject* parent);

    // Raised with every state set.
    Event<State> WheelOfFortuneStateChangedEvent;

    // What the popup shows (tests, scripted input).
    State CurrentState() const { return _state; }
    float TargetAngle() const { return _targetAngle; }
    float SpinDuration() const { return _targetAngle / 360.0f * SecondsPerTurn; }
    bool CanSkip() const { return _canSkip; }
    float WheelAngle() const;
    float PointerAngle() const;
    int SegmentCount() const { return static_cast<int>(_segments.size()); }
    // The segment's text: its amount, or "too_bad" for a losing one.
    KorvText* SegmentText(int index) const;
    UI::Image* SegmentIcon(int index) const;
    bool SegmentHighlighted(int index) const;
    std::vector<CurrencyType> Winnings() const;
    // The currency's element on the winnings strip, or null.
    WheelOfFortuneWinning* Winning(CurrencyType type) const;
    // Where the segment's icons start from (the earn source collect names).
    const void* SegmentSource(int index) const;
    std::vector<bool> LampsOn() const;
    KorvButton* NormalSpinButton() const { return _normalButton.Get(); }
    KorvButton* PremiumSpinButton() const { return _premiumButton.Get(); }
    KorvButton* CollectButton() const { return _collectButton.Get(); }
    KorvButton* SkipButton() const { return _skipButton.Get(); }
    KorvText* BottomText() const { return _bottomText.Get(); }
    KorvText* CollectText() const { return _collectText.Get(); }

protected:
    void OnDestroy() override;

private:
    struct Segment {
        WeakRef<GameObject> root;
        // The icon and the amount stay upright while the wheel turns.
        std::vector<WeakRef<GameObject>> upright;
        float rotation = 0;
        WeakRef<KorvText> text;
        WeakRef<UI::Image> icon;
        WeakRef<UI::Image> fade;
        WeakRef<UI::Image> highlight;
        Currency reward;
    };

    void CreatePartitions();
    void ClearPartitions();
    void SetWheelAngle(float angle);
    void FadeSegments(float alpha);
    State DeterminedState() const;
    void UpdateState(State state);
    void OnWheelSpun(std::int32_t index);
    void AppendToWinnings(const std::string& currency);
    void StopAll();
    void Unsubscribe();
    static Routine SpinRoutine(WheelOfFortunePopup* self);
    static Routine SkipRoutine(WheelOfFortunePopup* self);
    static Routine TransitionRoutine(WheelOfFortunePopup* self, Currency first);
    static Routine PointerRoutine(WheelOfFortunePopup* self);
    static Routine LampRoutine(WheelOfFortunePopup* self);
    static Routine Fade(WheelOfFortunePopup* self, bool show);

    ArcadeManager* _arcade = nullptr;
    GameState* _gameState = nullptr;
    State _state = State::WaitingForSpin;
    float _anglePerPartition = 45;
    float _targetAngle = 0;
    bool _canSkip = false;
    bool _spinning = false;
    std::vector<Segment> _segments;
    std::map<CurrencyType, WeakRef<WheelOfFortuneWinning>> _winnings;
    WeakRef<WheelOfFortuneCurrencyAnimationTargetFinder> _targetFinder;
    RoutineHandle _spinRoutine, _skipRoutine, _transitionRoutine, _pointerRoutine, _lampRoutine;
    Subscription _balanceChanged, _wheelSpun, _rewardsDealt;
    WeakRef<GameObject> _wheel, _lamps, _pointer, _winningsStrip, _closeButton;
    std::vector<WeakRef<GameObject>> _lampOn;
    WeakRef<KorvButton> _normalButton, _premiumButton, _collectButton, _skipButton;
    WeakRef<KorvText> _normalPrice, _premiumPrice, _bottomText, _collectText;
    WeakRef<UI::Image> _normalIcon, _premiumIcon;
    SpritePtr _wedgeSprite, _dividerSprite, _redCross;
};

}  // namespace Korv
