#pragma once
// The decorations around a building picture: rarity outline, shadow, sale
// rays, boost and gold badges, and the surface frame, floor, gradient and
// icon. Each decides from the kind's balancing entry whether and how it
// shows; a plain sprite (a non-building reward) turns them off, or, for the
// frame and the gradient, to their neutral look.
#include "content/assets/UISpriteAssetCollection.h"
#include "engine/WeakRef.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/FrameGradient.h"

namespace Korv {

class BuildingProperties;
class FrameGradient;

class BuildingImageComponent : public UI::UIBehaviour {
public:
    virtual void SetBuildingProperties(const BuildingProperties& buildingProperties, bool hasSale,
                                       const MaterialPtr& material, float size) = 0;
    virtual void SetImage(const MaterialPtr& material) = 0;
    virtual void Disable();
};

// Components drawn with one image of their own.
class BuildingImageImageComponent : public BuildingImageComponent {
public:
    void SetImageTarget(UI::Image* image) { _image = image; }
    UI::Image* Image() const { return _image.Get(); }
    void SetImage(const MaterialPtr&) override { Disable(); }

protected:
    void Paint(const MaterialPtr& material);
    WeakRef<UI::Image> _image;
};

class BuildingImageOutline : public BuildingImageImageComponent {
public:
    using OutlineType = UISpriteAssetCollection::OutlineType;
    void SetOutlineType(OutlineType type) { _outlineType = type; }
    void SetBuildingProperties(const BuildingProperties& p, bool hasSale, const MaterialPtr& m, float size) override;

private:
    OutlineType _outlineType = OutlineType::Shop1;
};

class BuildingImageShadow : public BuildingImageImageComponent {
public:
    void SetBuildingProperties(const BuildingProperties& p, bool hasSale, const MaterialPtr& m, float size) override;
};

class BuildingImageRays : public BuildingImageComponent {
public:
    void SetBuildingProperties(const BuildingProperties& p, bool hasSale, const MaterialPtr& m, float size) override;
    void SetImage(const MaterialPtr&) override { Disable(); }
};

class BuildingImageBoostIcon : public BuildingImageImageComponent {
public:
    void SetBuildingProperties(const BuildingProperties& p, bool hasSale, const MaterialPtr& m, float size) override;
};

class BuildingImageGoldIcon : public BuildingImageImageComponent {
public:
    void SetBuildingProperties(const BuildingProperties& p, bool hasSale, const MaterialPtr& m, float size) override;
};

// Keeps its activity; a plain sprite gets the cranes frame of the shop.
class BuildingImageSurfaceBackgroundSprite : public BuildingImageImageComponent {
public:
    void SetBuildingProperties(const BuildingProperties& p, bool hasSale, const MaterialPtr& m, float size) override;
    void SetImage(const MaterialPtr& material) override;
    void Disable() override;
};

class BuildingImageSurfaceFloor : public BuildingImageImageComponent {
public:
    void SetBuildingProperties(const BuildingProperties& p, bool hasSale, const MaterialPtr& m, float size) override;
};

// Keeps its activity; a plain sprite gets the chest gradient.
class BuildingImageSurfaceGradient : public BuildingImageComponent {
public:
    void SetGradient(FrameGradient* gradient) { _gradient = gradient; }
    FrameGradient* Gradient() const { return _gradient.Get(); }
    void SetBuildingProperties(const BuildingProperties& p, bool hasSale, const MaterialPtr& m, float size) override;
    void SetImage(const MaterialPtr&) override { Disable(); }
    void Disable() override;

private:
    WeakRef<FrameGradient> _gradient;
};

class BuildingImageSurfaceIcon : public BuildingImageImageComponent {
public:
    void SetBuildingProperties(const BuildingProperties& p, bool hasSale, const MaterialPtr& m, float size) override;
};

}  // namespace Korv
