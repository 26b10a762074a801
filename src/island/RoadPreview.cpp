/*
 * Acts as a road whose kind comes from replaceable preview properties, falling back to the base
 * road when these are null, which stands for a demolition.
 */
#include "island/RoadPreview.h"

#include <stdexcept>

namespace Korv {

RoadPreview::RoadPreview(std::shared_ptr<const Korv::RoadProperties> roadProperties,
                         std::shared_ptr<const Korv::RoadProperties> previewRoadProperties, Road* existingRoad,
                         GridIndex index, IsometricGrid& isometricGrid, BaseIsland& island)
    : Road(StorageDictionary(), std::move(roadProperties), isometricGrid, index, island), _existingRoad(existingRoad) {
    UpdateRoadPreviewProperties(std::move(previewRoadProperties));
}

Korv::RoadType RoadPreview::RoadType() const {
    return _previewRoadProperties ? _previewRoadProperties->RoadType() : Road::RoadType();
}

Korv::RoadType RoadPreview::InteractionMask() const {
    return _previewRoadProperties ? _previewRoadProperties->InteractionMask() : Road::InteractionMask();
}

// Unlike RoadType there is no fallback: a pending demolition of a Road gives None here and Road
// there, which is how ApplyRoads tells a demolition from a build.
Korv::RoadType RoadPreview::PreviewRoadType() const {
    return _previewRoadProperties ? _previewRoadProperties->RoadType() : Korv::RoadType::None;
}

StorageDictionary RoadPreview::Serialize() const {
    throw std::logic_error("A RoadPreview should not be serialized!");
}

void RoadPreview::UpdateRoadPreviewProperties(std::shared_ptr<const Korv::RoadProperties> properties) {
    _previewRoadProperties = std::move(properties);
    // The new properties are in place first, so the neighbours and then the listeners work with
    // the new kind.
    UpdateWithNeighbours();
    RoadTypeChanged.Fire();
}

}  // namespace Korv
