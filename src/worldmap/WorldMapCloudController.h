#pragma once
// The cloud layer's pictures: one cloud and one shadow per grid point of
// WorldMapClouds, breathing every frame, and the clearing around a revealed
// island (the camera flies there, then its clouds swell and fade).
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "worldmap/WorldMapClouds.h"

namespace Korv {

class GameObject;
class Sprite;
class SpriteRenderer;
class Timing;
class WorldMapObjectView;
class WorldMapView;

class WorldMapCloudController : public Component {
public:
    static constexpr Color ShadowColor{0.0f, 0.0f, 0.0f, 0.15f};
    // Sorting orders: shadows over the islands, clouds over them (and under
    // the airship).
    static constexpr int ShadowSortingOrder = 30;
    static constexpr int CloudSortingOrder = 100;

    void Setup(MapArea cloudBounds, SpritePtr cloudSprite, SpritePtr shadowSprite, GameObject* cloudParent,
               GameObject* cloudShadowParent);
    void Initialize(Timing* timing, WorldMapView* worldMapView,
                    const std::vector<WorldMapObjectView*>& worldMapObjectViews);

    // Runs to its end for each revealed object.
    Routine FadeCloudsAround(WorldMapObjectView* worldMapObjectView);
    std::vector<int> GetCloudsAround(const WorldMapObjectView& worldMapObjectView) const;
    const WorldMapClouds* Clouds() const { return _clouds.get(); }
    int VisibleCloudCount() const;

protected:
    void Update() override;

private:
    struct CloudImages {
        SpriteRenderer* cloud = nullptr;
        SpriteRenderer* shadow = nullptr;
    };
    void ApplyVisibility(int index);
    void ApplyScale(int index, Vector2 scale);
    Routine FadeCloud(int index);

    MapArea _cloudBounds;
    SpritePtr _cloudSprite;
    SpritePtr _shadowSprite;
    GameObject* _cloudParent = nullptr;
    GameObject* _cloudShadowParent = nullptr;
    Timing* _timing = nullptr;
    WorldMapView* _worldMapView = nullptr;
    std::unique_ptr<WorldMapClouds> _clouds;
    std::vector<CloudImages> _images;
    // The clouds fading now: their swell replaces the breathing.
    std::vector<char> _fading;
};

}  // namespace Korv
