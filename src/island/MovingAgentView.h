#pragma once
// The views that draw a moving agent and drive it: each frame the view
// advances its agent with the template's speed, stands at the agent's grid
// position and shows the sprites of its heading. When the agent goes the
// view fades out over two seconds and destroys itself. The sprite kind
// draws with the world's grid sprite renderer, the image kind with
// interface images (nothing in the game makes one; it keeps the contract).
#include <memory>
#include <vector>

#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "island/DirectionalSprites.h"
#include "island/GridObjectBaseView.h"
#include "island/MovingAgent.h"

namespace Korv {

class AnimatedSpriteImage;
class ChildImage;
namespace UI {
class Image;
}

class MovingAgentView : public GridObjectBaseView {
public:
    static constexpr double RemoveAnimationTime = 2.0;

    // Design data: grid units per game-time second, and the sprites by heading.
    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }
    void SetDirectionalSprites(DirectionalSprites sprites) { _sprites = std::move(sprites); }

    void Initialize(std::shared_ptr<MovingAgent> movingAgent);
    const std::shared_ptr<MovingAgent>& Agent() const { return _movingAgent; }
    // False while the fade-out runs: the agent no longer moves or turns.
    virtual bool CanUpdate() const { return !_removeRoutine.IsValid(); }
    bool IsFadingOut() const { return _removeRoutine.IsValid(); }
    void RemoveNow();

protected:
    void Update() override;
    void OnDestroy() override;
    virtual void SetSprites(const DirectionalSprite& sprite) = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void UpdateAgent();

private:
    void OnAgentRemoved();
    Routine RemoveRoutine();

    float _speed = 1.0f;
    DirectionalSprites _sprites;
    Routine _removeRoutine;
    std::shared_ptr<MovingAgent> _movingAgent;
    Subscription _agentRemoved;
};

class MovingSpriteAgentView : public MovingAgentView {
protected:
    void SetSprites(const DirectionalSprite& sprite) override;
    void SetAlpha(float alpha) override;
};

class MovingImageAgentView : public MovingAgentView {
public:
    // Design data: the image, its optional frame animation and the child images.
    void SetImages(UI::Image* image, AnimatedSpriteImage* animatedSpriteImage, std::vector<ChildImage*> childImages);

protected:
    void SetSprites(const DirectionalSprite& sprite) override;
    void SetAlpha(float alpha) override;

private:
    WeakRef<UI::Image> _image;
    WeakRef<AnimatedSpriteImage> _animatedSpriteImage;
    std::vector<ChildImage*> _childImages;
};

}  // namespace Korv
