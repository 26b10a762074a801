#pragma once
// The root of one island's scene: it wires the island input, the background
// pictures, the grid overlay, the island camera, the road agents' view, the
// weather and the ambient particles, and carries the island's flag that a
// cinematic is playing. Its parts come from the island view template.
#include <functional>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Korv {

class BackgroundLoader;
class BaseIsland;
class ExpansionManager;
class GameObject;
class GridOverlay;
class IslandCameraOperatorView;
class IslandInput;
class IslandSetup;
class IsometricGridView;
class OverlayManager;
class RoadAgentSpawnerView;
class Timing;
class WeatherManagerView;

class BaseIslandView : public Component {
public:
    // Design data: the parts of the template. Any may be missing.
    struct Parts {
        IslandInput* islandInput = nullptr;
        OverlayManager* overlayManager = nullptr;
        BackgroundLoader* backgroundLoader = nullptr;
        GridOverlay* gridOverlay = nullptr;
        IslandCameraOperatorView* islandCameraOperatorView = nullptr;
        RoadAgentSpawnerView* roadAgentSpawnerView = nullptr;
    };
    void SetParts(const Parts& parts);
    // The layout's weather and particles templates, by the names it gives.
    using WeatherTemplate = std::function<WeatherManagerView*(GameObject* parent, const IslandSetup& setup)>;
    using ParticlesTemplate = std::function<GameObject*(GameObject* parent, const IslandSetup& setup)>;
    void SetWeatherTemplate(WeatherTemplate weather) { _weatherTemplate = std::move(weather); }
    void SetParticlesTemplate(ParticlesTemplate particles) { _particlesTemplate = std::move(particles); }
    // Fits the parts that depend on the layout's size (the input surface, the
    // grid's origin); called first in the wiring.
    using LayoutFit = std::function<void(BaseIslandView& view, const IslandSetup& setup)>;
    void SetLayoutFit(LayoutFit fit) { _layoutFit = std::move(fit); }

    void Initialize(BaseIsland* island) { _island = island; }
    // The wiring, in its fixed order.
    void Initialize(Timing* timing, IsometricGridView* isometricGridView, ExpansionManager* expansionManager);

    BaseIsland* Island() const { return _island; }
    IsometricGridView* GetIsometricGridView() const { return _isometricGridView; }
    IslandInput* GetIslandInput() const { return _islandInput.Get(); }
    OverlayManager* GetOverlayManager() const { return _overlayManager.Get(); }
    GridOverlay* GetGridOverlay() const { return _gridOverlay.Get(); }
    IslandCameraOperatorView* CameraOperatorView() const { return _islandCameraOperatorView.Get(); }
    RoadAgentSpawnerView* GetRoadAgentSpawnerView() const { return _roadAgentSpawnerView.Get(); }
    WeatherManagerView* GetWeatherManagerView() const { return _weatherManagerView.Get(); }
    GameObject* Particles() const { return _particles.Get(); }

    void SetBackgroundLoader(BackgroundLoader* backgroundLoader) { _backgroundLoader = backgroundLoader; }
    BackgroundLoader* GetBackgroundLoader() const { return _backgroundLoader; }

    bool CinematicPlaying() const { return _cinematicPlaying; }
    // Raises CinematicPlayingChangedEvent only on a change.
    void SetCinematicPlaying(bool playing);
    Event<bool> CinematicPlayingChangedEvent;
    void FireCinematicPlayingChangedEvent(bool playing) { CinematicPlayingChangedEvent.Fire(playing); }

protected:
    BaseIsland* _island = nullptr;
    IsometricGridView* _isometricGridView = nullptr;
    BackgroundLoader* _backgroundLoader = nullptr;
    WeakRef<IslandInput> _islandInput;
    WeakRef<OverlayManager> _overlayManager;
    WeakRef<GridOverlay> _gridOverlay;
    WeakRef<IslandCameraOperatorView> _islandCameraOperatorView;
    WeakRef<RoadAgentSpawnerView> _roadAgentSpawnerView;
    WeakRef<WeatherManagerView> _weatherManagerView;
    WeakRef<GameObject> _particles;
    WeatherTemplate _weatherTemplate;
    ParticlesTemplate _particlesTemplate;
    LayoutFit _layoutFit;
    bool _cinematicPlaying = false;
};

}  // namespace Korv
