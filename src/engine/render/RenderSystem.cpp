/*
 * Draws cameras one at a time: Render binds the camera's target, clips to its viewport, culls the
 * registered renderers into a list, orders that list through Sorted and lets the survivors draw.
 * RenderAll and RenderTargets loop over the cameras, then bind the back buffer again. Render and
 * RenderAll leave their counts in lastStats, while the cull list and the sorted orders live in
 * thread-local buffers reused between frames.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Korv {

namespace {

RenderStats lastStats;

struct Visible {
    int layer;
    int order;
    float depth;
    long registration;
    const Renderer* renderer;

    bool operator==(const Visible&) const = default;
};

bool DrawsBefore(const Visible& a, const Visible& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;  // farther first
    // Without this tie-break equal entries could swap places, as std::sort is not stable.
    return a.registration < b.registration;
}

// A camera's last draw order. The order follows from the visible renderers
// and their keys alone (registrations are unique), so while those stay the
// same - nothing moved in depth, nothing appeared or changed order - the
// frame reuses it instead of sorting thousands of sprites again.
struct SortedFrame {
    std::vector<Visible> input;
    std::vector<Visible> sorted;
};

const std::vector<Visible>& Sorted(const Camera& camera, const std::vector<Visible>& visible) {
    static thread_local std::unordered_map<const Camera*, SortedFrame> frames;
    // With 17 cameras stored, an unknown 18th empties the cache; the others then sort once more.
    if (frames.size() > 16 && frames.find(&camera) == frames.end()) frames.clear();  // cameras come and go
    SortedFrame& frame = frames[&camera];
    // The stored lists may point to renderers destroyed since. They are used only when equal to
    // the current cull list, whose pointers are live.
    if (frame.input != visible) {
        frame.input = visible;
        frame.sorted = visible;
        std::sort(frame.sorted.begin(), frame.sorted.end(), DrawsBefore);
    }
    return frame.sorted;
}

}  // namespace

const RenderStats& RenderSystem::LastStats() { return lastStats; }

RenderStats RenderSystem::RenderAll(GraphicsDevice& device) {
    RenderStats total;
    for (Camera* camera : Camera::AllCameras()) {
        RenderStats s = Render(*camera, device);
        total.cameras += 1;
        total.renderersConsidered += s.renderersConsidered;
        total.renderersDrawn += s.renderersDrawn;
        total.drawCalls += s.drawCalls;
    }
    device.SetRenderTarget(nullptr);
    // Render may have overwritten lastStats with one camera's counts, so the total goes in after
    // the loop.
    lastStats = total;
    return total;
}

void RenderSystem::RenderTargets(GraphicsDevice& device) {
    for (Camera* camera : Camera::AllCameras())
        if (camera->TargetTexture()) Render(*camera, device);
    device.SetRenderTarget(nullptr);
}

RenderStats RenderSystem::Render(const Camera& camera, GraphicsDevice& device) {
    RenderStats stats;
    stats.cameras = 1;
    // A target that cannot be bound yields one camera and zero counts, and leaves lastStats as it
    // was.
    if (!device.SetRenderTarget(camera.TargetTexture())) return stats;
    int drawCallsBefore = device.Stats().drawCalls;

    CameraProjection projection = camera.Projection();
    const RectF& r = projection.pixelRect;
    // The viewport's y runs up from the bottom, the clip's down from the top: y 0 and height 360
    // on a 720-high target give a clip top of 360.
    PixelRect clip{static_cast<int>(std::floor(r.x)),
                   static_cast<int>(std::floor(projection.targetHeight - r.y - r.height)),
                   static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
    device.SetClip(&clip);
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) device.FillRect(clip, camera.BackgroundColor());

    // Cull: orthographic cameras see one rectangle; perspective cameras see
    // a rectangle that grows with the distance of each renderer's plane.
    RectF view = projection.VisibleWorldRect();
    static thread_local std::vector<Visible> visible;
    visible.clear();
    std::uint32_t mask = camera.CullingMask();
    Renderer::BeginCameraPass();
    for (const Renderer* renderer : Renderer::Registered()) {
        ++stats.renderersConsidered;
        int layer = renderer->Layer();
        // The range test comes first because shifting by a negative count or by 32 and more is
        // undefined.
        if (layer < 0 || layer > 31 || (mask & (1u << layer)) == 0) continue;
        if (!renderer->IsActiveAndEnabled()) continue;
        RectF bounds;
        float depth = 0;
        if (!renderer->GetCullBounds(bounds, depth)) continue;
        if (!projection.orthographic) {
            // With the camera at z -10 and a near clip of 0.3, a renderer at z -9.8 is 0.2 away
            // and is skipped.
            if (depth - projection.position.z <= projection.nearClip) continue;
            view = projection.VisibleWorldRect(depth);
        }
        if (!view.Overlaps(bounds)) continue;
        visible.push_back({renderer->SortingLayerValue(), renderer->SortingOrder(), depth, renderer->Registration(),
                           renderer});
    }
    {
        // The scope destroys the list before the pass ends, the clip is lifted and the draw calls
        // are counted.
        DrawList list(device, projection);
        for (const Visible& v : Sorted(camera, visible)) v.renderer->Draw(list);
    }
    Renderer::EndCameraPass();
    stats.renderersDrawn = static_cast<int>(visible.size());
    device.SetClip(nullptr);
    stats.drawCalls = device.Stats().drawCalls - drawCallsBefore;
    lastStats = stats;
    return stats;
}

}  // namespace Korv
