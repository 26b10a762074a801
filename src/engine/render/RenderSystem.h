#pragma once
// Draws the scene: every enabled camera, render targets first, then by depth;
// each culls the registered renderers to its view and culling mask, sorts
// them and draws them through a DrawList.
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"

namespace Korv {

struct RenderStats {
    int cameras = 0;
    int renderersConsidered = 0;
    int renderersDrawn = 0;
    int drawCalls = 0;
};

class RenderSystem {
public:
    // Renders all cameras into the device (without presenting).
    static RenderStats RenderAll(GraphicsDevice& device);
    // Renders only the cameras that draw into a texture: what a later frame
    // may show of them stays current when the back buffer is not drawn.
    static void RenderTargets(GraphicsDevice& device);
    // Renders one camera into its target (or the device's back buffer).
    static RenderStats Render(const Camera& camera, GraphicsDevice& device);
    static const RenderStats& LastStats();
};

}  // namespace Korv
