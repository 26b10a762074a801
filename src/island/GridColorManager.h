#pragma once
// Decides the colour of every cell of the own island's grid overlay and
// repaints the cells that can have changed: buyable blocks show their
// surface in a checkerboard of blocks, free owned land a faint white
// checkerboard, and while a building is being placed every owned cell that
// suits it lights up in a bright surface colour.
#include <array>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "island/GridArea.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class BuildingPlacement;
class ExpansionBlock;
class ExpansionManager;
class GridOverlay;
class IGridObject;
class IsometricGrid;
class IsometricGridView;

class GridColorManager : public Component {
public:
    static constexpr Color DefaultTypeColor{1, 1, 1, 1};
    static constexpr Color BuildableTileColor{1, 1, 1, 0.4f};
    static constexpr Color AvailableTileOddColor{1, 1, 1, 0.15f};
    static constexpr Color AvailableTileEvenColor{1, 1, 1, 0.2f};
    static constexpr Color AvailableExpansionEvenColor{1, 1, 1, 0.25f};
    static constexpr Color AvailableExpansionOddColor{1, 1, 1, 0.4f};

    // By SurfaceType None ... Snow; a type beyond the table takes DefaultTypeColor.
    static constexpr std::array<Color, 8> ElementTypeColors = {{
        {1, 1, 1, 0},
        {0.53f, 0.54f, 0.12f, 1},
        {0.69f, 0.57f, 0.32f, 1},
        {0, 0.28f, 0.34f, 1},
        {0.71f, 0.59f, 0.24f, 1},
        {0.31f, 0.41f, 0.49f, 1},
        {0.36f, 0.23f, 0.13f, 1},
        {0.42f, 0.64f, 0.79f, 1},
    }};
    static constexpr std::array<Color, 8> BuildableElementTypeColors = {{
        {1, 1, 1, 0},
        {0.94f, 0.95f, 0.42f, 1},
        {1, 0.94f, 0.84f, 1},
        {0.21f, 0.8f, 0.99f, 1},
        {1, 0.89f, 0.53f, 1},
        {0.67f, 0.75f, 0.84f, 1},
        {0.57f, 0.33f, 0.17f, 1},
        {0.88f, 0.95f, 1, 1},
    }};
    static Color ElementTypeColor(SurfaceType surfaceType);
    static Color BuildableElementTypeColor(SurfaceType surfaceType);

    // Once, by the own island's view; paints the whole grid.
    void Initialize(IsometricGridView* isometricGridView, BuildingPlacement* placement, ExpansionManager* expansions,
                    GridOverlay* gridOverlay);

    // The colour cell (u, v) should have now.
    Color GetCellColor(int u, int v) const;
    SurfaceType BuildableTileType() const { return _buildableTileType; }

    void RepaintAll();
    void RepaintBlock(const ExpansionBlock& block);
    void RepaintArea(const GridArea& area);

protected:
    void OnDestroy() override;

private:
    Color GetBuildableColor(int u, int v, const ExpansionBlock& block) const;
    Color GetOwnedLandColor(int u, int v) const;
    Color GetExpansionColor(int u, int v, const ExpansionBlock& block) const;
    void Paint(int u, int v);
    void Unsubscribe();

    GridOverlay* _gridOverlay = nullptr;
    WeakRef<IsometricGridView> _isometricGridView;
    IsometricGrid* _isometricGrid = nullptr;
    BuildingPlacement* _placement = nullptr;
    ExpansionManager* _expansions = nullptr;
    SurfaceType _buildableTileType = SurfaceType::None;

    Subscription _tilesHiddenSubscription;
    Subscription _gridObjectAddedSubscription;
    Subscription _gridObjectRemovedSubscription;
    Subscription _placementSubscription;
    Subscription _expansionUnlockedSubscription;
    Subscription _canUnlockChangedSubscription;
};

// Component-wise product: a white colour keeps the other and sets its alpha.
constexpr Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace Korv
