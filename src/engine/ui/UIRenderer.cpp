/*
 * Drawing happens in two stages. CanvasWalker::Collect flattens a canvas's object tree into items
 * that carry their world transform, group alpha and clip box; DrawItem then turns each item into
 * world-space geometry, tinted and clipped, and submits it to the draw list. Overlay canvases come
 * in through RenderOverlays and world-space ones through CanvasWorldRenderer::Draw, and both run
 * the pending canvas updates before they collect, because collecting and drawing read the graphics
 * as they stand.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>

namespace Korv::UI {

namespace {

// Walk takes this by value, so what an object's groups and masks change reaches its descendants
// but not its siblings. The clip box means something only while clipped is true.
struct WalkState {
    Affine2D parent;
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    RectF clip;
};

// Boxes that do not meet give a size of zero, not a negative one: x ranges 0 to 10 and 20 to 30
// give x0 = 20, x1 = 10 and width 0. DrawItem drops items with such a clip.
RectF Intersect(const RectF& a, const RectF& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Goes depth first and adds an object's own graphics before its children's, which puts children in
// front. An inactive object ends its whole branch; one without a RectTransform draws nothing
// itself but still passes its transform on.
void Walk(GameObject* go, const Canvas& canvas, WalkState state, bool isRoot, std::vector<CanvasItem>& out) {
    if (!go->ActiveInHierarchy()) return;
    auto* rt = go->GetComponent<RectTransform>();
    Affine2D world = state.parent.Then(Affine2D::TRS(go->LocalPosition(), go->LocalEulerAngles(), go->LocalScale()));
    if (rt) {
        const std::vector<ComponentEntry>& entries = rt->Components();
        // The starting object is exempt: a nested canvas that overrides sorting would otherwise
        // return here in its own walk and never draw.
        if (!isRoot) {
            for (const ComponentEntry& e : entries)
                if (e.canvas && e.canvas->IsActive() && e.canvas->OverrideSorting()) return;  // drawn on its own
        }
        // Groups and masks get a pass of their own before the graphics, so they also apply to
        // graphics on the same object, whatever the component order. With an inherited alpha of
        // 0.5, a group at 0.5 gives 0.25, or 0.5 if it ignores its parents. Ignoring parents
        // resets alpha and raycast blocking, but not the clip.
        for (const ComponentEntry& e : entries) {
            if (CanvasGroup* group = e.canvasGroup; group && group->IsActive()) {
                if (group->IgnoreParentGroups()) {
                    state.alpha = group->Alpha();
                    state.blocks = group->BlocksRaycasts();
                } else {
                    state.alpha *= group->Alpha();
                    state.blocks = state.blocks && group->BlocksRaycasts();
                }
            }
            if (RectMask2D* mask = e.mask; mask && mask->IsActive()) {
                RectF r = mask->ClipRect();
                state.clip = state.clipped ? Intersect(state.clip, r) : r;
                state.clipped = true;
            }
        }
        for (const ComponentEntry& e : entries) {
            Graphic* g = e.graphic;
            if (!g || !g->IsActive()) continue;
            CanvasItem item;
            item.graphic = g;
            item.world = world;
            item.alpha = state.alpha;
            item.blocksRaycasts = state.blocks;
            // Only a MaskableGraphic can opt out of clipping; a graphic of another kind is clipped
            // whenever a mask applies.
            auto* maskable = dynamic_cast<MaskableGraphic*>(g);
            item.clipped = state.clipped && (!maskable || maskable->Maskable());
            item.clip = state.clip;
            // The size before the push is the item's own index, so depths start at 0 for each
            // collected canvas.
            g->SetDepth(static_cast<int>(out.size()));
            out.push_back(item);
        }
    }
    state.parent = world;
    for (std::size_t i = 0; i < go->ChildCount(); ++i) Walk(go->Child(i), canvas, state, false, out);
}

struct Vtx {
    Vector3 p;
    Vector2 uv;
    Color c;
};

Vtx LerpVtx(const Vtx& a, const Vtx& b, float t) {
    return {Vector3::Lerp(a.p, b.p, t), Vector2::Lerp(a.uv, b.uv, t), Color::LerpUnclamped(a.c, b.c, t)};
}

// Clips a convex polygon to one side of an axis-aligned line.
template <typename Inside, typename Cross>
void ClipEdge(std::vector<Vtx>& poly, std::vector<Vtx>& scratch, Inside inside, Cross cross) {
    // Walks the edges of the closed polygon, keeping inside points and adding a new point where an
    // edge crosses the line. Swapping the two buffers at the end lets the next edge reuse both.
    scratch.clear();
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vtx& a = poly[i];
        const Vtx& b = poly[(i + 1) % poly.size()];
        bool ia = inside(a), ib = inside(b);
        if (ia) scratch.push_back(a);
        // cross runs only when a and b lie on opposite sides, so their coordinates differ and its
        // division never has a zero divisor.
        if (ia != ib) scratch.push_back(LerpVtx(a, b, cross(a, b)));
    }
    poly.swap(scratch);
}

// Cuts a triangle by the four sides of the box in turn and appends what remains. For the left side
// x0 = 0 and the points (-1, 0), (1, 0), (1, 1), both crossings have t = 0.5, which leaves (0, 0),
// (1, 0), (1, 1), (0, 0.5): four points, so two triangles.
void EmitClipped(const Vtx tri[3], const RectF& clip, WorldGeometry& g) {
    static thread_local std::vector<Vtx> poly, scratch;
    poly.assign(tri, tri + 3);
    float x0 = clip.x, x1 = clip.XMax(), y0 = clip.y, y1 = clip.YMax();
    ClipEdge(poly, scratch, [&](const Vtx& v) { return v.p.x >= x0; },
             [&](const Vtx& a, const Vtx& b) { return (x0 - a.p.x) / (b.p.x - a.p.x); });
    if (poly.size() >= 3)
        ClipEdge(poly, scratch, [&](const Vtx& v) { return v.p.x <= x1; },
                 [&](const Vtx& a, const Vtx& b) { return (x1 - a.p.x) / (b.p.x - a.p.x); });
    if (poly.size() >= 3)
        ClipEdge(poly, scratch, [&](const Vtx& v) { return v.p.y >= y0; },
                 [&](const Vtx& a, const Vtx& b) { return (y0 - a.p.y) / (b.p.y - a.p.y); });
    if (poly.size() >= 3)
        ClipEdge(poly, scratch, [&](const Vtx& v) { return v.p.y <= y1; },
                 [&](const Vtx& a, const Vtx& b) { return (y1 - a.p.y) / (b.p.y - a.p.y); });
    if (poly.size() < 3) return;
    int base = static_cast<int>(g.positions.size());
    for (const Vtx& v : poly) {
        g.positions.push_back(v.p);
        g.uvs.push_back(v.uv);
        g.colors.push_back(v.c);
    }
    // A fan from the first point covers the polygon because clipping a triangle to a box keeps it
    // convex; five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
        g.indices.push_back(base);
        g.indices.push_back(base + static_cast<int>(i));
        g.indices.push_back(base + static_cast<int>(i) + 1);
    }
}

void DrawItem(const CanvasItem& item, DrawList& list) {
    Graphic* graphic = item.graphic;
    const VertexHelper& mesh = graphic->Mesh();
    if (mesh.CurrentIndexCount() == 0 || item.alpha <= 0) return;
    Color tint = graphic->TintColor();
    tint.a *= item.alpha;
    if (tint.a <= 0) return;
    if (item.clipped && (item.clip.width <= 0 || item.clip.height <= 0)) return;

    // The vertices are appended here while the mesh's indices are used unshifted, so this geometry
    // has to start empty.
    WorldGeometry& g = list.Scratch();
    const auto& verts = mesh.Vertices();
    const auto& indices = mesh.Indices();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    g.positions.reserve(verts.size());
    g.uvs.reserve(verts.size());
    g.colors.reserve(verts.size());
    for (const UIVertex& v : verts) {
        Vector2 p = item.world.Apply(v.position.XY());
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        g.positions.push_back({p.x, p.y, item.world.z + v.position.z});
        g.uvs.push_back(v.uv0);
        g.colors.push_back(Color::FromColor32(v.color) * tint);
    }
    // The mesh's bounding box decides the route: wholly inside the clip the mesh goes out as it
    // is, wholly outside it is dropped, and only the rest pays for clipping triangle by triangle.
    bool inside = !item.clipped || (minX >= item.clip.x && maxX <= item.clip.XMax() && minY >= item.clip.y &&
                                    maxY <= item.clip.YMax());
    if (inside) {
        g.indices.assign(indices.begin(), indices.end());
    } else {
        if (maxX <= item.clip.x || minX >= item.clip.XMax() || maxY <= item.clip.y || minY >= item.clip.YMax())
            return;
        // Clipping needs a second buffer, since g is still being read as the source of the
        // triangles.
        static thread_local WorldGeometry clipped;
        clipped.Clear();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vtx tri[3];
            for (int k = 0; k < 3; ++k) {
                int idx = indices[i + k];
                tri[k] = {g.positions[idx], g.uvs[idx], g.colors[idx]};
            }
            EmitClipped(tri, item.clip, clipped);
        }
        if (clipped.indices.empty()) return;
        list.Submit(*graphic->GetMaterial(), graphic->MainTexture(), clipped);
        return;
    }
    list.Submit(*graphic->GetMaterial(), graphic->MainTexture(), g);
}

}  // namespace

// Starts the walk with what the canvas inherits from above. Everything is gathered from the parent
// upwards, because Walk applies the canvas object's own transform, groups and masks; starting at
// the object itself would count them twice, turning an alpha of 0.5 into 0.25.
void CanvasWalker::Collect(const Canvas& canvas, std::vector<CanvasItem>& out) {
    out.clear();
    GameObject* go = canvas.GetGameObject();
    if (!go) return;
    WalkState state;
    if (GameObject* parent = go->Parent()) {
        state.parent = Affine2D::Of(parent);
        // Groups above a nested canvas still fade and block it.
        state.alpha = CanvasGroup::CombinedAlpha(parent);
        state.blocks = CanvasGroup::AllowsRaycasts(parent);
        for (GameObject* p = parent; p; p = p->Parent()) {
            for (auto* mask : p->GetComponents<RectMask2D>()) {
                if (!mask->IsActive()) continue;
                RectF r = mask->ClipRect();
                state.clip = state.clipped ? Intersect(state.clip, r) : r;
                state.clipped = true;
            }
        }
    }
    Walk(go, canvas, state, true, out);
}

// The orthographic size is half the visible height, so a 1920 x 1080 target gets size 540 centred
// on (960, 540), and y runs from 0 to 1080.
CameraProjection UIRenderer::OverlayProjection(int width, int height) {
    CameraProjection p;
    p.orthographic = true;
    p.orthographicSize = static_cast<float>(height) * 0.5f;
    p.position = {static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, -100};
    p.rotation = 0;
    p.pixelRect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    p.targetHeight = static_cast<float>(height);
    return p;
}

void UIRenderer::DrawCanvas(const Canvas& canvas, DrawList& list) {
    static thread_local std::vector<CanvasItem> items;
    CanvasWalker::Collect(canvas, items);
    for (const CanvasItem& item : items) DrawItem(item, list);
}

void UIRenderer::RenderOverlays(GraphicsDevice& device) {
    CanvasUpdateRegistry::PerformUpdate();
    DrawList list(device, OverlayProjection(device.TargetWidth(), device.TargetHeight()));
    static thread_local std::vector<Canvas*> order;
    Canvas::DrawingOrder(order);
    for (Canvas* canvas : order) {
        // A nested canvas goes by its root's mode, so those under a world-space root are left to
        // CanvasWorldRenderer::Draw.
        if (canvas->RootCanvas()->GetRenderMode() != RenderMode::ScreenSpaceOverlay) continue;
        DrawCanvas(*canvas, list);
    }
    list.Flush();
}

bool CanvasWorldRenderer::GetWorldBounds(RectF& bounds) const {
    GameObject* go = GetGameObject();
    auto* canvas = go ? go->GetComponent<Canvas>() : nullptr;
    if (!canvas || !canvas->IsActive() || canvas->GetRenderMode() != RenderMode::WorldSpace || !canvas->IsRootCanvas())
        return false;
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) return false;
    bounds = rt->WorldRect();
    // Content may hang outside the canvas rectangle; never cull it for that.
    bounds.x -= bounds.width;
    bounds.y -= bounds.height;
    // The origin has to move by the original size before the size is tripled. A rectangle from 0
    // to 10 becomes -10 to 20, one canvas size of margin on each side.
    bounds.width *= 3;
    bounds.height *= 3;
    return true;
}

void CanvasWorldRenderer::Draw(DrawList& list) const {
    GameObject* go = GetGameObject();
    auto* canvas = go ? go->GetComponent<Canvas>() : nullptr;
    if (!canvas) return;
    CanvasUpdateRegistry::PerformUpdate();
    UIRenderer::DrawCanvas(*canvas, list);
    // Nested canvases that sort themselves draw right after, by their order.
    std::vector<Canvas*> nested;
    // The canvas itself is left out because it was drawn just above; DrawingOrder's sequence is
    // kept for the others.
    for (Canvas* c : Canvas::DrawingOrder())
        if (c != canvas && c->RootCanvas() == canvas) nested.push_back(c);
    for (Canvas* c : nested) UIRenderer::DrawCanvas(*c, list);
}

}  // namespace Korv::UI
