#include "island/BaseIslandView.h"

#include "island/BackgroundLoader.h"
#include "island/BaseIsland.h"

namespace Korv {

void BaseIslandView::Initialize(Timing* timing, IsometricGridView* isometricGridView,
                                ExpansionManager* expansionManager) {
    (void)timing, (void)expansionManager;
    // 1. The grid view. The island input joins here with island input.
    _isometricGridView = isometricGridView;
    // 2. The background pictures.
    if (_backgroundLoader && _island) {
        const IslandSetup& setup = _island->GetIslandSetup();
        _backgroundLoader->Initialize(setup.BackgroundImageBytes(), setup.XBackgroundImages());
    }
    // 3.-7. The grid overlay, camera operator view, road agents' view, weather
    // view and particles join here, in this order, with their features.
}

void BaseIslandView::SetCinematicPlaying(bool playing) {
    if (_cinematicPlaying == playing) return;
    _cinematicPlaying = playing;
    FireCinematicPlayingChangedEvent(playing);
}

}  // namespace Korv
