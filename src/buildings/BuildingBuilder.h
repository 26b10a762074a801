#pragma once
// The island's building placement: for now the one step other features
// use, creating a tile of a given kind through the island. The placement
// state machine with its previews comes with building placement.
#include <memory>
#include <string>

#include "core/Event.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "island/GridTile.h"
#include "island/GridTileProperties.h"
#include "island/Island.h"

namespace Korv {

class BuildingPreview;
class GameEventSequenceManager;

class BuildingBuilder {
public:
    BuildingBuilder(Island& island, GameEventSequenceManager* gameEventSequenceManager)
        : _island(island), _gameEventSequenceManager(gameEventSequenceManager) {}

    // The tile of the properties with its far corner at index, or null when
    // the area is not open. A tile of another kind than T is logged and
    // destroyed.
    template <typename T>
    std::shared_ptr<T> CreateGridTile(const std::shared_ptr<const GridTileProperties>& gridTileProperties,
                                      GridIndex index) {
        GridTilePtr tile = _island.CreateGridTile(gridTileProperties, index);
        if (!tile) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(tile);
        if (!typed) {
            Log::Error("GridTile of type " + PlainTypeName(typeid(*tile)) + " cannot be cast to " +
                       PlainTypeName(typeid(T)));
            tile->Destroy();
            return nullptr;
        }
        return typed;
    }

    // Placement starts (with whether the camera should move to the spot) and
    // stops (placed or cancelled).
    Event<BuildingPreview*, bool> StartBuildingEvent;
    Event<BuildingPreview*> StopBuildingEvent;
    void FireStartBuildingEvent(BuildingPreview* preview, bool moveCameraToTarget) {
        StartBuildingEvent.Fire(preview, moveCameraToTarget);
    }
    void FireStopBuildingEvent(BuildingPreview* preview) { StopBuildingEvent.Fire(preview); }

private:
    Island& _island;
    GameEventSequenceManager* _gameEventSequenceManager;
};

}  // namespace Korv
