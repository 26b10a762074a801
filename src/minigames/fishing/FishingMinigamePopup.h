/*
 * Declares the popup together with the components that make up its pages. The playing page listens
 * to a FishingMinigame through five subscriptions and turns what it hears into banner, marker,
 * score and timer, with the timed parts held as routines. The end of a game travels from the
 * minigame to the playing page and on through MinigameFinishedEvent to the popup. The end page
 * takes score, progress and goal as plain numbers, so it needs no minigame, and reports its button
 * through a callback. The pages are held as weak references, which are looked up at each use
 * instead of being owned.
 */
#pragma once
// The fishing minigame popup: a start page, the game itself (a countdown
// banner, the bar with its green and yellow zones and the sweeping marker,
// the reel that catches on press, the timer and the catch texts) and an end
// page counting the caught fish into the quest's progress.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "ui/popups/Popup.h"

namespace Korv {

class FishingEvent;
class FishingMinigame;
class GameObject;
class IslandsManagerView;
class KorvButton;
class KorvText;
class OverlayManager;
class IslandCameraOperatorView;
class AnimatedSpriteImage;
namespace UI {
class Image;
}

// A caught fish on the end page; the last one may carry the fish beyond
// what the page shows.
class FishResultItem : public Component {
public:
    void Initialize();
    void ShowExcessText(std::int32_t excess, float duration);
    void PlaySpriteAnimation();

    bool ExcessShown() const;
    std::int32_t ExcessValue() const { return _excessValue; }
    static FishResultItem* Create(GameObject* parent, float cellSize);

private:
    // Static with an explicit self, so the routine names the object it works on; the handle in
    // _count is what the item keeps of a running count.
    static Routine Count(FishResultItem* self, std::int32_t to, float duration);
    WeakRef<GameObject> _textGroup;
    WeakRef<KorvText> _excessText;
    WeakRef<AnimatedSpriteImage> _sprite;
    std::int32_t _excessValue = 0;
    RoutineHandle _count;
};

class FishingMinigamePopupStartContent : public Component {
public:
    void SetActive(bool active);
};

// Pressing, not releasing, catches: the marker moves on while a tap lasts.
class FishingMinigamePopupReelButton : public Component, public UI::IPointerDownHandler {
public:
    void Initialize(FishingMinigame* minigame);
    void Deinitialize();
    void OnPointerDown(UI::PointerEventData& data) override;
    // The same as a press of the pointer (scripted input, tests).
    void Press();
    bool LooksEnabled() const { return _enabledLook; }

protected:
    // Destruction goes through Deinitialize too, so it has to tolerate running a second time after
    // an explicit call, or without any Initialize before it.
    void OnDestroy() override { Deinitialize(); }

private:
    // Gives the playing page access to the private state and to OnCanCatchChanged, which outside
    // callers cannot reach.
    friend class FishingMinigamePopupPlayingContent;
    void OnCanCatchChanged(bool canCatch);
    // A raw pointer is not cleared when the minigame goes away, so it must not be used past the
    // minigame's life.
    FishingMinigame* _minigame = nullptr;
    Subscription _canCatchChanged;
    // Starts false, so the button counts as disabled until something sets the look.
    bool _enabledLook = false;
    std::vector<WeakRef<UI::Image>> _images;
};

class FishingMinigamePopupPlayingContent : public Component {
public:
    static constexpr float ScoredTextShowDuration = 0.8f;
    static constexpr float TimeUpBannerShowDuration = 1.5f;
    // At one interval per number, 3 steps of 0.6 s make a countdown of 1.8 s; changing either
    // constant changes that total.
    static constexpr int CountdownSeconds = 3;
    static constexpr float CountdownInterval = 0.6f;
    static constexpr int TimerSoundSeconds = 3;
    // How long the banner takes to grow in or shrink away.
    static constexpr float BannerTweenSeconds = 0.25f;

    void Initialize(FishingMinigame* minigame);
    void Deinitialize();

    // Carries no arguments, so a listener that needs the score has to get it elsewhere.
    Event<> MinigameFinishedEvent;

    // What it shows (tests, scripted input).
    FishingMinigamePopupReelButton* Reel() const { return _reel.Get(); }
    KorvText* BannerText() const { return _bannerText.Get(); }
    bool BannerShown() const;
    KorvText* ScoreText() const { return _scoreText.Get(); }
    bool ScoreShown() const;
    KorvText* TimerText() const { return _timerText.Get(); }
    bool TimerShown() const;
    bool MarkerShown() const;
    // The anchors (fractions of the bar) of the zones and the marker.
    float MarkerAnchor() const;
    std::pair<float, float> GreenAnchors() const;
    std::pair<float, float> YellowAnchors() const;

