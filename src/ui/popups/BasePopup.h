#pragma once
// The base of every window component: opens and closes with its tweeners,
// tracks whether it is the topmost shown popup, reports its analytics screen
// name, plays the open and close sounds and raises the frame rate while it
// animates. Without tweeners it opens and closes at once.
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/popups/DPTarget.h"
#include "ui/popups/IBackButtonReceiver.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

class KorvCanvasScaler;

class BasePopup : public Component, public IBackButtonReceiver {
public:
    using OpenCloseTweenerStoppedPlayingHandler = Event<bool>::Handler;

    // Raised when an open or close animation ends; true when it closed.
    Event<bool> OpenCloseTweenerStoppedPlayingEvent;
    void FireOpenCloseTweenerStoppedPlayingEvent(bool closing) { OpenCloseTweenerStoppedPlayingEvent.Fire(closing); }

    virtual std::string AnalyticsScreenName() const = 0;
    virtual bool IsOpen() const = 0;
    virtual void OnCloseClicked() = 0;
    // Both close the popup through OnCloseClicked when it is open.
    virtual void OnModalBackgroundClicked();
    void OnBackButtonPressed() override;
    // The open animation has ended.
    virtual void Opened();
    // The popup has fully closed: its object is deactivated.
    virtual void Closed();
    virtual void OnFocusChanged() {}

    // Deactivates the popup, follows its tweeners and sizes its touch targets.
    void Initialize(const KorvCanvasScaler* canvasScaler);
    void OpenInternal();
    void CloseInternal(bool instant);
    void PlayCloseAnimation();
    void StopCloseAnimation();
    void SetFocus(bool isInFocus);
    bool CanPlayCloseAnimation() const;
    void PushScreenView();
    void PopScreenView();

    bool IsInFocus() const { return _isInFocus; }
    bool IsClosing() const { return _isClosing; }
    bool IsOpened() const { return _isOpened; }
    const std::string& LastScreenName() const { return _lastScreenName; }
    // The requester this popup holds at the frame-rate limiter while it animates.
    const void* OpenCloseUnlimitedFPSRequest() const { return &_openCloseUnlimitedFPSRequest; }

    // Design data, set before Initialize.
    void SetOpenTweener(Tweening::Tweener* tweener) { _openTweener = tweener; }
    void SetCloseTweener(Tweening::Tweener* tweener) { _closeTweener = tweener; }
    void AddDPTarget(DPTarget* target) { _dpTargets.emplace_back(target); }
    Tweening::Tweener* OpenTweener() const { return _openTweener.Get(); }
    Tweening::Tweener* CloseTweener() const { return _closeTweener.Get(); }

protected:
    void OnDestroy() override;
    void PushUnlimitedFPSRequest();
    void PopUnlimitedFPSRequest();

private:
    void OnOpenTweenerFinishedPlaying(Tweening::Tweener* tweener);
    void OnCloseTweenerFinishedPlaying(Tweening::Tweener* tweener);

    Subscription _openFinished;
    Subscription _closeFinished;
    WeakRef<Tweening::Tweener> _openTweener;
    WeakRef<Tweening::Tweener> _closeTweener;
    std::vector<WeakRef<DPTarget>> _dpTargets;
    // Only its address matters: it names this popup at the frame-rate limiter.
    char _openCloseUnlimitedFPSRequest = 0;
    std::string _lastScreenName;
    bool _isInFocus = false;
    bool _isClosing = false;
    bool _isOpened = false;
};

}  // namespace Korv
