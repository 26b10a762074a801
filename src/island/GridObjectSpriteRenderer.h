#pragma once
// How anything on the island grid is drawn: a main sprite, an optional frame
// animation of it, and extra child layers (smoke, lit windows, shadows) that
// keep a fixed order offset above the main sprite. The child-layer base has a
// UI form too, which building images use.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "ui/AnimatedSprite.h"
#include "ui/AnimatedSpriteImage.h"

namespace Korv {

// One extra layer of a grid sprite or of a UI image.
class ChildRenderer : public Component {
public:
    bool CanCopy() const { return _canCopy; }
    void SetCanCopy(bool canCopy) { _canCopy = canCopy; }

    virtual void SetSprites(const std::vector<SpritePtr>& sprites) = 0;
    virtual void SetMaterial(const MaterialPtr& material) = 0;
    virtual void SetColor(const Color& color) = 0;
    virtual void SetHidden(bool hidden) = 0;
    virtual void SetPaused(bool paused) = 0;

private:
    bool _canCopy = true;
};

class ChildSpriteRenderer : public ChildRenderer {
public:
    // Design data: the layer's renderer (on this object) and optional animation.
    void Setup(SpriteRenderer* spriteRenderer, AnimatedSprite* animatedSprite = nullptr, int sortingOrderOffset = 0,
               bool showInPreview = true);

    SpriteRenderer* GetSpriteRenderer() const { return _spriteRenderer.Get(); }
    AnimatedSprite* GetAnimatedSprite() const { return _animatedSprite.Get(); }
    int SortingOrderOffset() const { return _sortingOrderOffset; }
    bool ShowInPreview() const { return _showInPreview; }

    void SetSortingOrder(int order);
    void SetSortingLayer(const std::string& layerName);
    void SetSprites(const std::vector<SpritePtr>& sprites) override;
    void SetMaterial(const MaterialPtr& material) override;
    void SetColor(const Color& color) override;
    void SetHidden(bool hidden) override;
    void SetPaused(bool paused) override;

private:
    WeakRef<SpriteRenderer> _spriteRenderer;
    WeakRef<AnimatedSprite> _animatedSprite;
    int _sortingOrderOffset = 0;
    bool _showInPreview = true;
};

class ChildImage : public ChildRenderer {
public:
    void Setup(UI::Image* image, AnimatedSpriteImage* animatedSpriteImage = nullptr);
    UI::Image* GetImage() const { return _image.Get(); }

    void SetSprite(const SpritePtr& sprite);
    void SetSprites(const std::vector<SpritePtr>& sprites) override;
    void SetMaterial(const MaterialPtr& material) override;
    // Tints the image's material, not the image itself.
    void SetColor(const Color& color) override;
    void SetHidden(bool hidden) override;
    void SetPaused(bool paused) override;

private:
    WeakRef<UI::Image> _image;
    WeakRef<AnimatedSpriteImage> _animatedSpriteImage;
};

// Plays a frame animation or stops it; paused stops, playing needs a frame.
void SetAnimationPaused(AnimatedSpriteBase* animation, bool paused);

class GridObjectSpriteRenderer : public Component {
public:
    // Design data: the main renderer and its optional animation.
    void Setup(SpriteRenderer* spriteRenderer, AnimatedSprite* animatedSprite = nullptr);
    // A child layer on a new object under this one.
    ChildSpriteRenderer* AddChildLayer(const std::string& name, const SpritePtr& sprite, int sortingOrderOffset,
                                       Vector3 localPosition = {});

    SpriteRenderer* GetSpriteRenderer() const { return _spriteRenderer.Get(); }
    AnimatedSprite* GetAnimatedSprite() const { return _animatedSprite.Get(); }
    const std::vector<ChildSpriteRenderer*>& ChildSpriteRenderers() const { return _childSpriteRenderers; }
    int SortingOrder() const;

    void SetSortingOrder(int order);
    void SetSortingLayer(const std::string& layerName);
    void SetMaterial(const MaterialPtr& material);
    void SetColor(const Color& color);
    void SetHidden(bool hidden);
    void SetPaused(bool paused);
    // Takes on the look of another renderer (previews, construction yards).
    void Copy(const GridObjectSpriteRenderer& other, const std::string& sortingLayer);

private:
    WeakRef<SpriteRenderer> _spriteRenderer;
    WeakRef<AnimatedSprite> _animatedSprite;
    std::vector<ChildSpriteRenderer*> _childSpriteRenderers;
};

}  // namespace Korv
