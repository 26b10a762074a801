/*
 * Builds the sprites for a cloud grid, scales them every frame and fades out those around a
 * revealed object. WorldMapClouds holds the state, and the sprites here only mirror it. One index
 * runs through the cloud data, _images and _fading, so the three must keep the same size and
 * order. Setup has to come before Initialize, which uses its bounds, sprites and parents; until
 * Initialize has run, updates and fades do nothing.
 */
#include "worldmap/WorldMapCloudController.h"

#include <string>

#include "core/DeltaTimeType.h"
#include "core/services/Timing.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "worldmap/WorldMapCameraControl.h"
#include "worldmap/WorldMapCameraOperatorView.h"
#include "worldmap/WorldMapIslandView.h"
#include "worldmap/WorldMapView.h"

namespace Korv {

void WorldMapCloudController::Setup(MapArea cloudBounds, SpritePtr cloudSprite, SpritePtr shadowSprite,
                                    GameObject* cloudParent, GameObject* cloudShadowParent) {
    _cloudBounds = cloudBounds;
    _cloudSprite = std::move(cloudSprite);
    _shadowSprite = std::move(shadowSprite);
    _cloudParent = cloudParent;
    _cloudShadowParent = cloudShadowParent;
}

void WorldMapCloudController::Initialize(Timing* timing, WorldMapView* worldMapView,
                                         const std::vector<WorldMapObjectView*>& worldMapObjectViews) {
    _timing = timing;
    _worldMapView = worldMapView;
    std::vector<MapArea> visibleAreas;
    // Objects already visible clear their area from the start, without a fade.
    for (WorldMapObjectView* view : worldMapObjectViews)
        if (view && view->IsVisible()) visibleAreas.push_back(view->Collider());
    _clouds = std::make_unique<WorldMapClouds>(_cloudBounds, visibleAreas);
    _images.assign(_clouds->Clouds().size(), {});
    _fading.assign(_images.size(), 0);
    for (std::size_t k = 0; k < _images.size(); ++k) {
        const WorldMapClouds::CloudData& data = _clouds->Clouds()[k];
        const std::string name = "Cloud" + std::to_string(k);
        const Vector3 scale{data.SizeFactor, data.SizeFactor, 1.0f};
        // Either parent may be missing; that layer's pointers then stay null, and each later use
        // checks for it.
        if (_cloudParent) {
            GameObject* cloud = GameObject::Create(name, _cloudParent);
            cloud->SetLocalPosition(data.Position);
            cloud->SetLocalScale(scale);
            _images[k].cloud = cloud->AddComponent<SpriteRenderer>();
            _images[k].cloud->SetSprite(_cloudSprite);
            // Index 0 is the cloud farthest from the camera and is drawn first, at 100; the next
            // gets 101, and so on.
            _images[k].cloud->SetSortingOrder(CloudSortingOrder + data.Index);
        }
        if (_cloudShadowParent) {
            GameObject* shadow = GameObject::Create(name, _cloudShadowParent);
            shadow->SetLocalPosition({data.Position.x, data.Position.y, 0.0f});
            shadow->SetLocalScale(scale);
            _images[k].shadow = shadow->AddComponent<SpriteRenderer>();
            // The shadow picture carries ShadowColor itself; without one the
            // cloud's picture is tinted.
            _images[k].shadow->SetSprite(_shadowSprite ? _shadowSprite : _cloudSprite);
            if (!_shadowSprite) _images[k].shadow->SetColor(ShadowColor);
            _images[k].shadow->SetSortingOrder(ShadowSortingOrder);
        }
        // Hidden clouds get their objects too, only inactive, so that indexes match the grid.
        ApplyVisibility(static_cast<int>(k));
    }
}

int WorldMapCloudController::VisibleCloudCount() const {
    int count = 0;
    if (_clouds)
        for (const auto& cloud : _clouds->Clouds()) count += cloud.IsVisible ? 1 : 0;
    return count;
}

// Copies the data's flag to both sprites and must be called after each change of IsVisible. The
// index is not checked.
void WorldMapCloudController::ApplyVisibility(int index) {
    const bool visible = _clouds->Clouds()[static_cast<std::size_t>(index)].IsVisible;
    const CloudImages& images = _images[static_cast<std::size_t>(index)];
    if (images.cloud) images.cloud->GetGameObject()->SetActive(visible);
    if (images.shadow) images.shadow->GetGameObject()->SetActive(visible);
}

void WorldMapCloudController::ApplyScale(int index, Vector2 scale) {
    const CloudImages& images = _images[static_cast<std::size_t>(index)];
    const float size = _clouds->Clouds()[static_cast<std::size_t>(index)].SizeFactor;
    // The breathing scale is multiplied by the cloud's own size: 1.2 times 0.9 gives 1.08. Callers
    // therefore pass a scale without SizeFactor.
    const Vector3 s{scale.x * size, scale.y * size, 1.0f};
    if (images.cloud) images.cloud->GetGameObject()->SetLocalScale(s);
    if (images.shadow) images.shadow->GetGameObject()->SetLocalScale(s);
}

void WorldMapCloudController::Update() {
    if (!_clouds) return;
    _clouds->Animate(_timing ? _timing->GetDeltaTime(DeltaTimeType::Animation) : Time::DeltaTime());
    const auto& clouds = _clouds->Clouds();
    // A fading cloud is still marked visible, so without the _fading test this would overwrite its
    // swell each frame.
    for (std::size_t k = 0; k < clouds.size(); ++k)
        if (clouds[k].IsVisible && !_fading[k]) ApplyScale(static_cast<int>(k), clouds[k].Scale);
}

std::vector<int> WorldMapCloudController::GetCloudsAround(const WorldMapObjectView& view) const {
    // May include clouds that are already hidden; FadeCloudsAround filters them out.
    return _clouds ? _clouds->GetCloudsAround(view.Collider()) : std::vector<int>{};
}

// Ends at once when no cloud lies around the object, so neither the camera move nor the waits
// happen.
Routine WorldMapCloudController::FadeCloudsAround(WorldMapObjectView* view) {
    if (!view || !_clouds) co_return;
    const std::vector<int> around = GetCloudsAround(*view);
    if (around.empty()) co_return;
    if (_worldMapView && _worldMapView->GetCameraOperatorView())
        _worldMapView->GetCameraOperatorView()->ScrollAndZoom(view->GetGameObject()->LocalPosition().XY(),
                                                              WorldMapCameraControl::SoftCenterZoom, std::nullopt,
                                                              0.6f);
    // The same 0.6 as passed to ScrollAndZoom; change both together. The view is not used after
    // this wait, only the indexes collected before it.
    co_yield WaitForSeconds{0.6};
    for (int index : around)
        if (_clouds->Clouds()[static_cast<std::size_t>(index)].IsVisible && !_fading[static_cast<std::size_t>(index)])
            StartRoutine(FadeCloud(index));
    co_yield WaitForSeconds{2.0};
}

// Swells to four times its size while it fades; then it is gone for good.
Routine WorldMapCloudController::FadeCloud(int index) {
    // Undoes the column-by-column layout: with 5 rows, index 13 is column 2, row 3. The reference
    // is held across frames, so the cloud set must not be replaced during a fade.
    WorldMapClouds::CloudData& data = _clouds->Cloud(index / _clouds->Rows(), index % _clouds->Rows());
    const CloudImages images = _images[static_cast<std::size_t>(index)];
    // A copy, since Animate goes on changing data.Scale while the cloud fades.
    const Vector2 scale = data.Scale;
    const float cloudAlpha = images.cloud ? images.cloud->GetColor().a : 1.0f;
    const float shadowAlpha = images.shadow ? images.shadow->GetColor().a : 1.0f;
    _fading[static_cast<std::size_t>(index)] = 1;
    float t = 0.0f;
    while (t < 1.0f) {
        t += Time::DeltaTime();
        // Capped so that a long frame cannot overshoot. With steps of 0.4 s, k runs 0.4, 0.8, 1,
        // the size factor 2.2, 3.4, 4 and the alpha share 0.6, 0.2, 0.
        const float k = t < 1.0f ? t : 1.0f;
        ApplyScale(index, scale * (3.0f * k + 1.0f));
        if (images.cloud) {
            Color c = images.cloud->GetColor();
            // Computed from the starting alpha, as fading the current one would compound from
            // frame to frame.
            c.a = cloudAlpha * (1.0f - k);
            images.cloud->SetColor(c);
        }
        if (images.shadow) {
            Color c = images.shadow->GetColor();
            c.a = shadowAlpha * (1.0f - k);
            images.shadow->SetColor(c);
        }
        // No wait after the last step, so the cloud is switched off in the same frame in which it
        // reaches zero alpha.
        if (t < 1.0f) co_yield NextFrame{};
    }
    data.IsVisible = false;
    _fading[static_cast<std::size_t>(index)] = 0;
    // Must follow the change of IsVisible, which it reads.
    ApplyVisibility(index);
}

}  // namespace Korv
