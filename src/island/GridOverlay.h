#pragma once
// The coloured grid under the island's buildings: one flat diamond quad over
// the whole cell grid, textured with one texel per cell (point sampled), so
// that any cell can take its own colour. Colour changes are collected and
// uploaded once, late in the frame.
#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Korv {

class GridOverlay : public Component {
public:
    static constexpr Color TransparentColor{0, 0, 0, 0};
    static constexpr const char* ColorsTex = "_ColorsTex";
    static constexpr const char* GridU = "_GridU";
    static constexpr const char* GridV = "_GridV";
    static constexpr const char* SortingLayer = "Background";

    // Design data: the renderer that draws the quad (its material comes from the scene).
    void SetMeshRenderer(MeshRenderer* renderer) { _meshRenderer = renderer; }
    MeshRenderer* GetMeshRenderer() const { return _meshRenderer.Get(); }

    // Once, by the island view: grid size in cells, the grid's offset and the
    // world size of one cell's bounding box.
    void Initialize(Vector2Int size, Vector2 offset, Vector2 elementSize, bool readOnly);

    void SetColor(int u, int v, const Color& color);
    Color GetColor(int u, int v) const;

    bool IsInitialized() const { return static_cast<bool>(_overlayColorsTexture); }
    const TexturePtr& ColorsTexture() const { return _overlayColorsTexture; }
    // The quad of a grid of size x size.y cells.
    static Mesh CreateMesh(Vector2Int size, Vector2 elementSize);

    // A grid overlay with its own mesh renderer on a new child of parent.
    static GridOverlay* Create(GameObject* parent);

protected:
    void LateUpdate() override;

private:
    WeakRef<MeshRenderer> _meshRenderer;
    bool _readOnly = false;
    Vector2 _elementSize{100, 50};
    TexturePtr _overlayColorsTexture;
    bool _overlayColorsChanged = false;
};

}  // namespace Korv