    static FishingMinigamePopupPlayingContent* Create(GameObject* parent);

protected:
    void OnDestroy() override { Deinitialize(); }

private:
    void OnAreaMoved();
    void OnMarkerMoved(float position);
    void OnStarted();
    void OnFishCaught(std::int32_t amount);
    void OnMinigameFinished(std::int32_t score);
    void SetBannerText(const char* key);
    void SetBannerNumber(int number);
    void StopAll();
    static Routine ShowBanner(FishingMinigamePopupPlayingContent* self);
    static Routine Countdown(FishingMinigamePopupPlayingContent* self);
    static Routine Timer(FishingMinigamePopupPlayingContent* self);
    static Routine ScoreDisplay(FishingMinigamePopupPlayingContent* self);
    static Routine EndAnimation(FishingMinigamePopupPlayingContent* self);
    static Routine BannerOut(FishingMinigamePopupPlayingContent* self);

    FishingMinigame* _minigame = nullptr;
    // Held as members because a subscription lasts only as long as it is held; resetting one
    // detaches its handler.
    Subscription _started, _caught, _moved, _finished, _areaMoved;
    WeakRef<FishingMinigamePopupReelButton> _reel;
    WeakRef<GameObject> _bar, _green, _yellow, _marker, _banner, _timer;
    WeakRef<KorvText> _bannerText, _scoreText, _timerText;
    // Separate handles let one display be stopped or restarted while the others keep running.
    RoutineHandle _countdown, _timerRoutine, _score, _end, _bannerRoutine;
};

class FishingMinigamePopupEndContent : public Component {
public:
    // With 7 columns, 28 fish fill exactly 4 rows, and at 0.06 s each they take 1.68 s to appear.
    // A score of 30 leaves 2 fish without an item of their own.
    static constexpr int MaxFish = 28;
    static constexpr float ShowFishDelay = 0.06f;
    static constexpr int Columns = 7;

    // The score is 32-bit while progress and goal are 64-bit, so sums of them belong in 64 bits.
    void Initialize(std::int32_t score, std::int64_t progress, std::int64_t goal);
    void Deinitialize();

    // What it shows (tests).
    const std::vector<WeakRef<FishResultItem>>& FishItems() const { return _fishItems; }
    std::int64_t CaughtCounter() const { return _caught; }
    std::int64_t ProgressCounter() const { return _progress; }
    KorvText* RemainingText() const { return _remaining.Get(); }
    bool RemainingShown() const;
    KorvButton* ContinueButton() const { return _continue.Get(); }
    bool AnimationDone() const { return _done; }

    static FishingMinigamePopupEndContent* Create(GameObject* parent, std::function<void()> onContinue);

protected:
    void OnDestroy() override { Deinitialize(); }

private:
    void SetCaught(std::int64_t value);
    void SetProgress(std::int64_t value);
    // The numbers are passed by value, so the routine has its own copies however long it runs.
    static Routine Animation(FishingMinigamePopupEndContent* self, std::int32_t score, std::int64_t progress,
                             std::int64_t goal);
    static Routine Idle(FishingMinigamePopupEndContent* self);

    std::vector<WeakRef<FishResultItem>> _fishItems;
    WeakRef<GameObject> _grid;
    WeakRef<KorvText> _caughtText, _progressText, _goalText, _remaining;
    WeakRef<KorvButton> _continue;
    std::int64_t _caught = 0, _progress = 0, _goal = 0;
    bool _done = false;
    RoutineHandle _animation, _idle;
};

class FishingMinigamePopup : public Popup {
public:
    static constexpr const char* ScreenName = "fishing_minigame";

    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

    // The three flags are independent: the signature does not stop a caller from enabling two
    // pages or none, so each call has to state the full combination.
    void SetContent(bool startEnabled, bool reelEnabled, bool endEnabled);
    void OnStartClicked();
    void OnContinueClicked();

    FishingMinigamePopupStartContent* StartContent() const { return _start.Get(); }
    FishingMinigamePopupPlayingContent* PlayingContent() const { return _playing.Get(); }
    FishingMinigamePopupEndContent* EndContent() const { return _end.Get(); }
    KorvButton* StartButton() const { return _startButton.Get(); }
    bool HeaderShown() const;

    static FishingMinigamePopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;

private:
    void OnMinigameFinished();
    // Holding and releasing belong together: each way of leaving the popup, destruction included,
    // has to end released.
    void HoldIslandInput();
    void ReleaseIslandInput();

    // These three are raw pointers, unlike the weak references below, so they give no sign when
    // their target is destroyed.
    FishingEvent* _fishingEvent = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    FishingMinigame* _minigame = nullptr;
    WeakRef<OverlayManager> _overlayManager;
    WeakRef<IslandCameraOperatorView> _camera;
    Subscription _playingFinished;
    WeakRef<FishingMinigamePopupStartContent> _start;
    WeakRef<FishingMinigamePopupPlayingContent> _playing;
    WeakRef<FishingMinigamePopupEndContent> _end;
    WeakRef<KorvButton> _startButton;
    WeakRef<GameObject> _header, _background;
};

}  // namespace Korv
