#pragma once
// The airship's landing platform on an island: the moored airship while the
// airship is at this island, and, the first time the player's airship is
// here, the arrival flight (AirshipCinematic): letterbox bars close in, the
// island's camera flies in from afar to the platform, and the bars open
// again; the island takes no taps meanwhile. Visited islands never play it.
#include <optional>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "island/GridTileView.h"
#include "island/types/IslandId.h"

namespace Korv {

class AirshipState;
class BaseIslandView;
class AnimatedSprite;
class GameObject;
class SpriteRenderer;

class AirshipCinematic : public Component {
public:
    // Seconds of the flight in and of the bars' slide.
    static constexpr float FlightDuration = 3.0f;
    static constexpr float BarsDuration = 0.4f;
    // The camera starts this many times farther out than where it settles.
    static constexpr float StartZoomFactor = 2.5f;

    // The lights are a frame animation laid over the moored airship.
    void Setup(SpriteRenderer* mooredAirship, AnimatedSprite* lights);
    void Initialize(BaseIslandView* islandView, AirshipState* airshipState, IslandId island);
    void StartCinematic();
    void StopAnimation();
    bool IsPlaying() const { return _isPlaying; }
    bool MooredAirshipShown() const;
    bool LightsShown() const;
    bool LightsBlinking() const;
    // The bars' share of the screen's height now (0 to 1 each).
    float BarsClosed() const { return _bars; }

protected:
    void OnDestroy() override;

private:
    void UpdateVisibility();
    void UpdateAnimations(bool active);
    Routine AnimationRoutine();
    void PlaceBars();

    SpriteRenderer* _mooredAirship = nullptr;
    AnimatedSprite* _lights = nullptr;
    WeakRef<BaseIslandView> _islandView;
    AirshipState* _airshipState = nullptr;
    IslandId _island = IslandId::None;
    GameObject* _topBar = nullptr;
    GameObject* _bottomBar = nullptr;
    std::optional<RoutineHandle> _animationRoutine;
    bool _isPlaying = false;
    float _bars = 0.0f;
    Subscription _stateChanged;
};

class AirshipPlatformView : public GridTileView {
public:
    static constexpr IslandId StartingIsland = IslandId::Island01;
    // The session's airship, which the world map hands the islands' views.
    static void SetAirship(AirshipState* airship);
    static AirshipState* Airship();
    // The island grid view's builder of the platform's view.
    static void RegisterWithIslandTemplates();

    void Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView, OverlayManager* overlayManager) override;
    Color UnderlayColor() const override { return Color(1, 1, 1, 0.35f); }
    AirshipCinematic* Cinematic() const { return _cinematic; }

private:
    AirshipCinematic* _cinematic = nullptr;
};

}  // namespace Korv
