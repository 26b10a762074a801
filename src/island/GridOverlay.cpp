/*
 * Builds the quad and the colour texture for the cell grid and keeps the texture up to date.
 * Initialize must run before colours are set or read. SetColor then writes single texels and marks
 * the texture as changed, and LateUpdate uploads it if anything was marked.
 */
#include "island/GridOverlay.h"

#include "core/Log.h"
#include "engine/GameObject.h"

namespace Korv {

Mesh GridOverlay::CreateMesh(Vector2Int size, Vector2 elementSize) {
    const float x = static_cast<float>(size.x), y = static_cast<float>(size.y);
    const float hx = elementSize.x / 2.0f, hy = elementSize.y / 2.0f;
    Mesh mesh;
    // The corners run from cell (0, 0) along u to the lower right and along v to the lower left. A
    // 2 x 1 grid of 100 x 50 cells gives (0, 0), (100, -50), (50, -75) and (-50, -25).
    mesh.vertices = {{0, 0, 0}, {hx * x, -hy * x, 0}, {hx * (x - y), -hy * (x + y), 0}, {-hx * y, -hy * y, 0}};
    mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.triangles = {0, 1, 2, 2, 3, 0};
    return mesh;
}

void GridOverlay::Initialize(Vector2Int size, Vector2 offset, Vector2 elementSize, bool readOnly) {
    _readOnly = readOnly;
    _elementSize = elementSize;
    _overlayColorsTexture = Texture::Create(size.x, size.y, TransparentColor, "GridOverlayColors");
    _overlayColorsTexture->SetFilter(FilterMode::Point);
    // Clamping keeps the colours of one edge from showing up at the opposite edge.
    _overlayColorsTexture->SetWrap(WrapMode::Clamp);
    _overlayColorsTexture->Apply();
    _overlayColorsChanged = false;
    if (MeshRenderer* renderer = _meshRenderer.Get()) {
        renderer->SetMesh(CreateMesh(size, elementSize));
        const MaterialPtr& material = renderer->MaterialInstance();
        material->SetTexture(ColorsTex, _overlayColorsTexture);
        material->SetSampledTexture(ColorsTex);
        material->SetFloat(GridU, static_cast<float>(size.x));
        material->SetFloat(GridV, static_cast<float>(size.y));
        renderer->SetSortingLayerName(SortingLayer);
    } else {
        Log::Error("GridOverlay on '" + GetGameObject()->Name() + "' has no mesh renderer.");
    }
    GetGameObject()->SetLocalPosition({offset.x, offset.y, -1.0f});
}

void GridOverlay::SetColor(int u, int v, const Color& color) {
    // Tested before the texture, so a read-only overlay ignores colours silently even before it is
    // initialized.
    if (_readOnly) return;
    if (!_overlayColorsTexture) {
        Log::Error("Trying to set the color of the overlay texture before it is initialized.");
        return;
    }
    _overlayColorsTexture->SetPixel(u, v, color);
    _overlayColorsChanged = true;
}

Color GridOverlay::GetColor(int u, int v) const {
    if (!_overlayColorsTexture) {
        Log::Error("Trying to get the color of the overlay texture before it is initialized.");
        return TransparentColor;
    }
    return Color::FromColor32(_overlayColorsTexture->GetPixel(u, v));
}

void GridOverlay::LateUpdate() {
    // However many cells changed in a frame, they cost one upload, and an unchanged grid costs
    // none.
    if (!_overlayColorsChanged || !_overlayColorsTexture) return;
    _overlayColorsTexture->Apply();
    _overlayColorsChanged = false;
}

GridOverlay* GridOverlay::Create(GameObject* parent) {
    GameObject* object = GameObject::Create("GridOverlay", parent);
    auto* renderer = object->AddComponent<MeshRenderer>();
    auto* overlay = object->AddComponent<GridOverlay>();
    // The overlay still has no texture here; the caller has to initialize it before painting.
    overlay->SetMeshRenderer(renderer);
    return overlay;
}

}  // namespace Korv
