#pragma once
// The fishing spots of an own island's view: one FishingLocation per spot of
// the island's layout, shown as many as the running fishing quest earns,
// each with the minigame icon while the quest runs; a tap on a spot starts a
// game and opens its popup. The island's view sets the hooks that give a
// spot its icon and move the island's camera to it, and the art library its
// pictures come from (the island's own scale: one unit a pixel).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"

namespace Korv {

class ArtLibrary;
class FishingEvent;
class FishingLocation;
class FishingMinigame;
class IslandSetup;
class IslandView;
class OverlayManager;
class PopupManager;
class SpriteRenderer;

// What a spot needs of the island: its tappable icon and the camera.
struct FishingLocationHooks {
    // Shows the minigame icon (its tap calls OnClicked) or takes it away.
    std::function<void(FishingLocation& location, bool show)> setIcon;
    // Scrolls and zooms the island's camera onto the spot over the seconds.
    std::function<void(FishingLocation& location, float seconds)> zoomTo;
};

class FishingLocation : public Component {
public:
    static constexpr float ZoomDuration = 0.6f;
    static constexpr float SplashSeconds = 0.6f;
    // The icon stands on the float's tip, this far over the foot of the
    // float's picture.
    static constexpr float IconHeight = 96.0f;

    void Initialize(FishingEvent* fishingEvent, PopupManager* popupManager, OverlayManager* overlayManager,
                    IslandView* islandView, Vector3 position, const FishingLocationHooks* hooks);
    void SetActive(bool active);
    void SetIcon(bool show);
    void OnClicked();
    void StartMinigame();
    // The camera to the spot; the callback after the zoom, when one is given.
    void ZoomTo(std::function<void(FishingLocation*)> callback);

    bool HasPlayed() const { return _hasPlayed; }
    bool HasIcon() const { return _hasIcon; }
    bool IsShown() const;
    FishingMinigame* Minigame() const { return _minigame; }
    SpriteRenderer* Sprite() const { return _sprite.Get(); }
    OverlayManager* GetOverlayManager() const { return _overlayManager; }
    IslandView* GetIslandView() const { return _islandView; }
    // Which splash plays: 0 none, 1 the one-fish, 2 the two-fish.
    int SplashShown() const;

    // The float and its splashes from the art (none without one), drawn on
    // the sorting layer.
    static FishingLocation* Create(GameObject* parent, const ArtLibrary* art, const std::string& sortingLayer);

protected:
    void OnDestroy() override;

private:
    void OnFishCaught(std::int32_t amount);
    void OnMinigameFinished(std::int32_t score);
    static Routine Splash(FishingLocation* self, GameObject* splash);
    static Routine AfterZoom(FishingLocation* self, std::function<void(FishingLocation*)> callback);

    FishingEvent* _fishingEvent = nullptr;
    PopupManager* _popupManager = nullptr;
    OverlayManager* _overlayManager = nullptr;
    IslandView* _islandView = nullptr;
    const FishingLocationHooks* _hooks = nullptr;
    FishingMinigame* _minigame = nullptr;
    bool _hasPlayed = false;
    bool _hasIcon = false;
    Subscription _fishCaught, _finished;
    WeakRef<SpriteRenderer> _sprite;
    WeakRef<GameObject> _splashOne, _splashTwo;
    RoutineHandle _splash;
};

class FishingLocationManagerView : public Component {
public:
    // Virtual so that a test can see when the island view calls it.
    virtual void Initialize(const IslandSetup& setup, FishingEvent* fishingEvent, PopupManager* popupManager,
                            OverlayManager* overlayManager, IslandView* islandView);
    // Set by the island's view before Initialize.
    void SetHooks(FishingLocationHooks hooks) { _hooks = std::move(hooks); }
    // Set by the island's view before Initialize: the spots' pictures and
    // the sorting layer they stand on.
    void SetArt(const ArtLibrary* art, std::string sortingLayer) {
        _art = art;
        _sortingLayer = std::move(sortingLayer);
    }

    // A random shown spot, the camera zoomed to it, then the callback with
    // it; nothing without a shown spot.
    void FocusOnRandomLocation(std::function<void(FishingLocation*)> callback);

    bool IsInitialized() const { return _initialized; }
    FishingEvent* GetFishingEvent() const { return _fishingEvent; }
    IslandView* GetIslandView() const { return _islandView; }
    std::size_t InactiveLocationCount() const { return _inactive.size(); }
    std::size_t ActiveLocationCount() const { return _active.size(); }
    const std::vector<FishingLocation*>& ActiveLocations() const { return _active; }

protected:
    void OnDestroy() override;

private:
    void UpdateVisibleLocations();
    void OnQuestStarted();
    void OnQuestAchieved();
    // The quest ended or the event stopped: every spot may show again.
    void ReturnAllLocations();
    void Unsubscribe();

    bool _initialized = false;
    FishingEvent* _fishingEvent = nullptr;
    PopupManager* _popupManager = nullptr;
    OverlayManager* _overlayManager = nullptr;
    IslandView* _islandView = nullptr;
    FishingLocationHooks _hooks;
    const ArtLibrary* _art = nullptr;
    std::string _sortingLayer = "Default";
    std::vector<FishingLocation*> _inactive, _active, _played;
    Subscription _isActiveChanged, _questStarted, _questAchieved, _locationsChanged, _questStopped;
};

}  // namespace Korv
