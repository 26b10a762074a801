#pragma once
// The island pointer handler of the expansion blocks: a tap on the land of a
// buyable block presses that block, which asks for its buy popup. It sits
// below the road builder and above the grid's own tiles.
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "island/IIslandPointerHandler.h"

namespace Korv {

class ExpansionManager;
class IslandInput;
class IsometricGridView;

class ExpansionManagerView : public Component, public IIslandPointerHandler {
public:
    void Initialize(ExpansionManager* expansionManager, IsometricGridView* isometricGridView, IslandInput* islandInput);

    IslandPointerHandlerPriority Priority() const override { return IslandPointerHandlerPriority::ExpansionManager; }
    bool HandlePointerClick(UI::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    ExpansionManager* _expansionManager = nullptr;
    WeakRef<IsometricGridView> _isometricGridView;
    WeakRef<IslandInput> _islandInput;
};

}  // namespace Korv
