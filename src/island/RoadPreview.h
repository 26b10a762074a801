#pragma once
// A pending change of one cell in road-building mode: a new road, a changed
// crossing or the demolition of a placed road. It stands in the builder's
// map only, never on the grid and never in the save; the roads around it
// connect to it as to the road it shows.
#include <memory>

#include "core/Event.h"
#include "island/Road.h"

namespace Korv {

class RoadPreview : public Road {
public:
    // roadProperties: the road part's kind (the new kind, or for a
    // demolition the placed road's); previewRoadProperties: the kind the
    // cell will get, null for a demolition.
    RoadPreview(std::shared_ptr<const Korv::RoadProperties> roadProperties,
                std::shared_ptr<const Korv::RoadProperties> previewRoadProperties, Road* existingRoad, GridIndex index,
                IsometricGrid& isometricGrid, BaseIsland& island);

    // A demolition still counts as the road it would remove.
    Korv::RoadType RoadType() const override;
    Korv::RoadType InteractionMask() const override;
    // Previews carry no agent paths.
    void UpdateRoadAgentPaths() override {}
    // Throws: a preview belongs to no save.
    StorageDictionary Serialize() const override;

    const std::shared_ptr<const Korv::RoadProperties>& PreviewRoadProperties() const { return _previewRoadProperties; }
    Road* ExistingRoad() const { return _existingRoad; }
    Korv::RoadType PreviewRoadType() const;
    bool IsDestroyPreview() const { return PreviewRoadType() == Korv::RoadType::None; }

    // Sets the new kind, recomputes its own tile, then raises RoadTypeChanged.
    void UpdateRoadPreviewProperties(std::shared_ptr<const Korv::RoadProperties> properties);
    Event<> RoadTypeChanged;

private:
    std::shared_ptr<const Korv::RoadProperties> _previewRoadProperties;
    Road* _existingRoad;
};

using RoadPreviewPtr = std::shared_ptr<RoadPreview>;

}  // namespace Korv
