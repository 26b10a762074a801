#pragma once
// Draws canvases. Screen-space canvases are drawn over everything the cameras
// drew, back to front by sorting order; world-space canvases draw through a
// renderer of their own, sorted with the world's sprites. Within a canvas
// graphics draw in hierarchy order (later siblings in front), faded by their
// canvas groups and clipped by the rectangle masks above them.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Korv::UI {

// One graphic of a canvas as it is drawn and hit-tested.
struct CanvasItem {
    Graphic* graphic = nullptr;
    Affine2D world;          // the graphic's local-to-world transform
    float alpha = 1;         // canvas groups' combined alpha
    bool blocksRaycasts = true;
    bool clipped = false;    // when true, only `clip` (world box) shows
    RectF clip;
};

class CanvasWalker {
public:
    // The active graphics of a canvas in drawing order (nested canvases that
    // override sorting are left out: they are canvases of their own). Sets
    // each graphic's depth to its position.
    static void Collect(const Canvas& canvas, std::vector<CanvasItem>& out);
};

class UIRenderer {
public:
    // Runs the pending canvas updates and draws every screen-space canvas
    // into the device's current target.
    static void RenderOverlays(GraphicsDevice& device);
    // Draws one canvas's graphics into a draw list.
    static void DrawCanvas(const Canvas& canvas, DrawList& list);
    // Maps world units one-to-one to target pixels (origin bottom-left).
    static CameraProjection OverlayProjection(int width, int height);
};

// Draws a world-space canvas among the world's renderers; added by the
// canvas itself when it is switched to world space.
class CanvasWorldRenderer final : public Renderer {
public:
    bool GetWorldBounds(RectF& bounds) const override;
    void Draw(DrawList& list) const override;
};

}  // namespace Korv::UI
