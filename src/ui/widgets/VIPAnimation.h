#pragma once
// The VIP icon view: an animated image that plays the VIP animation while
// the player is VIP and the non-VIP one otherwise, following the VIP
// manager while it is shown. A swap keeps the frame's place in the cycle.
// The object stays active: showing and hiding switch its image, since a
// widget on an inactive object never hears a show.
#include <vector>

#include "core/Event.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "ui/widgets/ActivatableComponent.h"

namespace Korv {

class AnimatedSpriteImage;
class VIPGameManager;

class VIPAnimation : public ActivatableComponent {
public:
    static constexpr int FramesPerAnimation = 4;
    static constexpr float FramesPerSecond = 6.0f;
    // The game's VIP icon under `parent`: the art's "Shop/VIPIcon0-3" and
    // "Shop/VIPIconOff0-3" frames on an animated image, hidden until shown.
    static VIPAnimation* Create(GameObject* parent, Vector2 size, Vector2 position);

    void Initialize(VIPGameManager* vipGameManager) { _vipGameManager = vipGameManager; }
    VIPGameManager* GameManager() const { return _vipGameManager; }

    // Design data: the animated image and the two frame sequences.
    void SetParts(AnimatedSpriteImage* image, std::vector<SpritePtr> vipFrames, std::vector<SpritePtr> nonVIPFrames);
    AnimatedSpriteImage* Image() const { return _image.Get(); }
    // Whether the VIP frames are the ones playing.
    bool ShowsVIP() const { return _showsVIP; }

protected:
    void ShowInternal() override;
    void HideInternal() override;
    void OnDestroy() override;

private:
    void Apply(bool isVIP);

    VIPGameManager* _vipGameManager = nullptr;
    WeakRef<AnimatedSpriteImage> _image;
    std::vector<SpritePtr> _vipFrames;
    std::vector<SpritePtr> _nonVIPFrames;
    bool _showsVIP = false;
    Subscription _changed;
};

}  // namespace Korv
