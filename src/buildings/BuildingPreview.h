#pragma once
// The ghost of the building being placed or moved: a grid object the
// player drags and flips, never stored and never on the grid itself.
#include <memory>
#include <string>

#include "buildings/types/BuildingSource.h"
#include "economy/money/Currency.h"
#include "island/IGridObject.h"

namespace Korv {

class Building;
class BuildingProperties;
class Island;

class BuildingPreview : public IGridObject {
public:
    // Why a preview may not stand where it is, for the player; the first
    // that holds, in this order.
    enum class Problem { None, OutOfBounds, LockedLand, Blocked, WrongGround };

    BuildingPreview(std::shared_ptr<const Korv::BuildingProperties> buildingProperties, GridArea area, bool isFlipped,
                    Island& island, Korv::BuildingSource buildingSource, Currency cost, bool buildInstant,
                    bool isNewBuilding, bool isCashBuilding, std::shared_ptr<Building> originalBuilding);

    const GridArea& Area() const override { return _area; }
    bool IsFlipped() const override { return _isFlipped; }
    void SetIsFlipped(bool flipped);
    Korv::SurfaceType SurfaceType() const override;
    const std::string& UniqueIdentifier() const override;
    const std::string& BaseKey() const override;
    MovedEventHandler& MovedEvent() override { return _movedEvent; }
    FlippedEventHandler& FlippedEvent() override { return _flippedEvent; }
    std::string ToString() const override;
    // A preview is never saved: throws std::logic_error.
    StorageDictionary Serialize() const override;

    // Nothing happens when index is where the preview already stands.
    void MoveTo(GridIndex index);
    void Flip() { SetIsFlipped(!_isFlipped); }
    // The island's open-area rule, the moved building itself not in the way.
    bool CanPlace() const;
    // None exactly when CanPlace holds.
    Problem PlacementProblem() const;
    // The reach a landmark would boost from here: a moved landmark's current
    // reach, a new landmark's first-level reach; 0 for other kinds.
    int BoostTiles() const;

    const std::shared_ptr<const Korv::BuildingProperties>& BuildingProperties() const { return _buildingProperties; }
    const std::shared_ptr<Building>& OriginalBuilding() const { return _originalBuilding; }
    Korv::BuildingSource BuildingSource() const { return _buildingSource; }
    const Currency& Cost() const { return _cost; }
    bool BuildInstant() const { return _buildInstant; }
    bool IsNewBuilding() const { return _isNewBuilding; }
    bool IsCashBuilding() const { return _isCashBuilding; }

private:
    Island& _island;
    bool _isFlipped;
    std::shared_ptr<const Korv::BuildingProperties> _buildingProperties;
    std::shared_ptr<Building> _originalBuilding;
    GridArea _area;
    Korv::BuildingSource _buildingSource;
    Currency _cost;
    bool _buildInstant;
    bool _isNewBuilding;
    bool _isCashBuilding;
    MovedEventHandler _movedEvent;
    FlippedEventHandler _flippedEvent;
};

using BuildingPreviewPtr = std::shared_ptr<BuildingPreview>;

}  // namespace Korv
