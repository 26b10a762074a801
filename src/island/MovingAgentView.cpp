/*
 * Drives an agent from its view and draws the result. Each update advances the agent, then copies
 * its position and the sprites for its angle to the screen. The agent's removal event starts a
 * fade, which also stops further updates, and the object is destroyed at its end. The two
 * subclasses differ only in whether they write to sprite renderers or interface images.
 */
#include "island/MovingAgentView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "island/GridObjectSpriteRenderer.h"
#include "ui/AnimatedSprite.h"
#include "ui/AnimatedSpriteImage.h"

namespace Korv {

void MovingAgentView::Initialize(std::shared_ptr<MovingAgent> movingAgent) {
    _movingAgent = std::move(movingAgent);
    // Subscribed before the first update, because that update can already remove the agent. The
    // agent must not be null.
    _agentRemoved = _movingAgent->RemovedEvent.Subscribe([this](MovingAgent*) { OnAgentRemoved(); });
    UpdateAgent();
}

void MovingAgentView::Update() {
    if (_movingAgent && CanUpdate()) UpdateAgent();
}

void MovingAgentView::UpdateAgent() {
    if (!_movingAgent) return;
    // Keeps the agent while a removal inside its update reaches this view.
    const auto agent = _movingAgent;
    agent->Update(_speed);
    UpdatePosition(agent->Position(), GridSize(1, 1));
    SetSprites(_sprites.GetDirectionalSprite(agent->Angle()));
}

// An inactive view is destroyed at once instead of fading. A second removal during the fade is
// ignored, so the fade does not start over.
void MovingAgentView::OnAgentRemoved() {
    if (!GetGameObject()->ActiveInHierarchy()) {
        RemoveNow();
        return;
    }
    if (_removeRoutine.IsValid()) return;
    // Stored before it starts, so CanUpdate is already false when the routine first runs.
    _removeRoutine = RemoveRoutine();
    StartRoutine(_removeRoutine);
}

Routine MovingAgentView::RemoveRoutine() {
    const double start = Time::TimeSinceStart();
    const double end = start + RemoveAnimationTime;
    while (Time::TimeSinceStart() < end) {
        // Alpha falls from 1 to 0.5 after one second and 0 after two. The 0.5 is one over
        // RemoveAnimationTime, so the two must change together.
        SetAlpha(static_cast<float>(1.0 - 0.5 * (Time::TimeSinceStart() - start)));
        co_yield nullptr;
    }
    _removeRoutine = Routine();
    GameObject::Destroy(GetGameObject());
}

void MovingAgentView::RemoveNow() { GameObject::Destroy(GetGameObject()); }

void MovingAgentView::OnDestroy() {
    // The subscription ends before the view lets go of the agent that owns the event.
    _agentRemoved.Reset();
    _movingAgent.reset();
}

// A frame animation takes precedence over the still sprite, and an empty list leaves the still
// sprite as it was.
void MovingSpriteAgentView::SetSprites(const DirectionalSprite& sprite) {
    GridObjectSpriteRenderer* renderer = Renderer();
    if (!renderer) return;
    SpriteRenderer* main = renderer->GetSpriteRenderer();
    if (AnimatedSprite* animation = renderer->GetAnimatedSprite()) {
        animation->ReplaceSprites(sprite._sprites);
    } else if (main && !sprite._sprites.empty()) {
        main->SetSprite(sprite._sprites.front());
    }
    if (main) {
        GameObject* o = main->GetGameObject();
        Vector3 scale = o->LocalScale();
        // Taking the absolute value first makes repeated calls harmless: a scale of 2 becomes -2
        // when flipped and stays -2 on the next flipped call.
        scale.x = sprite.IsFlipped() ? -std::fabs(scale.x) : std::fabs(scale.x);
        o->SetLocalScale(scale);
    }
    const auto& children = renderer->ChildSpriteRenderers();
    for (std::size_t i = 0; i < children.size() && i < sprite._childSprites.size(); ++i)
        children[i]->SetSprites(sprite._childSprites[i]._sprites);
}

void MovingSpriteAgentView::SetAlpha(float alpha) {
    if (SpriteRenderer* main = MainSpriteRenderer()) {
        Color c = main->GetColor();
        c.a = alpha;
        main->SetColor(c);
    }
}

// Child images are matched to child sprites by index, so a null entry keeps its place and is
// skipped.
void MovingImageAgentView::SetImages(UI::Image* image, AnimatedSpriteImage* animatedSpriteImage,
                                     std::vector<ChildImage*> childImages) {
    _image = image;
    _animatedSpriteImage = animatedSpriteImage;
    _childImages = std::move(childImages);
}

void MovingImageAgentView::SetSprites(const DirectionalSprite& sprite) {
    UI::Image* image = _image.Get();
    if (AnimatedSpriteImage* animation = _animatedSpriteImage.Get()) {
        animation->ReplaceSprites(sprite._sprites);
    } else if (image && !sprite._sprites.empty()) {
        image->SetSprite(sprite._sprites.front());
    }
    if (image) {
        GameObject* o = image->GetGameObject();
        Vector3 scale = o->LocalScale();
        scale.x = sprite.IsFlipped() ? -std::fabs(scale.x) : std::fabs(scale.x);
        o->SetLocalScale(scale);
    }
    for (std::size_t i = 0; i < _childImages.size() && i < sprite._childSprites.size(); ++i)
        if (_childImages[i]) _childImages[i]->SetSprites(sprite._childSprites[i]._sprites);
}

// Only alpha changes; the image keeps its tint.
void MovingImageAgentView::SetAlpha(float alpha) {
    if (UI::Image* image = _image.Get()) {
        Color c = image->GetColor();
        c.a = alpha;
        image->SetColor(c);
    }
}

}  // namespace Korv
