/*
 * Keeps the object layer names and the registry of enabled renderers, and turns sprites and meshes
 * into world-space geometry. Enabling a renderer adds it to the registry that cameras walk;
 * disabling or destroying it takes it out. During a camera pass the cull asks for bounds and depth
 * first and Draw follows, so a sprite can reuse the transform read by the cull. The pass number
 * shared by all renderers tells whether that transform is still current.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/GameObject.h"
#include "engine/render/Affine.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"

namespace Korv {

// ---- layers -----------------------------------------------------------------

namespace {

// Built on first use, so other static initialisers can call it. Slots without a name hold an empty
// string.
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[2] = "Ignore Raycast";
        n[5] = "UI";
        return n;
    }();
    return names;
}

// cameraPass is 0 outside a pass. lastCameraPass only counts up, so a number saved in an earlier
// pass does not match a later one.
std::uint64_t cameraPass = 0, lastCameraPass = 0;

std::vector<Renderer*>& RendererRegistry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
// Never handed out twice: a renderer that is disabled and enabled again gets a higher number and
// draws after its equals.
long nextRendererRegistration = 0;

// All four corners are transformed because rotation can make any of them the extreme one: a unit
// square turned 45 degrees needs a box about 1.41 wide.
RectF BoundsOf(const Affine2D& m, const RectF& local) {
    Vector2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.XMax(), local.y}),
                          m.Apply({local.XMax(), local.YMax()}), m.Apply({local.x, local.YMax()})};
    return RectF::Enclosing(corners, 4);
}

}  // namespace

// An empty name must be refused, or it would match the first unnamed slot. If two slots share a
// name, the lower one wins.
int Layers::NameToLayer(const std::string& name) {
    const auto& names = LayerNames();
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return LayerNames()[static_cast<std::size_t>(layer)];
}

void Layers::Define(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) return;
    LayerNames()[static_cast<std::size_t>(layer)] = name;
}

// Unknown names add nothing. With the initial names, "Default" and "UI" give 1 | 32 = 33.
std::uint32_t Layers::GetMask(const std::vector<std::string>& names) {
    std::uint32_t mask = 0;
    for (const auto& name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

// ---- renderer base ----------------------------------------------------------

Renderer::Renderer() = default;

// Covers a renderer destroyed while still enabled, which would otherwise leave a dangling pointer
// in the registry.
Renderer::~Renderer() { Unregister(); }

void Renderer::SetSortingLayerName(const std::string& name) {
    // Views are made by the thousand, many naming the layer they are on; its
    // value is looked up when first asked for (a known name was checked when
    // it was set, and "Default" always exists).
    if (name == sortingLayerName_) return;
    sortingLayerName_ = name;
    sortingLayerValue_ = SortingLayers::ValueOf(sortingLayerName_, sortingLayerGeneration_);
}

// The name is looked up again only when the generation stored with the value differs from the
// current one.
int Renderer::SortingLayerValue() const {
    if (sortingLayerGeneration_ != SortingLayers::Generation())
        sortingLayerValue_ = SortingLayers::ValueOf(sortingLayerName_, sortingLayerGeneration_);
    return sortingLayerValue_;
}

const MaterialPtr& Renderer::SharedMaterial() const { return material_ ? material_ : Material::Default(); }

// Clearing ownMaterial_ makes the next MaterialInstance clone the new material. A null pointer
// brings back the default.
void Renderer::SetSharedMaterial(MaterialPtr material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

// Cloning keeps per-renderer edits off the shared material. From then on SharedMaterial returns
// the clone too, so Draw uses it.
const MaterialPtr& Renderer::MaterialInstance() {
    if (!ownMaterial_) {
        material_ = SharedMaterial()->Clone();
        ownMaterial_ = true;
    }
    return material_;
}

float Renderer::SortingDepth() const {
    const GameObject* object = GetGameObject();
    return object ? object->WorldPosition().z : 0.0f;
}

// This is the live registry, not a copy: enabling or disabling a renderer while looping over it
// changes the vector underfoot.
const std::vector<Renderer*>& Renderer::Registered() { return RendererRegistry(); }

bool Renderer::GetCullBounds(RectF& bounds, float& depth) const {
    if (!GetWorldBounds(bounds)) return false;
    depth = SortingDepth();
    return true;
}

// Counting up before the assignment makes the first pass 1, as 0 stands for no pass.
void Renderer::BeginCameraPass() { cameraPass = ++lastCameraPass; }
void Renderer::EndCameraPass() { cameraPass = 0; }
std::uint64_t Renderer::CameraPass() { return cameraPass; }

void Renderer::OnEnable() {
    // An index of -1 means not registered, so a second enable neither adds a duplicate nor changes
    // the draw order.
    if (registryIndex_ >= 0) return;
    auto& registry = RendererRegistry();
    registration_ = nextRendererRegistration++;
    registryIndex_ = static_cast<int>(registry.size());
    registry.push_back(this);
}

void Renderer::OnDisable() { Unregister(); }

void Renderer::Unregister() {
    // Lets the destructor run after OnDisable without removing anything twice.
    if (registryIndex_ < 0) return;
    auto& registry = RendererRegistry();
    // Swap-remove keeps this O(1); drawing order never depends on the
    // registry's order (it sorts by registration number).
    auto index = static_cast<std::size_t>(registryIndex_);
    // Removing A from [A, B, C] moves C into slot 0 and sets its index to 0. When this renderer is
    // itself the last entry, the index written here is its own, so the reset to -1 has to come
    // afterwards.
    registry[index] = registry.back();
    registry[index]->registryIndex_ = registryIndex_;
    registry.pop_back();
    registryIndex_ = -1;
}

// ---- sprite renderer --------------------------------------------------------

Vector2 SpriteRenderer::Size() const {
    // One nonzero axis is enough for the set size to count; only (0, 0) falls back to the sprite's
    // own size.
    if (drawMode_ == SpriteDrawMode::Sliced && (size_.x != 0 || size_.y != 0)) return size_;
    return sprite_ ? sprite_->Size() : Vector2{0, 0};
}

RectF SpriteRenderer::LocalBounds() const {
    if (!sprite_) return {};
    Vector2 size = Size();
    Vector2 pivot = sprite_->Pivot();
    // The pivot is a fraction of the size: pivot (0.5, 0.5) and size (2, 1) give a rectangle from
    // (-1, -0.5) to (1, 0.5).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

bool SpriteRenderer::GetWorldBounds(RectF& bounds) const {
    if (!sprite_) return false;
    bounds = BoundsOf(Affine2D::Of(GetGameObject()), LocalBounds());
    return true;
}

bool SpriteRenderer::GetCullBounds(RectF& bounds, float& depth) const {
    if (!sprite_) return false;
    culledTransform_ = Affine2D::Of(GetGameObject());
    // Stamps the transform with the pass, so that Draw can tell it from one left by another
    // camera.
    culledPass_ = CameraPass();
    bounds = BoundsOf(culledTransform_, LocalBounds());
    // The transform's z is the object's world z, which SortingDepth gives.
    depth = culledTransform_.z;
    return true;
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite_) return;
    // The test against 0 matters outside a pass: CameraPass() is 0 there and so is culledPass_ on
    // a sprite never culled, and the two would match on an unset transform.
    const Affine2D m = culledPass_ != 0 && culledPass_ == CameraPass() ? culledTransform_ : Affine2D::Of(GetGameObject());
    RectF local = LocalBounds();
    float u0, v0, u1, v1;
    sprite_->TextureCoords(u0, v0, u1, v1);
    // Flips mirror the picture inside its rectangle, around the centre.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    auto corner = [&](float x, float y) {
        Vector2 p = m.Apply({x, y});
        return Vector3{p.x, p.y, m.z};
    };
    const SpriteBorder& border = sprite_->Border();
    if (drawMode_ != SpriteDrawMode::Sliced || border.IsZero()) {
        Vector3 corners[4] = {corner(local.x, local.y), corner(local.XMax(), local.y),
                              corner(local.XMax(), local.YMax()), corner(local.x, local.YMax())};
        // Same order as the corners, from bottom-left round to top-left; the bottom ones take v1.
        Vector2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        list.SubmitQuad(*SharedMaterial(), sprite_->GetTexture().get(), corners, uv, color_);
        return;
    }
    WorldGeometry& g = list.Scratch();
    {
        // Borders are in texels: divided by pixels per unit they give lengths in local units,
        // divided by the texture size they give steps in u and v.
        float ppu = sprite_->PixelsPerUnit();
        float tw = static_cast<float>(sprite_->GetTexture()->Width());
        float th = static_cast<float>(sprite_->GetTexture()->Height());
        float left = border.left / ppu, right = border.right / ppu;
        float bottom = border.bottom / ppu, top = border.top / ppu;
        // Borders wider than the panel shrink together so the corners meet.
        if (left + right > local.width && left + right > 0) {
            // Borders of 2 and 2 on a panel 2 wide give k = 0.5, so each becomes 1 and the middle
            // column vanishes. The texture steps below keep the full border, so the corners are
            // squeezed, not cropped.
            float k = local.width / (left + right);
            left *= k;
            right *= k;
        }
        if (bottom + top > local.height && bottom + top > 0) {
            float k = local.height / (bottom + top);
            bottom *= k;
            top *= k;
        }
        // After a flip u0 is the larger coordinate, so steps inward are negative: from u0 = 1, a
        // left border of 16 on a 64-wide texture reaches 0.75.
        float uSign = flipX_ ? -1.0f : 1.0f, vSign = flipY_ ? -1.0f : 1.0f;
        float xs[4] = {local.x, local.x + left, local.XMax() - right, local.XMax()};
        float us[4] = {u0, u0 + uSign * border.left / tw, u1 - uSign * border.right / tw, u1};
        float ys[4] = {local.y, local.y + bottom, local.YMax() - top, local.YMax()};
        // v grows downwards in the texture: the bottom row sits at v1.
        float vs[4] = {v1, v1 - vSign * border.bottom / th, v0 + vSign * border.top / th, v0};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Leaves out cells without area, from a border of 0 or a middle squeezed away.
                if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
                Vector3 corners[4] = {corner(xs[col], ys[row]), corner(xs[col + 1], ys[row]),
                                      corner(xs[col + 1], ys[row + 1]), corner(xs[col], ys[row + 1])};
                Vector2 uv[4] = {{us[col], vs[row]}, {us[col + 1], vs[row]}, {us[col + 1], vs[row + 1]},
                                 {us[col], vs[row + 1]}};
                g.AddQuad(corners, uv, color_);
            }
        }
    }
    list.Submit(*SharedMaterial(), sprite_->GetTexture().get(), g);
}

// ---- mesh renderer ----------------------------------------------------------

bool MeshRenderer::GetWorldBounds(RectF& bounds) const {
    if (mesh_.vertices.empty() || mesh_.triangles.empty()) return false;
    // The flag is set when EditMesh is called, not when the mesh changes. Edits made through a
    // kept reference after the bounds were computed need another EditMesh call.
    if (boundsDirty_) {
        float minX = std::numeric_limits<float>::max(), minY = minX;
        // lowest() is the most negative float; min() would be the smallest positive one and fail
        // for meshes wholly below zero.
        float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
        for (const auto& v : mesh_.vertices) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
        localBounds_ = {minX, minY, maxX - minX, maxY - minY};
        boundsDirty_ = false;
    }
    // Only the local box is cached; the transform is read on every call because the object may
    // have moved.
    bounds = BoundsOf(Affine2D::Of(GetGameObject()), localBounds_);
    return true;
}

void MeshRenderer::Draw(DrawList& list) const {
    if (mesh_.vertices.empty() || mesh_.triangles.empty()) return;
    Affine2D m = Affine2D::Of(GetGameObject());
    WorldGeometry& g = list.Scratch();
    // Colours count only when there is one per vertex: 3 colours for 4 vertices leave all of them
    // white. Texture points fall back singly, so only the fourth vertex would get (0, 0).
    bool haveColors = mesh_.colors.size() == mesh_.vertices.size();
    for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
        Vector2 p = m.Apply(mesh_.vertices[i].XY());
        // The vertex's z is added to the object's as it is; only x and y go through the transform.
        g.positions.push_back({p.x, p.y, m.z + mesh_.vertices[i].z});
        g.uvs.push_back(i < mesh_.uv.size() ? mesh_.uv[i] : Vector2{0, 0});
        g.colors.push_back(haveColors ? mesh_.colors[i] : Color::White());
    }
    for (int index : mesh_.triangles)
        if (index >= 0 && static_cast<std::size_t>(index) < mesh_.vertices.size()) g.indices.push_back(index);
    // Integer division drops an incomplete last triangle: 7 indices become 6.
    g.indices.resize(g.indices.size() / 3 * 3);
    const Material& material = *SharedMaterial();
    TexturePtr texture = material.MainTexture();
    list.Submit(material, texture ? texture.get() : Texture::White().get(), g);
}

}  // namespace Korv
