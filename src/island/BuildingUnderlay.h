#pragma once
// The footprint drawn under a tile view: a flat diamond covering the tile's
// cells, shown in the magnifying-glass mode in place of the building.
#include <string>

#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace Korv {

class MeshRenderer;

class BuildingUnderlay : public Component {
public:
    // A footprint on a new child of parent, drawn on sortingLayer. The child
    // starts inactive: footprints show only when asked (the magnifying glass,
    // a landmark's reach), and an island makes thousands of them, so the
    // mesh is built when it first shows, from the colour and size set by then.
    static BuildingUnderlay* Create(GameObject* parent, const std::string& name, const std::string& sortingLayer);

    void SetColor(const Color& color);
    // A square plate widthInTiles cells a side, centred over the middle of
    // a footprint buildingHeightInTiles cells a side; scaleOffset enlarges it
    // a little beyond the cells.
    void SetSize(int widthInTiles, int buildingHeightInTiles, Vector3 scaleOffset);
    const Color& GetColor() const { return _color; }
    int WidthInTiles() const { return _width; }
    int HeightInTiles() const { return _height; }

protected:
    void Awake() override;

private:
    void Rebuild();

    MeshRenderer* _renderer = nullptr;
    Color _color = Color::White();
    int _width = 1, _height = 1;
    Vector3 _scaleOffset{0, 0, 0};
};

}  // namespace Korv
