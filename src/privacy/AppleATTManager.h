#pragma once
// The tracking-permission request. This platform has none, so it never asks.
#include "core/Givens.h"

namespace Korv {

class FeatureFlagProperties;
class PopupManager;
class RoutineRunner;

class AppleATTManager : public Givens<PopupManager, FeatureFlagProperties, RoutineRunner> {
public:
    AppleATTManager(PopupManager& popupManager, FeatureFlagProperties& featureFlagProperties,
                    RoutineRunner& routineRunner)
        : Givens(popupManager, featureFlagProperties, routineRunner) {}

    bool TryShowATTGamePopup() const { return false; }
};

}  // namespace Korv
