#pragma once
// Renderers are the components that put pixels on screen: sprites, meshes
// and particle systems. They draw by sorting layer, then by sorting order
// within it (higher in front), then farther z first, then in the order they
// were enabled. A renderer is drawn while it is enabled and its object is
// active; cameras skip renderers outside their view or culling mask.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Affine.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Korv {

class DrawList;

// Object layers (0..31) by name, for camera culling masks and raycasts.
class Layers {
public:
    static constexpr int Default = 0;
    // -1 for a name that is not defined.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static void Define(int layer, const std::string& name);
    // A mask with the bits of the named layers.
    static std::uint32_t GetMask(const std::vector<std::string>& names);
};

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(const std::string& name);
    // Position of the layer in the draw order (looked up again after the
    // layers are redefined).
    int SortingLayerValue() const;
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The object layer the camera culling mask tests.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // The material shared with other renderers (the default sprite material
    // when none is set).
    const MaterialPtr& SharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own copy, made on first use, for per-renderer colours
    // and texture offsets.
    const MaterialPtr& MaterialInstance();

    // World-space box of what the renderer draws; false when it draws nothing.
    virtual bool GetWorldBounds(RectF& bounds) const = 0;
    // The box and SortingDepth together, as a camera's cull asks for them
    // (sprites work both out from one look at their transform).
    virtual bool GetCullBounds(RectF& bounds, float& depth) const;
    virtual void Draw(DrawList& list) const = 0;

    // World z used to order renderers of equal layer and order.
    float SortingDepth() const;
    long Registration() const { return registration_; }

    // Enabled renderers of active objects, in enable order.
    static const std::vector<Renderer*>& Registered();

    // A camera's cull and draw: between the two calls nothing moves, so what
    // a renderer worked out for the cull may serve its draw.
    static void BeginCameraPass();
    static void EndCameraPass();

protected:
    // Nonzero only between BeginCameraPass and EndCameraPass.
    static std::uint64_t CameraPass();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unregister();

    std::string sortingLayerName_ = "Default";
    mutable int sortingLayerValue_ = 0;
    mutable unsigned sortingLayerGeneration_ = 0;
    int sortingOrder_ = 0;
    int layer_ = Layers::Default;
    MaterialPtr material_;
    bool ownMaterial_ = false;
    long registration_ = -1;
    int registryIndex_ = -1;
};

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // Sliced draws the sprite's nine-slice borders at their size and
    // stretches the middle to fill Size (world units).
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    Vector2 Size() const;
    void SetSize(Vector2 size) { size_ = size; }

    // Local rectangle around the pivot (before the object's transform).
    RectF LocalBounds() const;
    bool GetWorldBounds(RectF& bounds) const override;
    bool GetCullBounds(RectF& bounds, float& depth) const override;
    void Draw(DrawList& list) const override;

private:
    SpritePtr sprite_;
    // The world transform the cull read, for the draw of the same pass.
    mutable Affine2D culledTransform_;
    mutable std::uint64_t culledPass_ = 0;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{0, 0};
};

// A triangle mesh in the object's local space.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;      // texture points, (0, 0) top-left
    std::vector<Color> colors;    // optional: white when empty
    std::vector<int> triangles;   // three indices per triangle
};

// Draws a mesh with its material's texture (white when the material has none).
class MeshRenderer : public Renderer {
public:
    const Mesh& GetMesh() const { return mesh_; }
    Mesh& EditMesh() { boundsDirty_ = true; return mesh_; }
    void SetMesh(Mesh mesh) { mesh_ = std::move(mesh); boundsDirty_ = true; }
    bool GetWorldBounds(RectF& bounds) const override;
    void Draw(DrawList& list) const override;

private:
    Mesh mesh_;
    mutable bool boundsDirty_ = true;
    mutable RectF localBounds_;
};

}  // namespace Korv
