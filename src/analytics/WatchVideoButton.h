#pragma once
// The one form of every button that plays a rewarded video: with no video
// ready it tells the player so in a message popup instead of acting. Given
// its button and icons, it shows a spinner in the button's grey look while
// no video is ready, and the video icon in its own look when one is (the
// kit's spinner button, waiting for the video: the button stays tappable).
#include <functional>

#include "analytics/types/VideoSource.h"
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Korv {

class BaseVideoAdsManager;
class GameObject;
class KorvButton;
class PopupManager;
class SpinnerButton;

class WatchVideoButton : public Component {
public:
    static constexpr const char* NotAvailableScreenName = "video_not_available";

    // The source is what the readiness is asked for.
    void Initialize(BaseVideoAdsManager* videoAdsManager, PopupManager* popupManager,
                    std::function<void()> onClickedCallback, VideoSource source = VideoSource::Unknown);
    void OnClicked();

    // Follows the video's readiness and the button's interactable state
    // from Show to Hide (or Deinitialize).
    void Show();
    void Hide();
    void Deinitialize();
    void UpdateLook();

    // Design data; any may be absent.
    void SetParts(KorvButton* button, GameObject* defaultIcon, GameObject* spinnerIcon);
    KorvButton* Button() const { return _button.Get(); }
    GameObject* DefaultIcon() const;
    GameObject* SpinnerIcon() const;

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    BaseVideoAdsManager* _videoAdsManager = nullptr;
    PopupManager* _popupManager = nullptr;
    std::function<void()> _onClicked;
    VideoSource _source = VideoSource::Unknown;
    WeakRef<KorvButton> _button;
    WeakRef<SpinnerButton> _look;
    Subscription _availability, _interactable;
};

}  // namespace Korv
