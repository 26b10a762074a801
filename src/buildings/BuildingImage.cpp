/*
 * Draws a building, or a plain sprite, as a UI picture with its surroundings: frame, outline,
 * rays, floor, shadow and badges. For a building, a hidden template view is built, its sprites and
 * animations are read, and it is destroyed again once they have been copied. Both forms of
 * Initialize pass through InitializeInner, which clears the old child layers, picks the target
 * image and works out the size; the components are then given the resulting material or disabled.
 * If the building assets are not yet available, the request is kept and Update repeats it later.
 * Create builds the whole object tree and wires it to the BuildingImage.
 */
#include "buildings/BuildingImage.h"

#include <algorithm>
#include <cmath>

#include "island/BuildingProperties.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "content/assets/MaterialAssetCollection.h"
#include "core/GlobalState.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridTileView.h"
#include "ui/AnimatedSprite.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/FrameGradient.h"
#include "ui/KitWidgets.h"

namespace Korv {

namespace {

// Fallback materials, made once per shading.
MaterialPtr& FallbackMaterial(bool greyscale) {
    // Handed out by reference, so that callers can fill the slot and the registered reset can
    // empty it.
    static MaterialPtr plain, grey;
    return greyscale ? grey : plain;
}
// The constant exists so that the registration runs during static initialisation. The reset drops
// these two references; BuildingImageMaterial then makes new materials at the next need.
const bool fallbackMaterialsRegistered = GlobalState::Register("BuildingImageMaterials", [] {
    FallbackMaterial(false).reset();
    FallbackMaterial(true).reset();
});

// The template's look, read off a view built for the moment.
struct TemplatePicture {
    SpritePtr mainSprite;
    // This pointer and those in children lead into the template view, so they are valid until its
    // holder is destroyed. The main sprite is held by its own pointer and does not have that
    // limit.
    const AnimatedSprite* animation = nullptr;
    std::vector<const ChildSpriteRenderer*> children;
};

GameObject* UIObject(const char* name, GameObject* parent, Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    UI::RectTransform::Of(o)->SetSizeDelta(size);
    return o;
}

// A soft starburst for the sale and landmark rays.
}  // namespace

// Looks in the asset collection first and falls back to one of two shared materials. With no
// asset, UIClipGreyscale and SpriteGreyScale both get the same grey one, and a type outside the
// three listed below gets the plain one.
MaterialPtr BuildingImageMaterial(MaterialType materialType) {
    if (auto* collection = MaterialAssetCollection::Instance(); collection && collection->ContainsAsset(materialType))
        return collection->GetAsset(materialType);
    const bool greyscale = materialType == MaterialType::UIClipGreyscale ||
                           materialType == MaterialType::UITransparentGreyscale ||
                           materialType == MaterialType::SpriteGreyScale;
    MaterialPtr& m = FallbackMaterial(greyscale);
    if (!m) m = std::make_shared<Material>(greyscale ? "UIGreyscale" : "UI", greyscale ? Shading::Greyscale : Shading::Sprite);
    return m;
}

// Replaces the whole list. The components are held weakly, as they belong to their game objects,
// and are later called in the order given here.
void BuildingImage::SetComponents(std::vector<BuildingImageComponent*> components) {
    _components.clear();
    for (BuildingImageComponent* c : components) _components.emplace_back(c);
}

// Skips layers whose object is already gone, so the result can be shorter than the stored list.
std::vector<ChildImage*> BuildingImage::Animations() const {
    std::vector<ChildImage*> out;
    for (const auto& a : _animations)
        if (ChildImage* c = a.Get()) out.push_back(c);
    return out;
}

void BuildingImage::Initialize(const BuildingProperties* buildingProperties, MaterialType materialType,
                               float maxImageWidth, bool hasSale, bool showSpecialComponents) {
    // Returns before anything is touched: the picture shown and a request still waiting both stay
    // as they were.
    if (materialType == MaterialType::None) {
        Log::Error("Material type cant be `None` for `BuildingImage`");
        return;
    }
    // A new request replaces one that is still waiting; otherwise Update would later draw the
    // older building over this one.
    _waiting.reset();
    if (!buildingProperties) return;
    // There is no return here: the picture is set up at once with whatever can be had, and Update
    // does it again when the assets arrive. The building is kept as a pointer, so it must live
    // until then.
    if (!BuildingsAssetCollection::IsAvailable())
        _waiting = Waiting{buildingProperties, materialType, maxImageWidth, hasSale, showSpecialComponents};
    // The template is built for a moment, read and dropped: the picture
    // shares its sprites, never its objects.
    GameObject* holder = nullptr;
    TemplatePicture picture;
    if (auto* templates = BuildingsAssetCollection::Instance()) {
        // A key without a builder is no error. The picture then keeps a null sprite, no animation
        // and no children, and the rest still runs with those.
        if (const GridTileViewBuilder build = templates->GetAsset(buildingProperties->BaseKey())) {
            holder = GameObject::Create("BuildingImageTemplate");
            // Switched off before the view is built beneath it, so the template never shows in the
            // scene.
            holder->SetActive(false);
            if (GridTileView* view = build(holder); view && view->Renderer()) {
                GridObjectSpriteRenderer* renderer = view->Renderer();
                if (SpriteRenderer* main = renderer->GetSpriteRenderer()) picture.mainSprite = main->GetSprite();
                picture.animation = renderer->GetAnimatedSprite();
                for (const ChildSpriteRenderer* child : renderer->ChildSpriteRenderers()) picture.children.push_back(child);
            }
        }
    }
    const Inner inner = InitializeInner(picture.mainSprite, materialType, maxImageWidth, true);
    // Runs for a null animation too, which turns the component off, so the frames of a previous
    // building do not play on over this one.
    SetAnimatedSpriteImage(_mainImageAnimation.Get(), picture.animation);
    // Has to follow InitializeInner, which destroys the child layers of the last building and
    // would take these with them.
    for (const ChildSpriteRenderer* child : picture.children) CreateAnimatedSpriteImage(*child, inner.material);
    for (const auto& ref : _components) {
        BuildingImageComponent* c = ref.Get();
        if (!c) continue;
        // The components get the final width, after the limit set by the sprite, and not the
        // maximum that was asked for.
        if (showSpecialComponents) c->SetBuildingProperties(*buildingProperties, hasSale, inner.material, inner.width);
        else c->Disable();
    }
    // Comes last because the animation and child pointers read above lead into this object.
    if (holder) GameObject::Destroy(holder);
}

void BuildingImage::TryInitialize(const BuildingProperties* buildingProperties, MaterialType materialType,
                                  float maxImageWidth, bool hasSale, bool showSpecialComponents) {
    // A null building hides the whole object instead of leaving the former picture in view.
    GetGameObject()->SetActive(buildingProperties != nullptr);
    if (buildingProperties) Initialize(buildingProperties, materialType, maxImageWidth, hasSale, showSpecialComponents);
}

void BuildingImage::Initialize(const SpritePtr& sprite, MaterialType materialType, float maxImageWidth,
                               bool showSpecialComponents) {
    _waiting.reset();
    // Unlike the building form, this one accepts MaterialType::None, which gives a null material.
    const Inner inner = InitializeInner(sprite, materialType, maxImageWidth, false);
    // A plain sprite has no frames, and an animation left on from an earlier building could
    // replace it.
    if (AnimatedSpriteImage* a = _mainImageAnimation.Get()) a->SetEnabled(false);
    for (const auto& ref : _components) {
        BuildingImageComponent* c = ref.Get();
        if (!c) continue;
        if (showSpecialComponents) c->SetImage(inner.material);
        else c->Disable();
    }
}

BuildingImage::Inner BuildingImage::InitializeInner(const SpritePtr& mainSprite, MaterialType materialType,
                                                    float maxImageWidth, bool isBuilding) {
    CleanExistingAnimationObjects();
    Inner inner;
    inner.material = materialType == MaterialType::None ? nullptr : BuildingImageMaterial(materialType);
    UI::Image* icon = _iconImage.Get();
    // A building goes to the main image; a plain sprite goes to the icon image if there is one,
    // else to the main image too. The next two lines enable the chosen image and disable the
    // other, so that two pictures never overlap.
    UI::Image* target = isBuilding || !icon ? _image.Get() : icon;
    if (UI::Image* main = _image.Get()) main->SetEnabled(main == target);
    if (icon) icon->SetEnabled(icon == target);
    inner.width = maxImageWidth;
    // Keeps small sprites from being blown up. With a maximum of 200, a sprite 120 wide is drawn
    // at 120, or at 200 if upscaling is allowed; one 300 wide is drawn at 200 either way.
    if (mainSprite && !_allowUpscale) inner.width = std::min(maxImageWidth, mainSprite->Rect().width);
    _width = inner.width;
    if (!target) return inner;
    target->SetSprite(mainSprite);
    target->SetMaterial(inner.material);
    target->SetPreserveAspect(true);
    // The height follows the sprite's shape, as the template's layout does.
    const float aspect = mainSprite && mainSprite->Rect().width > 0
                             ? mainSprite->Rect().height / mainSprite->Rect().width
                             : 1.0f;
    // A sprite of 240 by 360 with a maximum width of 120 has an aspect of 1.5 and becomes 120 by
    // 180. A missing sprite, or one without width, gives a square.
    const Vector2 size{inner.width, inner.width * aspect};
    // With a building root the image inside is laid out by its anchors, so the root is resized and
    // the image follows. Setting the image's own size delta as well would add to that.
    if (UI::RectTransform* root = _buildingRoot.Get(); root && isBuilding) {
        root->SetSizeDelta(size);
    } else {
        target->GetRectTransform()->SetSizeDelta(size);
    }
    return inner;
}

void BuildingImage::SetAnimatedSpriteImage(AnimatedSpriteImage* target, const AnimatedSpriteBase* source) {
    if (!target) return;
    // Also the switch for reuse: a null source turns the target off, and a later source turns it
    // on again.
    target->SetEnabled(source != nullptr);
    if (!source) return;
    target->SetAnimationMode(source->GetAnimationMode());
    target->SetFPS(source->FPS());
    target->SetWaitAtEndSeconds(source->WaitAtEndSeconds());
    target->ReplaceSprites(source->Sprites());
    // The frames and timing are replaced first. An animation that is already running is not
    // started a second time.
    if (!target->IsPlaying()) target->Play();
}

void BuildingImage::CreateAnimatedSpriteImage(const ChildSpriteRenderer& original, const MaterialPtr& material) {
    // A child can opt out of previews, and then gets no layer at all.
    if (!original.ShowInPreview()) return;
    UI::Image* main = _image.Get();
    if (!main || !_childImageTemplate) return;
    // The copy is made beneath the main image, so it moves and scales with the building.
    ChildImage* copy = _childImageTemplate(main->GetGameObject());
    if (!copy) return;
    auto* animation = copy->GetGameObject()->GetComponent<AnimatedSpriteImage>();
    const AnimatedSprite* source = original.GetAnimatedSprite();
    // A child without animation becomes a still layer: its animation component is turned off and
    // the renderer's sprite is used, or none if it has no renderer.
    if (!source) {
        if (animation) animation->SetEnabled(false);
        const SpriteRenderer* renderer = original.GetSpriteRenderer();
        copy->SetSprite(renderer ? renderer->GetSprite() : nullptr);
    } else {
        SetAnimatedSpriteImage(animation, source);
    }
    // The layer takes the building's material, so a greyscale building does not keep coloured
    // parts.
    if (UI::Image* image = copy->GetImage()) image->SetMaterial(material);
    _animations.emplace_back(copy);
}

void BuildingImage::CleanExistingAnimationObjects() {
    // Layers already destroyed elsewhere yield null and are skipped. The list is cleared
    // afterwards, so calling this twice does no harm.
    for (const auto& a : _animations)
        if (ChildImage* c = a.Get()) GameObject::Destroy(c->GetGameObject());
    _animations.clear();
}

void BuildingImage::Update() {
    if (!_waiting || !BuildingsAssetCollection::IsAvailable()) return;
    // A stored request has passed the checks for a null building and for None, so the repeat gets
    // past them too. Initialize empties _waiting, and so each request is repeated once.
    const Waiting w = *_waiting;
    Initialize(w.building, w.materialType, w.maxImageWidth, w.hasSale, w.showSpecialComponents);
}

// Drops the waiting request as well, or Update would bring the picture back. The main image keeps
// its sprite; the extras around it are what goes.
void BuildingImage::Deinitialize() {
    _waiting.reset();
    if (AnimatedSpriteImage* a = _mainImageAnimation.Get()) a->SetEnabled(false);
    for (const auto& ref : _components)
        if (BuildingImageComponent* c = ref.Get()) c->Disable();
    CleanExistingAnimationObjects();
}

void BuildingImage::OnDestroy() {
    CleanExistingAnimationObjects();
    UI::UIBehaviour::OnDestroy();
}

// Sizes are fractions of look.size, so one layout serves every scale. Siblings made later are
// drawn over earlier ones, which makes the order of the blocks below the order of the layers, from
// frame to badges.
BuildingImage* BuildingImage::Create(GameObject* parent, const Look& look) {
    const float s = look.size;
    GameObject* root = UIObject("BuildingImage", parent, {s, s});
    std::vector<BuildingImageComponent*> components;
    auto imageObject = [](const char* name, GameObject* under, Vector2 size) {
        GameObject* o = UIObject(name, under, size);
        auto* image = o->AddComponent<UI::Image>();
        image->SetRaycastTarget(false);
        return image;
    };

    if (look.frame) {
        UI::Image* frame = imageObject("SurfaceFrame", root, {s, s});
        frame->GetRectTransform()->Stretch();
        frame->SetType(UI::Image::Type::Sliced);
        auto* background = frame->GetGameObject()->AddComponent<BuildingImageSurfaceBackgroundSprite>();
        background->SetImageTarget(frame);
        components.push_back(background);
        auto* gradient = frame->GetGameObject()->AddComponent<FrameGradient>();
        auto* gradientComponent = frame->GetGameObject()->AddComponent<BuildingImageSurfaceGradient>();
        gradientComponent->SetGradient(gradient);
        components.push_back(gradientComponent);
    }
    // The rarity's outline is a tinted glow filling the square: behind the
    // building, or it would wash the building in its colour.
    UI::Image* outline = imageObject("Outline", root, {s, s});
    outline->GetRectTransform()->Stretch();
    outline->SetType(UI::Image::Type::Sliced);
    auto* outlineComponent = outline->GetGameObject()->AddComponent<BuildingImageOutline>();
    outlineComponent->SetImageTarget(outline);
    outlineComponent->SetOutlineType(look.outline);
    components.push_back(outlineComponent);

    // A tenth larger than the square, so the rays reach past its edge: 110 units for a picture of
    // 100.
    GameObject* raysObject = UIObject("Rays", root, {s * 1.1f, s * 1.1f});
    UI::Image* rays = raysObject->AddComponent<UI::Image>();
    rays->SetSprite(Kit::RaysSprite());
    rays->SetRaycastTarget(false);
    components.push_back(raysObject->AddComponent<BuildingImageRays>());

    UI::Image* floor = imageObject("Floor", root, {s * 0.8f, s * 0.4f});
    floor->SetPreserveAspect(true);
    auto* floorComponent = floor->GetGameObject()->AddComponent<BuildingImageSurfaceFloor>();
    floorComponent->SetImageTarget(floor);
    components.push_back(floorComponent);

    UI::Image* shadow = imageObject("Shadow", root, {s * 0.7f, s * 0.16f});
    shadow->SetSprite(UI::Controls::MakeRoundedSprite(32, 16, 0, Color::White(), Color::White(), "BuildingShadow"));
    // Tints the white sprite to black at 18 per cent opacity.
    shadow->SetColor(Color(0, 0, 0, 0.18f));
    auto* shadowComponent = shadow->GetGameObject()->AddComponent<BuildingImageShadow>();
    shadowComponent->SetImageTarget(shadow);
    components.push_back(shadowComponent);

    UI::Image* main = nullptr;
    GameObject* buildingRoot = nullptr;
    if (look.buildingShare < 1.0f) {
        buildingRoot = UIObject("BuildingRoot", root, {s, s});
        main = imageObject("MainImage", buildingRoot, {s, s});
        // Half of the free share goes to each side. A share of 0.8 gives an inset of 0.1 and
        // anchors from 0.1 to 0.9; when InitializeInner makes the root 120 by 180, the image
        // measures 96 by 144. The zero size delta leaves the size to the anchors alone.
        const float inset = (1.0f - look.buildingShare) * 0.5f;
        UI::RectTransform* r = main->GetRectTransform();
        r->SetAnchors({inset, inset}, {1 - inset, 1 - inset});
        r->SetSizeDelta({0, 0});
    } else {
        // Without a root this is just a starting size, which InitializeInner overwrites.
        main = imageObject("MainImage", root, {s * 0.8f, s * 0.8f});
    }
    auto* animation = main->GetGameObject()->AddComponent<AnimatedSpriteImage>();
    animation->SetImage(main);
    // Off until a building with an animation is shown.
    animation->SetEnabled(false);

    auto badge = [&](const char* name, Vector2 anchor, Color color) {
        UI::Image* image = imageObject(name, root, {s * 0.18f, s * 0.18f});
        UI::RectTransform* rect = image->GetRectTransform();
        rect->SetAnchors(anchor, anchor);
        // The offset points inward from the corner. For a size of 100, a badge on the left edge
        // moves 12 to the right, one on the right edge 12 to the left, and both move 12 down.
        rect->SetAnchoredPosition({anchor.x < 0.5f ? s * 0.12f : -s * 0.12f, -s * 0.12f});
        image->SetSprite(UI::Controls::MakeRoundedSprite(48, 24, 3, color, Color::White(), std::string(name) + "Badge"));
        return image;
    };
    UI::Image* boost = badge("BoostIcon", {1, 1}, Color(0.55f, 0.3f, 0.85f, 1));
    // A child of the badge, so it stays on it and is drawn above it.
    UI::Image* boostSymbol = imageObject("BoostSymbol", boost->GetGameObject(), {s * 0.13f, s * 0.13f});
    boostSymbol->SetPreserveAspect(true);
    auto* boostComponent = boost->GetGameObject()->AddComponent<BuildingImageBoostIcon>();
    boostComponent->SetImageTarget(boost);
    components.push_back(boostComponent);
    UI::Image* gold = badge("GoldIcon", {0, 1}, Color(0.98f, 0.75f, 0.15f, 1));
    auto* goldComponent = gold->GetGameObject()->AddComponent<BuildingImageGoldIcon>();
    goldComponent->SetImageTarget(gold);
    components.push_back(goldComponent);

    UI::Image* surfaceIcon = imageObject("SurfaceIcon", root, {s * 0.16f, s * 0.16f});
    UI::RectTransform* iconRect = surfaceIcon->GetRectTransform();
    iconRect->SetAnchors({0, 0}, {0, 0});
    // Anchored at the bottom left, so both offsets are positive to move the icon inward.
    iconRect->SetAnchoredPosition({s * 0.11f, s * 0.11f});
    surfaceIcon->SetPreserveAspect(true);
    auto* surfaceIconComponent = surfaceIcon->GetGameObject()->AddComponent<BuildingImageSurfaceIcon>();
    surfaceIconComponent->SetImageTarget(surfaceIcon);
    components.push_back(surfaceIconComponent);

    auto* picture = root->AddComponent<BuildingImage>();
    // No icon image is set here, so for pictures made by Create a plain sprite also lands on the
    // main image.
    picture->SetImage(main);
    picture->SetMainImageAnimation(animation);
    picture->SetAllowUpscale(look.allowUpscale);
    // Left unset for a full share, which makes InitializeInner size the image itself.
    if (buildingRoot) picture->SetBuildingRoot(UI::RectTransform::Of(buildingRoot));
    picture->SetComponents(std::move(components));
    // Child layers lie over the building, the size of the building.
    picture->SetChildImageTemplate([](GameObject* parent) -> ChildImage* {
        // The function captures nothing from Create, so it can be kept and called for as long as
        // the picture lives. The parent it receives is the main image's object.
        GameObject* o = GameObject::Create("ChildImage", parent);
        UI::RectTransform::Of(o)->Stretch();
        auto* image = o->AddComponent<UI::Image>();
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        auto* animation = o->AddComponent<AnimatedSpriteImage>();
        animation->SetImage(image);
        auto* child = o->AddComponent<ChildImage>();
        child->Setup(image, animation);
        return child;
    });
    return picture;
}

}  // namespace Korv
