/*
 * Takes the parts and templates of an island's scene and connects them to the island model in one
 * pass. The island, the parts and the templates must be set before the wiring, which reads them
 * once. A missing part or template skips its own step and leaves the others running.
 */
#include "island/BaseIslandView.h"

#include "engine/GameObject.h"
#include "island/BackgroundLoader.h"
#include "island/BaseIsland.h"
#include "island/GridOverlay.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandInput.h"
#include "island/OverlayManager.h"
#include "island/RoadAgentSpawnerView.h"
#include "island/WeatherViews.h"

namespace Korv {

void BaseIslandView::SetParts(const Parts& parts) {
    _islandInput = parts.islandInput;
    _overlayManager = parts.overlayManager;
    // A loader given earlier through SetBackgroundLoader survives parts without one; the other
    // parts are overwritten even with null.
    if (parts.backgroundLoader) _backgroundLoader = parts.backgroundLoader;
    _gridOverlay = parts.gridOverlay;
    _islandCameraOperatorView = parts.islandCameraOperatorView;
    _roadAgentSpawnerView = parts.roadAgentSpawnerView;
}

void BaseIslandView::Initialize(Timing* timing, IsometricGridView* isometricGridView,
                                ExpansionManager* expansionManager) {
    // Without an island nothing is wired, and the grid view is not stored either.
    if (_island == nullptr) return;
    const IslandSetup& setup = _island->GetIslandSetup();
    // Runs before the grid view is stored, so on the first wiring GetIsometricGridView still
    // returns null inside the fit.
    if (_layoutFit) _layoutFit(*this, setup);
    // 1. The grid view and the island input.
    _isometricGridView = isometricGridView;
    if (IslandInput* input = _islandInput.Get()) input->Initialize();
    // 2. The background pictures.
    if (_backgroundLoader) _backgroundLoader->Initialize(setup.BackgroundImageBytes(), setup.XBackgroundImages());
    // 3. The grid overlay, one texel per cell of 100 x 50 units.
    if (GridOverlay* overlay = _gridOverlay.Get())
        overlay->Initialize(setup.Size(), setup.Offset(), {100, 50}, false);
    // 4. The camera.
    if (IslandCameraOperatorView* camera = _islandCameraOperatorView.Get())
        camera->Initialize(&_island->IslandCameraOperator(), timing, _islandInput.Get(), setup.IslandBounds(),
                           isometricGridView, expansionManager);
    // 5. The cars, people and boats.
    if (RoadAgentSpawnerView* agents = _roadAgentSpawnerView.Get())
        agents->Initialize(&_island->RoadAgentManager(), timing, isometricGridView, _overlayManager.Get());
    // 6. The layout's weather.
    if (_weatherTemplate) {
        // The template may return null, as for an unknown weather key; the weather is then left
        // out.
        _weatherManagerView = _weatherTemplate(GetGameObject(), setup);
        if (WeatherManagerView* weather = _weatherManagerView.Get()) weather->Initialize(&_island->WeatherManager(), timing);
    }
    // 7. The layout's ambient particles.
    if (_particlesTemplate) _particles = _particlesTemplate(GetGameObject(), setup);
}

void BaseIslandView::SetCinematicPlaying(bool playing) {
    if (_cinematicPlaying == playing) return;
    // Set before the event is raised, so a handler that asks CinematicPlaying gets the new value.
    _cinematicPlaying = playing;
    FireCinematicPlayingChangedEvent(playing);
}

}  // namespace Korv
