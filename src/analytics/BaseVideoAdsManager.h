#pragma once
// The rewarded-video manager the game's offers ask. No ad network is built
// into this game: the manager answers whether a video is ready and how a
// shown one ended as it is told (tests, the cheat menu); by default none is
// ready and showing one fails at once.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "analytics/types/VideoSource.h"
#include "content/types/ILocalizedString.h"
#include "core/Event.h"
#include "engine/render/Sprite.h"
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class AdProviderPool;
class AdProvidersShowChanceProperties;
class ConsentManager;
class CriticalProcesses;
class PopupManager;
class PopupSequence;
class RoutineRunner;
class VideoAdsProperties;

// Its saved entry ("UnlockStartTime", "WatchedVideoTimestamps") stays as
// loaded until the ads exist.
class BaseVideoAdsManager : public UntouchedEntry,
                            public Givens<AdProviderPool, CriticalProcesses, RoutineRunner, VideoAdsProperties,
                                          AdProvidersShowChanceProperties, ConsentManager, PopupManager> {
public:
    // Outside a session (tests): a placement on no entry.
    BaseVideoAdsManager() = default;
    // properties: this placement's own; the show chances are shared.
    BaseVideoAdsManager(StorageDictionary storage, AdProviderPool& adProviderPool,
                        CriticalProcesses& criticalProcesses, RoutineRunner& routineRunner,
                        VideoAdsProperties& properties, AdProvidersShowChanceProperties& adProvidersShowChanceProperties,
                        ConsentManager& consentManager, PopupManager& popupManager)
        : UntouchedEntry(std::move(storage)),
          Givens(adProviderPool, criticalProcesses, routineRunner, properties, adProvidersShowChanceProperties,
                 consentManager, popupManager) {}
    // The entry this placement keeps (tests).
    const StorageDictionary& Storage() const { return _storage; }

    // success: the video was watched to its end; clicked: the viewer tapped it.
    using ShowAdCallback = std::function<void(bool success, bool clicked)>;

    // How the next shown video ends.
    enum class Outcome { Watched, Cancelled, Pending };

    virtual ~BaseVideoAdsManager() = default;

    virtual bool IsVideoReady(VideoSource source) const;
    // Calls back at once unless the outcome is Pending, which keeps the
    // callback until CompletePending answers it (a slow network).
    virtual void ShowAd(ShowAdCallback callback, VideoSource source,
                        const std::shared_ptr<PopupSequence>& popupSequence);
    // Asks the player to confirm in a message popup, then shows the video;
    // declining or closing calls back with no success.
    void ShowAdWithConfirmation(ShowAdCallback callback, VideoSource source,
                                const std::shared_ptr<PopupSequence>& popupSequence,
                                Translation::ILocalizedStringPtr bodyText, SpritePtr icon);

    void SetVideoReady(bool ready) {
        if (ready == _ready) return;
        _ready = ready;
        VideoReadyChangedEvent.Fire(ready);
    }
    void SetOutcome(Outcome outcome, bool clicked = false) {
        _outcome = outcome;
        _clicked = clicked;
    }
    // Answers the oldest pending video; false when none waits.
    bool CompletePending(bool success, bool clicked = false);
    // The sources of every video shown, in order.
    const std::vector<VideoSource>& ShownSources() const { return _shown; }

    // Raised when readiness is set, so video buttons can refresh.
    Event<bool> VideoReadyChangedEvent;

private:
    bool _ready = false;
    Outcome _outcome = Outcome::Watched;
    bool _clicked = false;
    std::vector<VideoSource> _shown;
    std::vector<ShowAdCallback> _pending;
};

}  // namespace Korv
