#include "island/BuildingUnderlay.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace Korv {

namespace {
// One cell's diamond in the island's local units (see IsometricGridView).
constexpr float CellWidth = 100.0f, CellHeight = 50.0f;
}  // namespace

BuildingUnderlay* BuildingUnderlay::Create(GameObject* parent, const std::string& name,
                                           const std::string& sortingLayer) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(false);
    object->AddComponent<MeshRenderer>()->SetSortingLayerName(sortingLayer);
    return object->AddComponent<BuildingUnderlay>();
}

void BuildingUnderlay::Awake() {
    _renderer = GetGameObject()->GetComponent<MeshRenderer>();
    if (_renderer == nullptr) _renderer = GetGameObject()->AddComponent<MeshRenderer>();
    Rebuild();
}

void BuildingUnderlay::SetColor(const Color& color) {
    _color = color;
    Rebuild();
}

void BuildingUnderlay::SetSize(int widthInTiles, int buildingHeightInTiles, Vector3 scaleOffset) {
    _width = widthInTiles;
    _height = buildingHeightInTiles;
    _scaleOffset = scaleOffset;
    Rebuild();
}

void BuildingUnderlay::Rebuild() {
    if (_renderer == nullptr) return;
    // The view's origin is the bottom corner of the footprint's nearest cell;
    // the footprint runs from there toward smaller u (up left) and v (up
    // right). The plate is a square of _width cells a side centred over the
    // middle of a _height x _height footprint: the footprint itself when the
    // two are equal, a landmark's reach (its footprint grown by the reach on
    // every side) when the width is the larger.
    const float side = static_cast<float>(_width) * (1.0f + _scaleOffset.x);
    const float centre = static_cast<float>(_height) * 0.5f;
    const float lo = centre - side * 0.5f, hi = centre + side * 0.5f;
    auto at = [](float du, float dv) {
        return Vector3{CellWidth * 0.5f * (dv - du), CellHeight * 0.5f * (du + dv), 0};
    };
    // Written in place: the colour and the size are set one after the other,
    // and the four lists keep their storage between rebuilds.
    Mesh& mesh = _renderer->EditMesh();
    mesh.vertices.assign({at(lo, lo), at(hi, lo), at(hi, hi), at(lo, hi)});
    mesh.uv.assign({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh.colors.assign(4, _color);
    mesh.triangles.assign({0, 1, 2, 0, 2, 3});
}

}  // namespace Korv
