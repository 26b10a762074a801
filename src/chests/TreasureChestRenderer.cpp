/*
 * Stages one chest at a time in front of its own camera and publishes the texture it is drawn
 * into. Awake builds the camera, its tweener and the templates; Show then creates the chest and
 * its target, and Remove takes both away again. For VIP rewards Show first lets the celebration
 * draw the chest's layer and turns its own camera on when that ends. Update replaces the target
 * when the screen size changes. The camera and the chest are held weakly, so they are looked up
 * again before each use.
 */
#include "chests/TreasureChestRenderer.h"

#include "chests/TreasureChestView.h"
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Mathf.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "shop/VIPSequenceManager.h"

namespace Korv {

// Only remembers the size that each zoom step is calculated from; the camera itself is not changed
// here.
void TreasureChestCameraTweener::SetCamera(Camera* camera, float orthographicSize) {
    _camera = camera;
    _size = orthographicSize;
}

// Restores the full size but leaves the clock alone. A tween that is still playing overwrites the
// size on its next Update, so call Stop as well to keep it.
void TreasureChestCameraTweener::ResetToBeginning() {
    if (Camera* camera = _camera.Get()) camera->SetOrthographicSize(_size);
}

void TreasureChestCameraTweener::Update() {
    // A negative time means the tween is not playing.
    if (_time < 0) return;
    // Unscaled time keeps the move at its real length when game time is slowed or paused.
    _time += Time::UnscaledDeltaTime();
    const float t = std::min(1.0f, _time / Seconds);
    // Eases in towards the landmark and stays there.
    const float eased = 1 - (1 - t) * (1 - t);
    // With size 3.6 and Zoom 0.8, t = 0.5 gives eased 0.75 and a size of 3.6 * (1 - 0.2 * 0.75) =
    // 3.06. At t = 1 it ends on 2.88.
    if (Camera* camera = _camera.Get()) camera->SetOrthographicSize(_size * (1 - (1 - Zoom) * eased));
    // The clock stops only after the size for t = 1 has been set, so the camera rests exactly on
    // its end value.
    if (t >= 1) _time = -1;
}

// Defines the name on the default layer the first time it is found missing, so the camera's mask
// and the name refer to the same layer.
int TreasureChestRenderer::TreasureChestLayer() {
    int layer = Layers::NameToLayer(TreasureChestLayerName);
    if (layer < 0) {
        Layers::Define(DefaultTreasureChestLayer, TreasureChestLayerName);
        layer = DefaultTreasureChestLayer;
    }
    return layer;
}

TreasureChestRenderer* TreasureChestRenderer::AttachTo(VIPSequenceManager& manager) {
    GameObject* root = GameObject::Create("TreasureChestRenderer", manager.GetGameObject());
    auto* renderer = root->AddComponent<TreasureChestRenderer>();
    manager.SetTreasureChestRenderer(renderer);
    renderer->Initialize(&manager);
    return renderer;
}

void TreasureChestRenderer::Awake() {
    GameObject* root = GetGameObject();
    root->SetLocalPosition({StageX, StageY, 0});
    GameObject* cameraObject = GameObject::Create("ChestCamera", root);
    cameraObject->SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(OrthographicSize);
    // The mask has one bit per layer: layer 29 gives 1 << 29, so nothing on other layers is drawn.
    camera->SetCullingMask(1u << TreasureChestLayer());
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    // Alpha 0 leaves the target transparent wherever the chest does not cover it.
    camera->SetBackgroundColor(Color(0, 0, 0, 0));
    _camera = camera;
    auto* tweener = cameraObject->AddComponent<TreasureChestCameraTweener>();
    tweener->SetCamera(camera, OrthographicSize);
    _cameraTweener = tweener;
    _chestParent = GameObject::Create("Chests", root);
    // The lambda captures the kind by value because it runs later, in Show, when the loop variable
    // is gone.
    for (TreasureChestType type : {TreasureChestType::Wooden, TreasureChestType::Silver, TreasureChestType::Gold,
                                   TreasureChestType::Platinum})
        _templates.push_back({type, [type](GameObject* parent) { return TreasureChestView::Create(parent, type); }});
}

void TreasureChestRenderer::Initialize(VIPSequenceManager* vipSequenceManager) {
    _vipSequenceManager = vipSequenceManager;
    // Recording the current size now keeps the first Update from taking it for a change.
    _resolutionX = static_cast<float>(Screen::Width());
    _resolutionY = static_cast<float>(Screen::Height());
    SetActive(false);
}

TreasureChestView* TreasureChestRenderer::Show(const TreasureChestRewardsPtr& rewards,
                                               const BuildingsManager* buildingsManager,
                                               const PresentsEventManager* presentsEventManager) {
    // A chest already on stage is returned as it is, whatever rewards are passed. Call Remove
    // first to show different ones.
    if (TreasureChestView* chest = _chest.Get()) return chest;
    if (!rewards) return nullptr;
    const ChestTemplate* entry = nullptr;
    for (const ChestTemplate& t : _templates)
        if (t.type == rewards->TreasureChestType()) {
            entry = &t;
            break;
        }
    if (!entry) return nullptr;
    TreasureChestView* chest = entry->create(_chestParent.Get());
    // Must be set before UpdateTexture, which does nothing without a chest.
    _chest = chest;
    chest->Initialize(rewards, buildingsManager, presentsEventManager, _cameraTweener.Get());
    UpdateTexture();
    if (rewards->IsVIP() && _vipSequenceManager && !_vipSequenceManager->HasPlayedAnimation()) {
        // The chest is drawn into the celebration until it ends.
        if (Camera* camera = _camera.Get()) camera->SetEnabled(false);
        // Subscribed before the animation starts, so that its end cannot be missed.
        _vipSequenceFinished = _vipSequenceManager->VIPSequenceFinishedEvent.Subscribe([this] { OnVIPSequenceFinished(); });
        _vipSequenceManager->AddLayerToCullingMask(TreasureChestLayerName);
        _vipSequenceManager->PlayAnimation();
    } else {
        // Without a celebration the same method brings the stage to its normal state: layer out of
        // the sequence's mask, own camera on.
        OnVIPSequenceFinished();
    }
    SetActive(true);
    return chest;
}

void TreasureChestRenderer::OnVIPSequenceFinished() {
    _vipSequenceFinished.Reset();
    if (_vipSequenceManager) _vipSequenceManager->RemoveLayerFromCullingMask(TreasureChestLayerName);
    if (Camera* camera = _camera.Get()) camera->SetEnabled(true);
}

void TreasureChestRenderer::UpdateTexture() {
    if (!_chest.Get()) return;
    // The minimum of 1 keeps the target's size valid when the screen reports 0, as a minimised
    // window may.
    _texture = Texture::CreateRenderTarget(std::max(1, Screen::Width()), std::max(1, Screen::Height()), "TreasureChest");
    if (Camera* camera = _camera.Get()) camera->SetTargetTexture(_texture);
    // Fired after the camera has the new target, so listeners can swap to it at once.
    RenderTextureChangedEvent.Fire(_texture);
}

// Two comparisons a frame; the target is made again only for a new screen size.
void TreasureChestRenderer::Update() {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (Mathf::Approximately(width, _resolutionX) && Mathf::Approximately(height, _resolutionY)) return;
    // Without a chest this does nothing, yet the new size is still recorded below. That loses
    // nothing, because Show makes its own target at the current size.
    UpdateTexture();
    _resolutionX = width;
    _resolutionY = height;
}

void TreasureChestRenderer::Remove() {
    SetActive(false);
    if (TreasureChestView* chest = _chest.Get()) GameObject::Destroy(chest->GetGameObject());
    // Cleared right away so that the next Show creates a new chest.
    _chest = {};
    if (Camera* camera = _camera.Get()) camera->SetTargetTexture(nullptr);
    _texture = nullptr;
    // Closed while the celebration played: the chest leaves its layers.
    if (_vipSequenceFinished.Active() && _vipSequenceManager)
        _vipSequenceManager->RemoveLayerFromCullingMask(TreasureChestLayerName);
    _vipSequenceFinished.Reset();
}

void TreasureChestRenderer::OnDestroy() {
    Remove();
    // The pointer is cleared only if it still names this renderer; another one may have been set
    // in the meantime.
    if (_vipSequenceManager && _vipSequenceManager->GetTreasureChestRenderer() == this)
        _vipSequenceManager->SetTreasureChestRenderer(nullptr);
}

void TreasureChestRenderer::SetActive(bool active) { GetGameObject()->SetActive(active); }

bool TreasureChestRenderer::HitChest(Vector2 targetPoint, Vector3& hit) const {
    Camera* camera = _camera.Get();
    TreasureChestView* chest = _chest.Get();
    if (!camera || !chest || !_texture) return false;
    // The depth of 10 is the distance from the camera, at z -10, to the plane the chest stands on.
    Vector3 world = camera->ScreenToWorldPoint({targetPoint.x, targetPoint.y, 10});
    world.z = 0;
    auto* collider = chest->GetGameObject()->GetComponent<Collider2D>();
    if (!collider || !collider->IsActiveAndEnabled() || !collider->OverlapPoint(world.XY())) return false;
    // Written only on a hit; on a miss the caller's value is untouched.
    hit = world;
    return true;
}

Vector2 TreasureChestRenderer::ChestTargetPoint() const {
    Camera* camera = _camera.Get();
    TreasureChestView* chest = _chest.Get();
    if (!camera || !chest) return {};
    return camera->WorldToScreenPoint(chest->GetGameObject()->WorldPosition()).XY();
}

}  // namespace Korv
