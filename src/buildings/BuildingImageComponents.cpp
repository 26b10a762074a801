/*
 * Chooses, for each decoration around a building picture, its sprite, material, offset and whether
 * its object is active. SetBuildingProperties derives these afresh from the balancing entry, so a
 * picture that is initialised again carries no state over from the previous kind. Sprites come
 * from shared asset collections looked up at the time of the call; where a collection is absent
 * the sprite becomes null, and the outline, floor and icon then hide. The frame and the gradient
 * never touch their activity and fall back to a neutral look in their own Disable.
 */
#include "buildings/BuildingImageComponents.h"

#include "island/BuildingProperties.h"
#include "content/assets/BuildingPropertyAssetCollection.h"
#include "content/assets/SurfaceSpriteAssetCollection.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/ShopFrameStyleAssetCollection.h"
#include "ui/FrameGradient.h"
#include "ui/FrameGradientAssetCollection.h"

namespace Korv {

namespace {

// Empty both when no collection is loaded and when the collection has nothing for the type;
// callers treat the two cases alike and end up with a null sprite.
std::optional<SurfaceSprites> SurfaceSpritesOf(SurfaceType surfaceType) {
    auto* collection = SurfaceSpriteAssetCollection::Instance();
    return collection ? collection->GetAsset(surfaceType) : std::nullopt;
}

}  // namespace

// Switches off the whole object, not just its image, so a component using this version must
// activate itself again in SetBuildingProperties.
void BuildingImageComponent::Disable() { GetGameObject()->SetActive(false); }

void BuildingImageImageComponent::Paint(const MaterialPtr& material) {
    if (UI::Image* image = _image.Get()) image->SetMaterial(material);
}

void BuildingImageOutline::SetBuildingProperties(const BuildingProperties& p, bool hasSale, const MaterialPtr& m,
                                                 float) {
    Paint(m);
    auto* sprites = UISpriteAssetCollection::Instance();
    SpritePtr outline = sprites ? sprites->GetBuildingOutline(p.BuildingRarity(), _outlineType) : nullptr;
    if (UI::Image* image = _image.Get()) image->SetSprite(outline);
    // A sale's rays take the outline's place.
    GetGameObject()->SetActive(outline != nullptr && !hasSale);
}

// The offset grows with the picture: size 200 gives -200 / 20 - 10 = -20. The floor uses -size /
// 20, here -10, so the shadow stays 10 units below it at any size.
void BuildingImageShadow::SetBuildingProperties(const BuildingProperties&, bool, const MaterialPtr&, float size) {
    if (UI::Image* image = _image.Get()) image->GetRectTransform()->SetAnchoredPosition3D({0, -size / 20.0f - 10.0f, 0});
    // Needed although nothing is decided here: a plain sprite shown earlier may have switched the
    // object off.
    GetGameObject()->SetActive(true);
}

void BuildingImageRays::SetBuildingProperties(const BuildingProperties& p, bool hasSale, const MaterialPtr&, float) {
    GetGameObject()->SetActive(hasSale || p.BuildingType() == BuildingType::Landmark);
}

void BuildingImageBoostIcon::SetBuildingProperties(const BuildingProperties& p, bool, const MaterialPtr& m, float) {
    Paint(m);
    const bool landmark = p.BuildingType() == BuildingType::Landmark;
    // Set before the early return, so a picture reused for another kind loses the badge of the
    // landmark before it.
    GetGameObject()->SetActive(landmark);
    // The circle carries the boost's own symbol, never shows empty.
    if (!landmark) return;
    for (GameObject* child : GetGameObject()->Children()) {
        // The symbol is found by its object name, so whoever builds the badge must name the child
        // exactly this.
        if (child->Name() != "BoostSymbol") continue;
        auto* symbol = child->GetComponent<UI::Image>();
        auto* sprites = BuildingPropertyAssetCollection::IsAvailable() ? BuildingPropertyAssetCollection::Instance() : nullptr;
        if (!symbol) continue;
        SpritePtr sprite = sprites ? sprites->GetAsset(BuildingProperty::BoostPercentage) : nullptr;
        symbol->SetSprite(sprite);
        symbol->SetEnabled(sprite != nullptr);
        // Without a material the symbol keeps the one it has, whereas Paint hands even a null
        // material on to the image.
        if (m) symbol->SetMaterial(m);
    }
}

void BuildingImageGoldIcon::SetBuildingProperties(const BuildingProperties& p, bool, const MaterialPtr& m, float) {
    Paint(m);
    GetGameObject()->SetActive(p.BuildingRarity() == BuildingRarity::Rare);
}

void BuildingImageSurfaceBackgroundSprite::SetBuildingProperties(const BuildingProperties& p, bool hasSale,
                                                                 const MaterialPtr& m, float) {
    Paint(m);
    UI::Image* image = _image.Get();
    if (!image) return;
    // Checked before the sale, so a landmark on sale keeps its landmark frame.
    if (p.BuildingType() == BuildingType::Landmark) {
        auto* sprites = UISpriteAssetCollection::Instance();
        image->SetSprite(sprites ? sprites->GetAsset(UISpriteType::LandmarkBuildingFrame) : nullptr);
        return;
    }
    // A sale swaps the frame to sand whatever the kind's surface is; the floor and the icon still
    // follow the kind's own surface.
    auto surface = SurfaceSpritesOf(hasSale ? SurfaceType::Sand : p.SurfaceType());
    image->SetSprite(surface ? surface->Frame() : nullptr);
}

void BuildingImageSurfaceBackgroundSprite::SetImage(const MaterialPtr& material) {
    Paint(material);
    Disable();
}

// Leaves the object active, which is why SetBuildingProperties needs no SetActive. If the styles
// are not loaded, the previous sprite stays.
void BuildingImageSurfaceBackgroundSprite::Disable() {
    auto* styles = ShopFrameStyleAssetCollection::Instance();
    if (UI::Image* image = _image.Get(); image && styles)
        image->SetSprite(styles->GetAsset(ShopFrameStyleType::Cranes).FrameSprite());
}

void BuildingImageSurfaceFloor::SetBuildingProperties(const BuildingProperties& p, bool, const MaterialPtr& m,
                                                      float size) {
    Paint(m);
    auto surface = SurfaceSpritesOf(p.SurfaceType());
    const SpritePtr floor = surface ? surface->Floor() : nullptr;
    if (UI::Image* image = _image.Get()) {
        image->SetSprite(floor);
        image->GetRectTransform()->SetAnchoredPosition3D({0, -size / 20.0f, 0});
    }
    // A kind for any land has no floor of its own: without a sprite the
    // image would be a blank box under the building.
    GetGameObject()->SetActive(floor != nullptr);
}

void BuildingImageSurfaceGradient::SetBuildingProperties(const BuildingProperties& p, bool, const MaterialPtr&, float) {
    // A landmark's gradient is chosen before its surface is looked at; a sale has no influence
    // here.
    if (FrameGradient* g = _gradient.Get()) {
        g->ApplyStyle(p.BuildingType() == BuildingType::Landmark ? FrameGradientType::UltraRareInner
                                                                 : FrameGradientAssetCollection::TypeFor(p.SurfaceType()));
    }
}

void BuildingImageSurfaceGradient::Disable() {
    if (FrameGradient* g = _gradient.Get()) g->ApplyStyle(FrameGradientType::ChestInner);
}

void BuildingImageSurfaceIcon::SetBuildingProperties(const BuildingProperties& p, bool, const MaterialPtr& m, float) {
    Paint(m);
    auto surface = SurfaceSpritesOf(p.SurfaceType());
    SpritePtr icon = surface ? surface->Icon() : nullptr;
    if (UI::Image* image = _image.Get()) image->SetSprite(icon);
    GetGameObject()->SetActive(icon != nullptr);
}

}  // namespace Korv
