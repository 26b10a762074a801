/*
 * Keeps a UI element's mesh, material and tint up to date and lets effects alter the mesh. The
 * colour and material setters raise dirty flags and register the graphic; the work waits for
 * Rebuild at the PreRender stage, or for UpdateGeometryNow when the mesh is needed earlier.
 * UpdateGeometry fills the mesh and passes it through the active effects in component order, so an
 * effect works on what the earlier ones left. The tint is kept apart from the vertex colour, so a
 * fade changes it without a mesh rebuild.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/Layout.h"

namespace Korv::UI {

Graphic::Graphic() = default;

// The registry was given a raw pointer, which must not outlive the graphic.
Graphic::~Graphic() { CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

void Graphic::SetColor(const Color& color) {
    if (color_ == color) return;
    color_ = color;
    SetVerticesDirty();
}

const MaterialPtr& Graphic::GetMaterial() const { return material_ ? material_ : Material::Default(); }

void Graphic::SetMaterial(MaterialPtr material) {
    if (material_ == material) return;
    material_ = std::move(material);
    SetMaterialDirty();
}

const Texture* Graphic::MainTexture() const { return Texture::White().get(); }

bool Graphic::Raycast(Vector2) const { return true; }

Canvas* Graphic::GetCanvas() const {
    GameObject* go = GetGameObject();
    if (!go) return nullptr;
    // Cached while it is still above this graphic (moves through
    // RectTransform::SetParent drop the cache).
    if (Canvas* c = canvas_.Get()) {
        GameObject* cgo = c->GetGameObject();
        if (cgo == go || go->IsChildOf(cgo)) return c;
    }
    Canvas* c = go->GetComponentInParent<Canvas>();
    canvas_ = c;
    return c;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    // No flag is kept here, unlike for vertices and material; OnEnable marks the layout again.
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
    DirtyLayoutCallback.Fire();
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    if (!IsActive()) return;
    CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(this);
    DirtyVerticesCallback.Fire();
}

void Graphic::SetMaterialDirty() {
    materialDirty_ = true;
    if (!IsActive()) return;
    CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(this);
    DirtyMaterialCallback.Fire();
}

void Graphic::Rebuild(CanvasUpdate stage) {
    if (stage != CanvasUpdate::PreRender) return;
    if (verticesDirty_) UpdateGeometry();
    if (materialDirty_) {
        UpdateMaterial();
        materialDirty_ = false;
    }
}

void Graphic::UpdateGeometryNow() {
    // The registration stays in place; a later Rebuild finds the flag clear and skips the mesh.
    if (verticesDirty_) UpdateGeometry();
}

void Graphic::UpdateGeometry() {
    // Cleared first, so a SetVerticesDirty raised while the mesh is being built is not lost.
    verticesDirty_ = false;
    mesh_.Clear();
    RectTransform* rt = GetRectTransform();
    // A negative size leaves the mesh empty, though the effects below still run.
    if (rt && rt->Width() >= 0 && rt->Height() >= 0) OnPopulateMesh(mesh_);
    if (!rt) return;
    // Effects in component order; copied out, as an effect may add
    // components. A graphic has a few at most: they are copied to the stack.
    constexpr std::size_t Inline = 8;
    BaseMeshEffect* inlineEffects[Inline];
    std::vector<BaseMeshEffect*> moreEffects;
    std::size_t count = 0;
    for (const ComponentEntry& e : rt->Components()) {
        if (!e.effect) continue;
        if (count < Inline) {
            inlineEffects[count] = e.effect;
        } else {
            // The ninth effect moves the first eight into the vector, so that one array holds them
            // all in order.
            if (moreEffects.empty()) moreEffects.assign(inlineEffects, inlineEffects + Inline);
            moreEffects.push_back(e.effect);
        }
        ++count;
    }
    BaseMeshEffect* const* effects = count <= Inline ? inlineEffects : moreEffects.data();
    for (std::size_t i = 0; i < count; ++i)
        if (effects[i]->IsActive()) effects[i]->ModifyMesh(mesh_);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    RectF r = rt->Rect();
    Color32 c = color_.ToColor32();
    // The corners go round from the minimum corner, with v running from 1 at the lowest y to 0 at
    // YMax. The fixed indices below rely on the empty mesh that UpdateGeometry passes.
    vh.AddVert({r.x, r.y, 0}, c, {0, 1});
    vh.AddVert({r.x, r.YMax(), 0}, c, {0, 0});
    vh.AddVert({r.XMax(), r.YMax(), 0}, c, {1, 0});
    vh.AddVert({r.XMax(), r.y, 0}, c, {1, 1});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::OnEnable() {
    RectTransform::Of(GetGameObject());
    // The object may have moved under another canvas while it was disabled.
    canvas_.Reset();
    CanvasUpdateRegistry::EnsureFrameHook();
    SetAllDirty();
}

void Graphic::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    // Leaving the layout changes the parent's layout; the mesh stays for a
    // quick return.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
    depth_ = -1;
}

void Graphic::OnDestroy() { CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

void Graphic::OnRectTransformDimensionsChange() {
    if (!IsActive()) return;
    SetVerticesDirty();
    // During a layout rebuild the new size is a result of that rebuild; marking the layout again
    // would ask for another one.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::SetTintColor(const Color& tint) {
    // A running fade would overwrite the new tint at the next Update.
    fade_.running = false;
    tint_ = tint;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    // Channels that are not selected keep their current tint as the target.
    Color to = tint_;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) to.a = target.a;
    // Update divides by the duration, so zero must be dealt with here; the target then applies at
    // once.
    if (duration <= 0 || !IsActive()) {
        SetTintColor(to);
        return;
    }
    // Starts from the tint of this moment, so a fade that replaces a running one does not jump.
    fade_ = {true, tint_, to, duration, 0, ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color{0, 0, 0, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::Update() {
    if (!fade_.running) return;
    fade_.elapsed += fade_.ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // After 0.2 of a 0.5 second fade this is 0.4; the cap keeps a long frame from overshooting.
    float t = std::min(1.0f, fade_.elapsed / fade_.duration);
    tint_ = Color::Lerp(fade_.from, fade_.to, t);
    if (t >= 1) fade_.running = false;
}

// ---------------------------------------------------------------- RectMask2D

RectF RectMask2D::ClipRect() const {
    RectTransform* rt = GetRectTransform();
    return rt ? rt->WorldRect() : RectF{};
}

// ---------------------------------------------------------------- effects

Graphic* BaseMeshEffect::GetGraphic() const {
    GameObject* go = GetGameObject();
    return go ? go->GetComponent<Graphic>() : nullptr;
}

void BaseMeshEffect::Dirty() const {
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

void Shadow::SetEffectColor(const Color& color) {
    if (effectColor_ == color) return;
    effectColor_ = color;
    Dirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    // As large as anyone sensibly wants; keeps a typo from throwing glyphs off screen.
    distance.x = std::clamp(distance.x, -600.0f, 600.0f);
    distance.y = std::clamp(distance.y, -600.0f, 600.0f);
    // Compared after clamping, so 700 following 900 is no change: both are held as 600.
    if (effectDistance_ == distance) return;
    effectDistance_ = distance;
    Dirty();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    if (useGraphicAlpha_ == value) return;
    useGraphicAlpha_ = value;
    Dirty();
}

// For a quad of 4 vertices and 6 indices, four copies give 20 and 30: the copies fill vertices 0
// to 15 and the original moves to 16 to 19. The offsets array must hold one entry per copy.
void Shadow::AddCopies(VertexHelper& vh, const Vector2* offsets, int copies) const {
    std::vector<UIVertex>& verts = vh.Vertices();
    std::vector<int>& indices = vh.Indices();
    const std::size_t n = verts.size();
    const std::size_t m = indices.size();
    if (n == 0 || copies <= 0) return;
    const std::size_t last = static_cast<std::size_t>(copies);
    Color32 ec = effectColor_.ToColor32();
    // In place, so a mesh rebuilt every frame reuses its room: the original
    // moves behind the copies (drawn last, on top), then each copy is made
    // from it.
    verts.resize(n * (last + 1));
    indices.resize(m * (last + 1));
    // The two ranges cannot overlap: with at least one copy the target starts at n or later.
    std::copy(verts.begin(), verts.begin() + static_cast<std::ptrdiff_t>(n),
              verts.begin() + static_cast<std::ptrdiff_t>(last * n));
    for (std::size_t j = 0; j < m; ++j) indices[last * m + j] = indices[j] + static_cast<int>(last * n);
    // Taken after the resizes, which may move the storage.
    const UIVertex* original = verts.data() + last * n;
    const int* originalIndices = indices.data() + last * m;
    for (std::size_t k = 0; k < last; ++k) {
        for (std::size_t i = 0; i < n; ++i) {
            const UIVertex& v = original[i];
            UIVertex& s = verts[k * n + i];
            s = v;
            s.position.x += offsets[k].x;
            s.position.y += offsets[k].y;
            Color32 c = ec;
            // Both alphas run up to 255, so 128 and 128 give 64.
            if (useGraphicAlpha_) c.a = static_cast<std::uint8_t>((ec.a * v.color.a) / 255);
            s.color = c;
        }
        // For copy 1 of 4 of a quad the shift is 12, so index 16 becomes 4.
        const int shift = static_cast<int>((last - k) * n);
        for (std::size_t j = 0; j < m; ++j) indices[k * m + j] = originalIndices[j] - shift;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    Vector2 offset = effectDistance_;
    AddCopies(vh, &offset, 1);
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    Vector2 d = EffectDistance();
    // Mirrored on both axes, so a distance of (1, -1) reaches the same four corners as (1, 1).
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    AddCopies(vh, offsets, 4);
}

}  // namespace Korv::UI
