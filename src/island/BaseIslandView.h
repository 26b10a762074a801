#pragma once
// The root of one island's scene: it wires the background pictures (and,
// as they join, the island input, grid overlay, camera, road agents, weather
// and particles) and carries the island's flag that a cinematic is playing.
#include "core/Event.h"
#include "engine/Component.h"

namespace Korv {

class BackgroundLoader;
class BaseIsland;
class ExpansionManager;
class IsometricGridView;
class Timing;

class BaseIslandView : public Component {
public:
    void Initialize(BaseIsland* island) { _island = island; }
    // The wiring, in its fixed order.
    void Initialize(Timing* timing, IsometricGridView* isometricGridView, ExpansionManager* expansionManager);

    BaseIsland* Island() const { return _island; }
    IsometricGridView* GetIsometricGridView() const { return _isometricGridView; }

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
    bool _cinematicPlaying = false;
};

}  // namespace Korv
