#pragma once
// The HUD's rewarded-video offer. Until the ads exist nothing is offered; the
// model the game root stores under "HUDVideoManager" is the entry as saved.
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class FeatureFlagProperties;
class GameState;
class HUDVideoButtonProperties;
class PopupManager;
class RoutineRunner;
class VideoAds1Manager;

class HUDVideoButtonManager : public UntouchedEntry,
                              public IStorable,
                              public Givens<HUDVideoButtonProperties, VideoAds1Manager, GameState, RoutineRunner,
                                            PopupManager, FeatureFlagProperties> {
public:
    HUDVideoButtonManager(StorageDictionary storage, HUDVideoButtonProperties& properties,
                          VideoAds1Manager& videoAdsManager, GameState& gameState, RoutineRunner& routineRunner,
                          PopupManager& popupManager, FeatureFlagProperties& featureFlagProperties)
        : UntouchedEntry(std::move(storage)),
          Givens(properties, videoAdsManager, gameState, routineRunner, popupManager, featureFlagProperties) {}

    // The entry as it was loaded.
    StorageDictionary Serialize() const override { return _storage; }
    bool IsOfferAvailable() const { return false; }
};

}  // namespace Korv
