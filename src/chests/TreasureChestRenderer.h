#pragma once
// The off-screen stage the chest is tapped open on: a camera that draws only
// the "TreasureChest" layer into a screen-sized render target, the parent of
// the one chest shown and a chest template per kind. The chest popup shows
// the target full-screen. The renderer belongs to the VIP sequence manager:
// for VIP rewards the chest is drawn into the VIP sequence.
#include <functional>
#include <vector>

#include "chests/TreasureChestRewards.h"
#include "chests/types/TreasureChestType.h"
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace Korv {

class BuildingsManager;
class Camera;
class GameObject;
class PresentsEventManager;
class TreasureChestView;
class VIPSequenceManager;

// The camera's move towards a landmark bursting out of the chest.
class TreasureChestCameraTweener : public Component {
public:
    static constexpr float Seconds = 1.0f;
    static constexpr float Zoom = 0.8f;
    void Stop() { _time = -1; }
    void ResetToBeginning();
    void Play() { _time = 0; }
    bool IsPlaying() const { return _time >= 0; }
    void SetCamera(Camera* camera, float orthographicSize);

protected:
    void Update() override;

private:
    WeakRef<Camera> _camera;
    float _size = 5;
    float _time = -1;
};

class TreasureChestRenderer : public Component {
public:
    static constexpr const char* TreasureChestLayerName = "TreasureChest";
    // The object layer the name is defined on when the game defines none.
    static constexpr int DefaultTreasureChestLayer = 29;
    // Where the stage stands in the world, far from the islands.
    static constexpr float StageX = -20000, StageY = -20000;
    // The camera shows this many world units above and below its centre.
    static constexpr float OrthographicSize = 3.6f;

    struct ChestTemplate {
        TreasureChestType type;
        std::function<TreasureChestView*(GameObject* parent)> create;
    };

    // Makes the renderer under the manager's object and hands it over.
    static TreasureChestRenderer* AttachTo(VIPSequenceManager& manager);
    static int TreasureChestLayer();

    void Initialize(VIPSequenceManager* vipSequenceManager);
    // The chest of the rewards' kind, made once until Remove; none for a kind
    // without a template.
    TreasureChestView* Show(const TreasureChestRewardsPtr& rewards, const BuildingsManager* buildingsManager,
                            const PresentsEventManager* presentsEventManager);
    void Remove();
    void SetActive(bool active);
    void UpdateTexture();

    const TexturePtr& ChestRenderTexture() const { return _texture; }
    Event<const TexturePtr&> RenderTextureChangedEvent;
    Camera* ChestCamera() const { return _camera.Get(); }
    TreasureChestView* CurrentChest() const { return _chest.Get(); }
    std::vector<ChestTemplate>& ChestTemplates() { return _templates; }
    // The chest under a point of the render target (pixels from its
    // bottom-left) and where on it; false when the point misses it.
    bool HitChest(Vector2 targetPoint, Vector3& hit) const;
    // Where the chest's centre is drawn in the target, in pixels from its bottom-left.
    Vector2 ChestTargetPoint() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnVIPSequenceFinished();

    VIPSequenceManager* _vipSequenceManager = nullptr;
    Subscription _vipSequenceFinished;
    std::vector<ChestTemplate> _templates;
    WeakRef<Camera> _camera;
    WeakRef<TreasureChestCameraTweener> _cameraTweener;
    WeakRef<GameObject> _chestParent;
    WeakRef<TreasureChestView> _chest;
    float _resolutionX = 0, _resolutionY = 0;
    TexturePtr _texture;
};

}  // namespace Korv
