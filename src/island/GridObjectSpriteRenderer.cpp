/*
 * Draws a grid object as one main sprite plus child layers, and offers the same layer operations
 * for UI images. A setter on the grid renderer applies its value to the main sprite and then
 * passes it to the child layers, which apply it to their own renderer or animation. Those parts
 * are held through weak references and tested before use, so an absent one is skipped. The sorting
 * order is the one value that changes on the way down, because a layer adds its offset to it. Copy
 * replaces the current layers with new ones modelled on another renderer, and sets order and
 * sorting layer last.
 */
#include "island/GridObjectSpriteRenderer.h"

#include "engine/GameObject.h"

namespace Korv {

// Accepts null, so callers can pass on an optional animation untested. Resuming an animation that
// has no frames leaves it as it is.
void SetAnimationPaused(AnimatedSpriteBase* animation, bool paused) {
    if (animation == nullptr) return;
    if (paused)
        animation->Pause();
    else if (!animation->Sprites().empty())
        animation->Play();
}

// ---- ChildSpriteRenderer ------------------------------------------------------

void ChildSpriteRenderer::Setup(SpriteRenderer* spriteRenderer, AnimatedSprite* animatedSprite,
                                int sortingOrderOffset, bool showInPreview) {
    _spriteRenderer = spriteRenderer;
    _animatedSprite = animatedSprite;
    _sortingOrderOffset = sortingOrderOffset;
    _showInPreview = showInPreview;
}

void ChildSpriteRenderer::SetSortingOrder(int order) {
    // The offset is added to the order passed in, not to the renderer's current one, so repeated
    // calls don't add up: order 60 with offset 2 gives 62 each time.
    if (auto* r = _spriteRenderer.Get()) r->SetSortingOrder(order + _sortingOrderOffset);
}

void ChildSpriteRenderer::SetSortingLayer(const std::string& layerName) {
    if (auto* r = _spriteRenderer.Get()) r->SetSortingLayerName(layerName);
}

void ChildSpriteRenderer::SetSprites(const std::vector<SpritePtr>& sprites) {
    // With an animation the frames go to it and the renderer isn't touched here. Without one only
    // the first frame is shown, and an empty list clears the sprite.
    if (auto* a = _animatedSprite.Get()) {
        a->ReplaceSprites(sprites);
    } else if (auto* r = _spriteRenderer.Get()) {
        r->SetSprite(sprites.empty() ? nullptr : sprites[0]);
    }
}

void ChildSpriteRenderer::SetMaterial(const MaterialPtr& material) {
    if (auto* r = _spriteRenderer.Get()) r->SetSharedMaterial(material);
}

void ChildSpriteRenderer::SetColor(const Color& color) {
    if (auto* r = _spriteRenderer.Get()) r->SetColor(color);
}

void ChildSpriteRenderer::SetHidden(bool hidden) {
    // Only the renderer is switched; the object and its animation keep their state.
    if (auto* r = _spriteRenderer.Get()) r->SetEnabled(!hidden);
}

void ChildSpriteRenderer::SetPaused(bool paused) { SetAnimationPaused(_animatedSprite.Get(), paused); }

// ---- ChildImage -----------------------------------------------------------------

void ChildImage::Setup(UI::Image* image, AnimatedSpriteImage* animatedSpriteImage) {
    _image = image;
    _animatedSpriteImage = animatedSpriteImage;
}

void ChildImage::SetSprite(const SpritePtr& sprite) {
    if (auto* i = _image.Get()) i->SetSprite(sprite);
}

void ChildImage::SetSprites(const std::vector<SpritePtr>& sprites) {
    // Same rule as for the sprite layer: the animation takes all frames, a plain image just the
    // first, or no sprite when the list is empty.
    if (auto* a = _animatedSpriteImage.Get()) {
        a->ReplaceSprites(sprites);
    } else if (auto* i = _image.Get()) {
        i->SetSprite(sprites.empty() ? nullptr : sprites[0]);
    }
}

void ChildImage::SetMaterial(const MaterialPtr& material) {
    if (auto* i = _image.Get()) i->SetMaterial(material);
}

void ChildImage::SetColor(const Color& color) {
    auto* i = _image.Get();
    if (i == nullptr) return;
    // The image's own material, so the shared one keeps its colour.
    if (!i->HasOwnMaterial()) i->SetMaterial(i->GetMaterial()->Clone());
    i->GetMaterial()->SetColor(color);
    // The colour was changed inside the material, which the image doesn't see by itself, so it has
    // to be told.
    i->SetMaterialDirty();
}

void ChildImage::SetHidden(bool hidden) {
    if (auto* i = _image.Get()) i->SetEnabled(!hidden);
}

void ChildImage::SetPaused(bool paused) { SetAnimationPaused(_animatedSpriteImage.Get(), paused); }

// ---- GridObjectSpriteRenderer ------------------------------------------------------

void GridObjectSpriteRenderer::Setup(SpriteRenderer* spriteRenderer, AnimatedSprite* animatedSprite) {
    _spriteRenderer = spriteRenderer;
    _animatedSprite = animatedSprite;
}

ChildSpriteRenderer* GridObjectSpriteRenderer::AddChildLayer(const std::string& name, const SpritePtr& sprite,
                                                             int sortingOrderOffset, Vector3 localPosition) {
    GameObject* o = GameObject::Create(name, GetGameObject());
    o->SetLocalPosition(localPosition);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    // The layer must share the main sprite's sorting layer, since order numbers are compared only
    // within one sorting layer.
    if (auto* main = _spriteRenderer.Get()) r->SetSortingLayerName(main->SortingLayerName());
    auto* child = o->AddComponent<ChildSpriteRenderer>();
    child->Setup(r, nullptr, sortingOrderOffset);
    // Gives the new layer its place at once instead of at the next order change: with the main
    // sprite at 60 and an offset of 1 it starts at 61.
    child->SetSortingOrder(SortingOrder());
    // The list holds plain pointers, so a layer has to stay alive for as long as it is listed
    // here.
    _childSpriteRenderers.push_back(child);
    return child;
}

// Without a main renderer the order counts as 0, which is then what new or copied layers build on.
int GridObjectSpriteRenderer::SortingOrder() const {
    auto* r = _spriteRenderer.Get();
    return r ? r->SortingOrder() : 0;
}

void GridObjectSpriteRenderer::SetSortingOrder(int order) {
    if (auto* r = _spriteRenderer.Get()) r->SetSortingOrder(order);
    for (auto* child : _childSpriteRenderers) child->SetSortingOrder(order);
}

void GridObjectSpriteRenderer::SetSortingLayer(const std::string& layerName) {
    if (auto* r = _spriteRenderer.Get()) r->SetSortingLayerName(layerName);
    for (auto* child : _childSpriteRenderers) child->SetSortingLayer(layerName);
}

void GridObjectSpriteRenderer::SetMaterial(const MaterialPtr& material) {
    if (auto* r = _spriteRenderer.Get()) r->SetSharedMaterial(material);
    for (auto* child : _childSpriteRenderers) child->SetMaterial(material);
}

void GridObjectSpriteRenderer::SetColor(const Color& color) {
    if (auto* r = _spriteRenderer.Get()) r->SetColor(color);
    // Replaces the layers' own colours rather than multiplying with them, so earlier tints are
    // lost.
    for (auto* child : _childSpriteRenderers) child->SetColor(color);
}

void GridObjectSpriteRenderer::SetHidden(bool hidden) {
    if (auto* r = _spriteRenderer.Get()) r->SetEnabled(!hidden);
    for (auto* child : _childSpriteRenderers) child->SetHidden(hidden);
}

void GridObjectSpriteRenderer::SetPaused(bool paused) {
    if (auto* a = _animatedSprite.Get()) SetAnimationPaused(a, paused);
    for (auto* child : _childSpriteRenderers) child->SetPaused(paused);
}

// The main sprite takes over only sprite and flip, not colour or material, while child layers take
// those too. The order comes from the other renderer but the sorting layer from the caller. The
// other renderer must not be this one, because the layers here are cleared before the other's are
// read.
void GridObjectSpriteRenderer::Copy(const GridObjectSpriteRenderer& other, const std::string& sortingLayer) {
    SpriteRenderer* mine = _spriteRenderer.Get();
    SpriteRenderer* theirs = other._spriteRenderer.Get();
    if (mine && theirs) {
        mine->SetSprite(theirs->GetSprite());
        mine->SetFlipX(theirs->FlipX());
    }
    if (AnimatedSprite* animation = _animatedSprite.Get()) {
        AnimatedSprite* source = other._animatedSprite.Get();
        // Switched off when the source has no animation, so that old frames don't run over the
        // sprite just copied.
        animation->SetEnabled(source != nullptr);
        if (source) {
            animation->SetAnimationMode(source->GetAnimationMode());
            animation->SetFPS(source->FPS());
            animation->SetWaitAtEndSeconds(source->WaitAtEndSeconds());
            animation->SetSprites(source->Sprites());
        }
    }
    // The old layers' objects go first and the list is emptied right after, so no pointer to a
    // destroyed layer is left for the setters below.
    for (auto it = _childSpriteRenderers.rbegin(); it != _childSpriteRenderers.rend(); ++it)
        GameObject::Destroy((*it)->GetGameObject());
    _childSpriteRenderers.clear();
    const Vector3 origin = other.GetGameObject()->WorldPosition();
    for (ChildSpriteRenderer* source : other._childSpriteRenderers) {
        // A layer can opt out of copying, so the copy may end up with fewer layers than its
        // source.
        if (!source->CanCopy()) continue;
        GameObject* from = source->GetGameObject();
        GameObject* o = GameObject::Create(from->Name(), GetGameObject());
        // Measured from the source's world position, so offsets of any objects in between are
        // included. With the source at (100, 40), a layer at (110, 55) gets the local position
        // (10, 15).
        o->SetLocalPosition(from->WorldPosition() - origin);
        o->SetLocalScale(from->LocalScale());
        SpriteRenderer* r = nullptr;
        if (SpriteRenderer* sr = source->GetSpriteRenderer()) {
            r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(sr->GetSprite());
            r->SetFlipX(sr->FlipX());
            r->SetColor(sr->GetColor());
            r->SetSharedMaterial(sr->SharedMaterial());
        }
        // The layer's own frame animation comes along (a flag, a flame).
        AnimatedSprite* animation = nullptr;
        // The animation is built on the new renderer, so a layer without a renderer gets none.
        if (AnimatedSprite* from_animation = source->GetAnimatedSprite(); from_animation && r) {
            animation = o->AddComponent<AnimatedSprite>(r);
            animation->SetAnimationMode(from_animation->GetAnimationMode());
            animation->SetFPS(from_animation->FPS());
            animation->SetWaitAtEndSeconds(from_animation->WaitAtEndSeconds());
            animation->SetSyncInterval(from_animation->SyncInterval());
            animation->SetDeltaTimeType(from_animation->GetDeltaTimeType());
            animation->SetPlayOnStart(from_animation->PlayOnStart());
            animation->SetSprites(from_animation->Sprites());
            animation->SetEnabled(from_animation->Enabled());
        }
        auto* copy = o->AddComponent<ChildSpriteRenderer>();
        copy->Setup(r, animation, source->SortingOrderOffset(), source->ShowInPreview());
        copy->SetCanCopy(source->CanCopy());
        _childSpriteRenderers.push_back(copy);
    }
    // Has to follow the loop, because both setters reach only the layers already in the list. Each
    // new layer gets the source's main order plus its own copied offset.
    SetSortingOrder(other.SortingOrder());
    SetSortingLayer(sortingLayer);
}

}  // namespace Korv
