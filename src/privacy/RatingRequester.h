#pragma once
// Asks the player to rate the game. Until the rating popup exists it never asks.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class FeatureFlagProperties;
class GameState;
class PopupManager;
class RatingRequesterProperties;
class WebService;

class RatingRequester
    : public UntouchedEntry,
      public Givens<WebService, PopupManager, GameState, FeatureFlagProperties, RatingRequesterProperties> {
public:
    RatingRequester(StorageDictionary storage, WebService& webService, PopupManager& popupManager,
                    GameState& gameState, FeatureFlagProperties& featureFlagProperties,
                    RatingRequesterProperties& ratingRequesterProperties)
        : UntouchedEntry(std::move(storage)),
          Givens(webService, popupManager, gameState, featureFlagProperties, ratingRequesterProperties) {}
};

}  // namespace Korv
