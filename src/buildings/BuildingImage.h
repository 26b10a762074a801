#pragma once
// The UI picture of a building wherever it is shown off the island (shop,
// warehouse, building popup, rewards): the main sprite of the kind's view
// template with its frame animation and the child sprites marked for
// previews, inside decoration components (outline, shadow, rays, badges,
// surface frame, floor, gradient and icon). The same picture can show a
// plain sprite (a non-building reward), with the decorations off or neutral.
// Pictures in lists are initialised again and again: each initialisation
// destroys the child images of the previous one.
#include <functional>
#include <optional>
#include <vector>

#include "buildings/BuildingImageComponents.h"
#include "content/assets/MaterialType.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/popups/PopupPicture.h"

namespace Korv {

class AnimatedSpriteBase;
class AnimatedSpriteImage;
class BuildingProperties;
class ChildImage;
class ChildSpriteRenderer;

class BuildingImage : public UI::UIBehaviour, public PopupPicture {
public:
    // The width callers pass when they have no other.
    static constexpr float DefaultMaxImageWidth = 200;
    // Makes one child image under the main image; its placement is the template's.
    using ChildImageTemplate = std::function<ChildImage*(GameObject* parent)>;

    void Initialize(const BuildingProperties* buildingProperties, MaterialType materialType, float maxImageWidth,
                    bool hasSale, bool showSpecialComponents) override;
    // Hides the whole picture when no kind is given.
    void TryInitialize(const BuildingProperties* buildingProperties, MaterialType materialType, float maxImageWidth,
                       bool hasSale, bool showSpecialComponents);
    // A plain sprite; material None is accepted here.
    void Initialize(const SpritePtr& sprite, MaterialType materialType, float maxImageWidth,
                    bool showSpecialComponents) override;
    void Deinitialize();

    UI::Image* MainImage() const { return _image.Get(); }
    std::vector<ChildImage*> Animations() const;
    // The width the last initialisation gave the picture.
    float Width() const { return _width; }

    // Design data.
    void SetImage(UI::Image* image) { _image = image; }
    UI::Image* GetImage() const override { return _image.Get(); }
    void SetMainImageAnimation(AnimatedSpriteImage* animation) { _mainImageAnimation = animation; }
    AnimatedSpriteImage* MainImageAnimation() const { return _mainImageAnimation.Get(); }
    void SetAllowUpscale(bool allow) { _allowUpscale = allow; }
    void SetChildImageTemplate(ChildImageTemplate childTemplate) { _childImageTemplate = std::move(childTemplate); }
    void SetComponents(std::vector<BuildingImageComponent*> components);
    const std::vector<WeakRef<BuildingImageComponent>>& Components() const { return _components; }
    void SetBuildingRoot(UI::RectTransform* root) { _buildingRoot = root; }
    void SetIconImage(UI::Image* icon) { _iconImage = icon; }

    // The game's picture: the surface frame with its gradient and icon, the
    // floor, shadow, rays, outline, the building with its animation and
    // child layers, and the boost and gold badges, in a square of `size`.
    struct Look {
        float size = 260;
        UISpriteAssetCollection::OutlineType outline = UISpriteAssetCollection::OutlineType::Shop1;
        bool frame = true;
        bool allowUpscale = false;
        // With a share below 1 the building sits in a root the picture's
        // width wide and takes that share of it, so an upscaled picture
        // keeps a margin inside its frame.
        float buildingShare = 1.0f;
    };
    static BuildingImage* Create(GameObject* parent, const Look& look);

    // The frame animation copied onto another: mode, speed, end wait and
    // frames; started unless it plays already. No source disables the target.
    static void SetAnimatedSpriteImage(AnimatedSpriteImage* target, const AnimatedSpriteBase* source);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Inner {
        MaterialPtr material;
        float width = 0;
    };
    Inner InitializeInner(const SpritePtr& mainSprite, MaterialType materialType, float maxImageWidth,
                          bool isBuilding);
    void CreateAnimatedSpriteImage(const ChildSpriteRenderer& original, const MaterialPtr& material);
    void CleanExistingAnimationObjects();

    WeakRef<UI::Image> _image;
    WeakRef<AnimatedSpriteImage> _mainImageAnimation;
    bool _allowUpscale = false;
    ChildImageTemplate _childImageTemplate;
    std::vector<WeakRef<BuildingImageComponent>> _components;
    WeakRef<UI::RectTransform> _buildingRoot;
    WeakRef<UI::Image> _iconImage;
    std::vector<WeakRef<ChildImage>> _animations;
    float _width = 0;
    // A building asked for before the island made its building pictures:
    // shown once they exist. Any other initialisation drops it.
    struct Waiting {
        const BuildingProperties* building = nullptr;
        MaterialType materialType = MaterialType::None;
        float maxImageWidth = 0;
        bool hasSale = false;
        bool showSpecialComponents = false;
    };
    std::optional<Waiting> _waiting;
};

// The material of a type: the collection's, or a plain one of the right
// shading when no collection is loaded.
MaterialPtr BuildingImageMaterial(MaterialType materialType);

}  // namespace Korv
