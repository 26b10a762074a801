#pragma once
// The island pointer handler of the fishing spots: a tap on a shown float
// (not only on its icon) is a tap on its spot, which starts a game while the
// quest runs and asks for the quest otherwise. The spots lie on the sea, so
// it goes first: nothing else there would take the tap.
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "island/IIslandPointerHandler.h"

namespace Korv {

class FishingLocation;
class FishingLocationManagerView;
class IslandInput;

class FishingLocationTaps : public Component, public IIslandPointerHandler {
public:
    void Initialize(FishingLocationManagerView* spots, IslandInput* islandInput);

    // The shown spot whose float covers the world point, or null.
    FishingLocation* SpotAt(Vector3 worldPosition) const;

    IslandPointerHandlerPriority Priority() const override { return IslandPointerHandlerPriority::FishingLocations; }
    bool HandlePointerClick(UI::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    WeakRef<FishingLocationManagerView> _spots;
    WeakRef<IslandInput> _islandInput;
};

}  // namespace Korv
