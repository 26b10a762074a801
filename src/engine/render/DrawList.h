#pragma once
// Collects the triangles of one camera's frame, projects them to target
// pixels and hands them to the device in as few draw calls as possible:
// consecutive geometry with the same texture and blend mode shares one call.
#include <SDL.h>

#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Affine.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"

namespace Korv {

// Geometry in world space that a renderer hands to the draw list.
struct WorldGeometry {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> indices;

    void Clear() { positions.clear(); uvs.clear(); colors.clear(); indices.clear(); }
    // Corners bottom-left, bottom-right, top-right, top-left; one colour.
    void AddQuad(const Vector3 corners[4], const Vector2 uv[4], const Color& color);
    void AddQuad(const Vector3 corners[4], const Vector2 uv[4], const Color colors[4]);
};

class DrawList {
public:
    DrawList(GraphicsDevice& device, const CameraProjection& camera);
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Draws geometry shaded by a material: picks the texture variant and the
    // blend mode of its shading, applies its colour and texture offset, and
    // for add-colour draws the colour as a second, additive pass.
    void Submit(const Material& material, const Texture* texture, const WorldGeometry& geometry);
    // Submit for one quad (corners bottom-left, bottom-right, top-right,
    // top-left; one colour): a plain sprite goes straight into the batch.
    void SubmitQuad(const Material& material, const Texture* texture, const Vector3 corners[4], const Vector2 uv[4],
                    const Color& color);
    // Raw draw, no material.
    void Draw(const Texture* texture, BlendMode blend, const WorldGeometry& geometry);
    void Flush();

    // A scratch buffer renderers may fill and submit (saves allocations).
    WorldGeometry& Scratch() { scratch_.Clear(); return scratch_; }
    const CameraProjection& Camera() const { return camera_; }
    int SubmittedCount() const { return submitted_; }

private:
    void Begin(const Texture* texture, BlendMode blend);
    SDL_Vertex Project(const Vector3& world, Vector2 uv, const Color& color) const;
    SDL_Vertex Project(const Vector3& world, Vector2 uv, SDL_Color color) const;
    void EmitWrapped(const Texture* texture, BlendMode blend, const WorldGeometry& g, Vector2 offset, Vector2 scale,
                     const Color& tint);

    GraphicsDevice& device_;
    CameraProjection camera_;
    // Orthographic cameras map world to pixels with one affine map.
    float m00_ = 0, m01_ = 0, m02_ = 0, m10_ = 0, m11_ = 0, m12_ = 0;
    const Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
    bool open_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    WorldGeometry scratch_;
    WorldGeometry split_;
    int submitted_ = 0;
};

}  // namespace Korv
