/*
 * Builds in code the object trees for building views, construction yards, upgrade signs, overhead
 * icons, progress overlays and the placement preview. Public functions hand out builders: small
 * lambdas that hold a shared set of pictures and make a fresh tree under whatever parent they are
 * given. That set is loaded through the art library and shared, so many views cost one load.
 * Rarely needed parts, such as sign contents, ambient particles, yards and preview plates, are put
 * off until first use. RegisterWithIslandTemplates connects all this to the island, providing the
 * overlay templates before it returns a view builder.
 */
#include "buildings/BuildingViewTemplates.h"

#include <algorithm>
#include <cmath>

#include "buildings/BuildingArt.h"
#include "buildings/BuildingIcons.h"
#include "buildings/BuildingKindViews.h"
#include "buildings/BuildingParticles.h"
#include "buildings/BuildingPreviewView.h"
#include "island/BuildingProperties.h"
#include "island/BuildingUnderlay.h"
#include "buildings/CommercialBuildingProperties.h"
#include "buildings/ConstructionYardAnimationView.h"
#include "buildings/UpgradeSign.h"
#include "content/properties/Properties.h"
#include "economy/types/CurrencyType.h"
#include "economy/IPlingManager.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/input/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/FeatureOverlayTemplates.h"
#include "island/GridTileIconManager.h"
#include "island/IslandViewTemplates.h"
#include "island/IsometricGridView.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/KorvText.h"
#include "ui/LocalizedText.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

namespace {

// One grid cell is drawn as a diamond W wide and H tall; footprints, fallback sizes and plates are
// all multiples of these two.
constexpr float W = IsometricGridView::ElementSize.x;
constexpr float H = IsometricGridView::ElementSize.y;

// The pictures the templates share, loaded once per library.
struct Art {
    FloorSprites floor;
    ScaffoldingSprites scaffolding;
    SpritePtr smoke, bang, sparkle, glow, coin;
    std::vector<SpritePtr> confetti, scissors;
    SpritePtr levelZeroSign, upgradedSign, levelBalloon, fastForward, barBack, barFill, barFillVIP;
    SpritePtr bannerWhole, bannerLeft, bannerRight;
    // A value may be null when the picture is missing, but LoadArt stores a key for each type it
    // lists, which is what lets the icon builders use at() on them.
    std::map<GridTileIconType, SpritePtr> icons;
    std::vector<ProfitIcon> profitIcons;
    // The level 1 picture of each building, by base key.
    std::map<std::string, SpritePtr> kinds;
};
using ArtPtr = std::shared_ptr<const Art>;

// Turns a missing picture into null, so that callers can choose a fallback or show nothing.
SpritePtr Find(const ArtLibrary& library, const std::string& name) {
    return library.Has(name) ? library.Get(name) : nullptr;
}

ArtPtr LoadArt(const ArtLibrary& library) {
    auto art = std::make_shared<Art>();
    art->floor = BuildingArt::ConstructionFloor(library);
    art->scaffolding = BuildingArt::Scaffolding(library);
    art->smoke = Find(library, "Particles/Smoke0");
    art->bang = Find(library, "Particles/Bang");
    art->sparkle = Find(library, "Particles/Sparkle");
    art->glow = Find(library, "Particles/Glow");
    art->coin = Find(library, "Particles/Coin");
    // Missing frames are skipped and leave no gap: if one of the four is absent, the vector holds
    // three. It can also be empty, so users check before taking the first.
    for (int i = 0; i < 4; ++i)
        if (auto s = Find(library, "Particles/Confetti" + std::to_string(i))) art->confetti.push_back(s);
    for (int i = 0; i < 3; ++i)
        if (auto s = Find(library, "Icons/Scissors" + std::to_string(i))) art->scissors.push_back(s);
    art->levelZeroSign = Find(library, "Icons/UpgradeSignLevel0");
    art->upgradedSign = Find(library, "Icons/UpgradeSignUpgraded");
    art->levelBalloon = Find(library, "Icons/LevelBalloon");
    art->fastForward = Find(library, "Icons/FastForward");
    art->barBack = Find(library, "Icons/ProgressBarBack");
    art->barFill = Find(library, "Icons/ProgressBarFill");
    art->barFillVIP = Find(library, "Icons/ProgressBarFillVIP");
    art->bannerWhole = Find(library, "Icons/OpeningBanner");
    art->bannerLeft = Find(library, "Icons/OpeningBannerLeft");
    art->bannerRight = Find(library, "Icons/OpeningBannerRight");
    for (GridTileIconType type :
         {GridTileIconType::Demolish, GridTileIconType::MissingRoad, GridTileIconType::NoEmployees,
          GridTileIconType::UpgradeArrow, GridTileIconType::MultiTapCollect, GridTileIconType::CommercialConvert,
          GridTileIconType::UnlockAtLevelBalloon, GridTileIconType::FishingMinigame})
        art->icons[type] = Find(library, "Icons/" + EnumNames<GridTileIconType>::Name(type));
    // A key to collect on a visited island shows the key itself.
    art->icons[GridTileIconType::IslandVisitingCollect] = Find(library, "Currencies/SilverKeyMedium");
    // Full profit shows the currency's profit coin; not yet full, the same dimmed.
    for (CurrencyType type : {CurrencyType::Cash, CurrencyType::Gold, CurrencyType::XP, CurrencyType::SilverKey,
                              CurrencyType::GoldKey, CurrencyType::DiamondKey}) {
        const std::string name = EnumNames<CurrencyType>::Name(type);
        // For a currency named Cash this tries "Currencies/CashProfit" and falls back to
        // "Currencies/CashMedium". With neither there is no entry for the currency at all. The
        // third field may still be null when only the profit picture exists.
        SpritePtr full = Find(library, "Currencies/" + name + "Profit");
        if (!full) full = Find(library, "Currencies/" + name + "Medium");
        if (full) art->profitIcons.push_back({type, full, Find(library, "Currencies/" + name + "Medium")});
    }
    for (const auto& [key, levels] : library.BuildingLevels()) art->kinds[key] = library.BuildingSprite(key, 1);
    return art;
}

// Made once per library: every building kind's template and every island
// view's asks for the same set.
ArtPtr SharedArt(const ArtLibrary& library) {
    return library.Shared<Art>("BuildingViewTemplates", [&library] { return LoadArt(library); });
}

// A diamond of u x v cells from its bottom corner, in view space.
std::vector<Vector2> Footprint(GridSize size) {
    // The corners run bottom, right, top, left. For u = 2 and v = 1 they are (0, 0), (W/2, H/2),
    // (-W/2, 3H/2) and (-W, H): v stretches the diamond to the right and u to the left.
    const float u = static_cast<float>(size.u), v = static_cast<float>(size.v);
    return {{0, 0}, {v * W / 2, v * H / 2}, {(v - u) * W / 2, (u + v) * H / 2}, {-u * W / 2, u * H / 2}};
}

// The sprite may be null, as for the preview's floor and hole, which begin without a picture.
SpriteRenderer* AddSprite(GameObject* parent, const std::string& name, const SpritePtr& sprite, const char* layer,
                          Vector3 position = {}) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetLocalPosition(position);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayerName(layer);
    return r;
}

// A one-shot puff or a slow drift of one picture.
ParticleSystem* Particles(GameObject* parent, const std::string& name, const SpritePtr& sprite, bool loop, float rate,
                          int burst, float lifetime, float speed, float size, Color color, Vector3 position = {}) {
    GameObject* o = GameObject::Create(name, parent);
    // Asleep while it is set up: under a showing parent an effect wakes as
    // it is added, playing by default and adding a renderer of its own.
    o->SetActive(false);
    o->SetLocalPosition(position);
    auto* p = o->AddComponent<ParticleSystem>();
    p->main.loop = loop;
    // A looping effect runs in cycles of five seconds; a one-shot is over in 0.6 seconds of
    // emission, though its particles live on for their own lifetime.
    p->main.duration = loop ? 5.0f : 0.6f;
    // Nothing plays by being woken; whoever owns the effect starts it.
    p->main.playOnAwake = false;
    // The given values are upper limits. A lifetime of 2.2 yields particles living 1.54 to 2.2
    // seconds, and a speed of 0.35 yields 0.175 to 0.35, so that the puffs don't move as one.
    p->main.startLifetime = ParticleRange{lifetime * 0.7f, lifetime};
    p->main.startSpeed = ParticleRange{speed * 0.5f, speed};
    p->main.startSize = ParticleRange{size * 0.7f, size};
    p->main.startColor = color;
    p->main.maxParticles = 60;
    p->emission.rateOverTime = rate;
    // An effect uses the rate or the burst: the yard's smoke has rate 3 and burst 0, its bang rate
    // 0 and burst 14. With both at zero it would emit nothing.
    if (burst > 0) p->emission.bursts.push_back(ParticleBurst{0, burst, 1, 0.01f});
    p->shape.shape = ParticleShape::Circle;
    p->shape.radius = 0.3f;
    p->colorOverLifetime.enabled = true;
    p->colorOverLifetime.start = color;
    // The end colour keeps the red, green and blue and drops only the opacity, so particles fade
    // without changing hue.
    p->colorOverLifetime.end = Color(color.r, color.g, color.b, 0);
    p->sizeOverLifetime.enabled = true;
    // Each particle swells from 0.6 to 1.3 times its start size while it fades.
    p->sizeOverLifetime.start = 0.6f;
    p->sizeOverLifetime.end = 1.3f;
    // Added by hand while the object sleeps, so the sprite and layer are in place when the effect
    // wakes.
    auto* renderer = o->AddComponent<ParticleSystemRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName(BuildingViewTemplates::ObjectLayer);
    o->SetActive(true);
    return p;
}


// A slow float up and down, for ever.
Tweening::Tweener* BobTween(GameObject* target, float height, float seconds) {
    auto* track = target->AddComponent<Tweening::TransformLocalPositionYTweenerTrack>();
    track->Setup(target, 0.0f, height, 0.0f, seconds);
    // The curve ends where it starts, so the loop has no jump. With height 6 and 1.6 seconds, the
    // target is at the top after 0.8 seconds and back down at 1.6.
    AnimationCurve c;
    c.AddKey(0, 0);
    c.AddKey(0.5f, 1);
    c.AddKey(1, 0);
    track->SetCurve(std::move(c));
    auto* tweener = target->AddComponent<Tweening::Tweener>();
    tweener->SetTracks({track});
    tweener->SetLoop(true);
    return tweener;
}

// As the progress of a tween this reaches the end value at half time and returns to the start, so
// a bounce needs no second tween to restore the target.
AnimationCurve UpAndBack() {
    AnimationCurve c;
    c.AddKey(0, 0);
    c.AddKey(0.5f, 1);
    c.AddKey(1, 0);
    return c;
}

// ---- the construction yard ----

ConstructionYardAnimationView* BuildYard(GameObject* parent, const ArtPtr& art) {
    // Makes one yard for one building. The sprites are handed over in the template, and the yard
    // makes its floor tiles and scaffolding pieces later through the two factories below.
    GameObject* o = GameObject::Create("ConstructionYard", parent);
    ConstructionYardAnimationView::Template t;
    t.floorSprites = art->floor;
    t.scaffoldingSprites = art->scaffolding;
    // Separate parents keep the ground tiles and the scaffolding pieces apart, so each group can
    // be handled as a whole.
    t.floorParent = GameObject::Create("Floor", o);
    t.scaffoldingParent = GameObject::Create("Scaffolding", o);
    // The yard needs a building picture of its own, because the view hides its renderer for as
    // long as a yard stands.
    GameObject* copy = GameObject::Create("Building", o);
    auto* copySprite = copy->AddComponent<SpriteRenderer>();
    copySprite->SetSortingLayerName(BuildingViewTemplates::ObjectLayer);
    t.buildingRenderer = copy->AddComponent<GridObjectSpriteRenderer>();
    t.buildingRenderer->Setup(copySprite);
    // The yard's tap outline: data for picking by cell, never hit itself.
    GameObject* outline = GameObject::Create("TapOutline", o);
    outline->SetActive(false);
    t.buildingCollider = outline->AddComponent<PolygonCollider2D>();
    // The factory captures nothing and sets no picture, only the layer and the renderer; the tile
    // has to be given its sprite afterwards.
    t.floorTemplate = [](GameObject* floorParent) {
        GameObject* tile = GameObject::Create("FloorTile", floorParent);
        auto* r = tile->AddComponent<SpriteRenderer>();
        r->SetSortingLayerName(BuildingViewTemplates::ObjectLayer);
        auto* component = tile->AddComponent<ConstructionFloorTile>();
        component->SetSpriteRenderer(r);
        return component;
    };
    t.scaffoldingTemplate = [](GameObject* scaffoldingParent) {
        GameObject* piece = GameObject::Create("Scaffolding", scaffoldingParent);
        auto* r = piece->AddComponent<SpriteRenderer>();
        r->SetSortingLayerName(BuildingViewTemplates::ObjectLayer);
        auto* component = piece->AddComponent<ConstructionScaffolding>();
        component->SetSpriteRenderer(r);
        return component;
    };
    t.smokeParticles = Particles(o, "Smoke", art->smoke, true, 3, 0, 2.2f, 0.35f, 0.45f, Color(1, 1, 1, 0.8f), {0, 60, 0});
    // Without a bang picture the burst uses the smoke one. It starts at height 30, below the smoke
    // at 60.
    t.bangParticles = Particles(o, "Bang", art->bang ? art->bang : art->smoke, false, 0, 14, 0.7f, 1.6f, 0.6f,
                                Color(1, 0.95f, 0.8f, 1), {0, 30, 0});
    auto* yard = o->AddComponent<ConstructionYardAnimationView>();
    yard->Setup(std::move(t));
    return yard;
}

// ---- the upgrade sign ----

// The sign's pictures, level text on its own canvas, and sparkle, made under
// the sign's object when it first shows.
UpgradeSign::Template BuildSignParts(GameObject* sign, const Art& art) {
    // Made asleep and woken whole, as on a sign built hidden: the text's
    // canvas and the sparkle take their settings when they wake, which under
    // a sign already showing would be before they are set.
    GameObject* o = GameObject::Create("Parts", sign);
    // Everything down to the last line is set while asleep; a part added after the wake-up call
    // would start with default settings.
    o->SetActive(false);
    UpgradeSign::Template t;
    t.levelZeroIcon = AddSprite(o, "LevelZero", art.levelZeroSign, BuildingViewTemplates::ObjectLayer);
    t.upgradedIcon = AddSprite(o, "Upgraded", art.upgradedSign, BuildingViewTemplates::ObjectLayer);
    // The pictures are shown at 55 percent of their size, while the text canvas below is a sibling
    // and keeps its own scale.
    for (SpriteRenderer* r : {t.levelZeroIcon, t.upgradedIcon}) r->GetGameObject()->SetLocalScale({0.55f, 0.55f, 1});
    // The sign starts on the picture for level zero, and only one of the two is active.
    t.upgradedIcon->GetGameObject()->SetActive(false);
    GameObject* canvasObject = GameObject::Create("LevelText", o);
    UI::RectTransform::Of(canvasObject)->SetSizeDelta({36, 24});
    canvasObject->SetLocalPosition({0, 1, 0});
    // The text needs a canvas of its own in world space, since the sign stands among sprites and
    // not on a screen canvas. It shares the sprites' sorting layer so that it can be ordered with
    // them.
    t.textCanvas = canvasObject->AddComponent<UI::Canvas>();
    t.textCanvas->SetRenderMode(UI::RenderMode::WorldSpace);
    t.textCanvas->SetSortingLayerName(BuildingViewTemplates::ObjectLayer);
    auto* text = canvasObject->AddComponent<KorvText>();
    text->SetFontSize(18);
    text->SetAlignment(UI::TextAnchor::MiddleCenter);
    // The number is for reading only and must not take pointer input.
    text->SetRaycastTarget(false);
    t.currentLevelText = text;
    t.lowLevelColor = Color(0.9f, 0.25f, 0.2f, 1);
    t.midLevelColor = Color(1.0f, 0.6f, 0.1f, 1);
    t.highLevelColor = Color(0.3f, 0.75f, 0.2f, 1);
    GameObject* sparkle = GameObject::Create("MaxLevelSparkle", o);
    auto* particles = sparkle->AddComponent<BuildingParticles>();
    // Only the second of the two effects is given, a burst of six sparkles; the first is left
    // null.
    particles->SetParticles(nullptr, Particles(sparkle, "Sparkle", art.sparkle, false, 0, 6, 0.9f, 0.4f, 0.25f,
                                               Color(1, 0.95f, 0.5f, 1)));
    t.maxLevelParticles = particles;
    o->SetActive(true);
    return t;
}

UpgradeSign* BuildSign(GameObject* parent, const ArtPtr& art, Vector3 position) {
    GameObject* o = GameObject::Create("UpgradeSign", parent);
    // Hidden until a level first shows it; its parts are made then.
    o->SetActive(false);
    o->SetLocalPosition(position);
    auto* sign = o->AddComponent<UpgradeSign>();
    // The lambda holds the art by shared pointer because it runs much later, when the sign first
    // shows, by which time the caller's own pointer may be gone.
    sign->Setup([art](GameObject* signObject) { return BuildSignParts(signObject, *art); });
    return sign;
}

// The view's own classes, found once by its maker: a cast per question costs
// more than the rest of a small part, thousands of times over.
struct KindParts {
    // A null pointer says that the view isn't of that class. At most one of the three is set for a
    // view made by BuildKindView.
    CommercialBuildingView* shop = nullptr;
    LandmarkBuildingView* landmark = nullptr;
    bool residential = false;
};

// Used where the view was made by someone else and its class has to be asked for; BuildKindView
// knows the class and fills the struct itself. The values are listed in the order of the struct's
// fields.
KindParts KindPartsOf(BuildingView* view) {
    return {dynamic_cast<CommercialBuildingView*>(view), dynamic_cast<LandmarkBuildingView*>(view),
            dynamic_cast<ResidentialBuildingView*>(view) != nullptr};
}

// A glow behind the picture and puffs in front, made at the first burst,
// which comes twenty seconds or more after the view.
BuildingParticles* AmbientParticles(GameObject* o, const SpritePtr& glow, const SpritePtr& puff, float height) {
    GameObject* ambient = GameObject::Create("Particles", o);
    auto* particles = ambient->AddComponent<BuildingParticles>();
    // The sprites and height are captured by value, since the effects are made long after this
    // call returns. On a picture 100 high the glow sits at 40 and the puffs at 70.
    particles->SetParticlesBuilder([glow, puff, height](GameObject* ambientObject) {
        return std::pair{Particles(ambientObject, "Back", glow, false, 0, 3, 1.2f, 0.2f, 0.5f, Color(1, 1, 0.8f, 0.5f),
                                   {0, height * 0.4f, 0}),
                         Particles(ambientObject, "Front", puff, false, 0, 5, 1.4f, 0.5f, 0.3f, Color::White(),
                                   {0, height * 0.7f, 0})};
    });
    return particles;
}

void AddStandardParts(BuildingView* view, const SpritePtr& sprite, GridSize size, const ArtPtr& art,
                      const KindParts& kind) {
    // Shared by BuildKindView and AddParts. It expects the object to carry a
    // GridObjectSpriteRenderer already, as NewViewObject leaves it, and it must run before the
    // view's Initialize, which hands the services to these parts.
    GameObject* o = view->GetGameObject();
    auto* renderer = o->GetComponent<GridObjectSpriteRenderer>();
    view->SetRenderer(renderer);
    // The height of the picture above its pivot, which stands on the ground. A picture 200 tall
    // with its pivot at 0.1 gives 180. Without a picture, two cell heights and u cell widths stand
    // in, so that the parts still get sensible places.
    const float height = sprite ? sprite->Size().y * (1 - sprite->Pivot().y) : H * 2;
    const float width = sprite ? sprite->Size().x : W * static_cast<float>(size.u);
    const bool commercial = kind.shop != nullptr;
    const bool residential = kind.residential;

    // The footprint shown by the magnifying glass.
    view->SetMagnifyingGlassUnderlay(BuildingUnderlay::Create(o, "Underlay", BuildingViewTemplates::UnderLayer));

    BuildingView::Template t;
    t.plingManager = IPlingManager::MakeFor(o);
    t.iconManager = o->AddComponent<GridTileIconManager>();
    // Earned icons leave from the middle of the picture, not its foot.
    GameObject* source = GameObject::Create("CurrencySource", o);
    source->SetLocalPosition({0, height * 0.5f, 0});
    t.currencyAnimationSource = source->AddComponent<CurrencyAnimationSource>();
    // The tap outline: footprint and picture. Taps find buildings by cell;
    // the outline is what the yard and the preview take over.
    GameObject* outline = GameObject::Create("TapOutline", o);
    outline->SetActive(false);
    t.collider = outline->AddComponent<PolygonCollider2D>();
    // The first path is the ground diamond, the second a rectangle around the picture. For a
    // picture 120 wide and 180 high, the rectangle runs from x -60 to 60 and from H/2 up to 180.
    t.collider->SetPathCount(2);
    t.collider->SetPath(0, Footprint(size));
    t.collider->SetPath(1, {{-width / 2, H / 2}, {width / 2, H / 2}, {width / 2, height}, {-width / 2, height}});
    // Runs only when the view enters construction, so a finished building costs no yard objects.
    t.constructionYardTemplate = [art](GameObject* p) { return BuildYard(p, art); };
    // For width 120 and height 180 the sign stands at x 36 and y 144. The lower bound of H keeps
    // it off the ground on very flat pictures.
    t.upgradeSign = BuildSign(o, art, {width * 0.3f, std::max(height * 0.8f, H), 0});
    // Shops puff coins, or sparkles if the coin picture is missing; homes puff smoke and the rest
    // sparkle. The reference points into the shared art, which the caller holds throughout this
    // call.
    const SpritePtr& puff = commercial ? (art->coin ? art->coin : art->sparkle) : residential ? art->smoke : art->sparkle;
    t.buildingParticles = AmbientParticles(o, art->glow, puff, height);
    // The template is moved into the view, so any new part has to be filled in above this line.
    view->Setup(std::move(t));

    if (auto* shop = kind.shop) {
        Tweening::TransformScaleTweenerTrack* track = nullptr;
        auto* tweener =
            BuildingViewTemplates::AddCollectBounce(o, CommercialBuildingView::FromScale, CommercialBuildingView::ToScale, &track);
        // The shop gets the track as well as the tweener, as the track is what carries the scale
        // values.
        shop->SetBounce(tweener, track);
    }
    if (auto* landmark = kind.landmark) {
        // The reach shows with the magnifying glass only.
        auto* reach = BuildingUnderlay::Create(o, "BoostUnderlay", BuildingViewTemplates::UnderLayer);
        reach->SetColor(Color(0.6f, 0.16f, 0.78f, 0.45f));
        landmark->SetBoostUnderlay(reach);
    }
}

GridTileView* BuildKindView(const std::string& baseKey, GameObject* parent, const SpritePtr& sprite, GridSize size,
                            BuildingType type, const ArtPtr& art) {
    // Makes the object with its picture first, then the view class for the kind, then the parts,
    // which need both. The view isn't initialized here.
    GameObject* o = BuildingViewTemplates::NewViewObject(baseKey, parent, sprite);
    BuildingView* view = nullptr;
    KindParts kind;
    switch (type) {
        // One assignment fills both the common pointer and the shop pointer, which saves the cast
        // that KindPartsOf would need.
        case BuildingType::Commercial: view = kind.shop = o->AddComponent<CommercialBuildingView>(); break;
        case BuildingType::Residential:
            view = o->AddComponent<ResidentialBuildingView>();
            kind.residential = true;
            break;
        case BuildingType::Community: view = o->AddComponent<CommunityBuildingView>(); break;
        case BuildingType::Decoration: view = o->AddComponent<DecorationBuildingView>(); break;
        case BuildingType::Landmark: view = kind.landmark = o->AddComponent<LandmarkBuildingView>(); break;
    }
    // A type value outside the five cases gets the decoration view, so the parts below have a view
    // to attach to.
    if (!view) view = o->AddComponent<DecorationBuildingView>();
    AddStandardParts(view, sprite, size, art, kind);
    return view;
}

// ---- icons and overlays ----

// An inactive rectangle that pops in (forward) and out (backward).
template <typename T>
T* Icon(GameObject* parent, const std::string& name, Vector2 size, float lift) {
    GameObject* o = GameObject::Create(name, parent);
    // The icon is returned asleep; each builder adds its own parts and wakes it as its last step.
    o->SetActive(false);
    // The pivot is at the bottom centre, so while the scale grows the icon rises from a fixed
    // foot, lift units above the anchor.
    UI::RectTransform::Of(o)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {0, lift}, size);
    AnimationCurve overshoot;
    overshoot.AddKey(0, 0);
    // The scale passes its goal, reaching 1.15 at 70 percent of the quarter second, about 0.175
    // seconds in, and then settles at 1.
    overshoot.AddKey(0.7f, 1.15f);
    overshoot.AddKey(1, 1);
    auto* tweener = Tweening::ScaleTweener(o, {0, 0, 1}, {1, 1, 1}, 0.25f, overshoot);
    T* icon = o->AddComponent<T>();
    icon->SetTweener(tweener);
    return icon;
}

UI::Image* Picture(GameObject* parent, const std::string& name, const SpritePtr& sprite, Vector2 size,
                   Vector2 position = {}) {
    GameObject* o = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(o)->SetAnchoredPosition(position);
    auto* image = o->AddComponent<UI::Image>();
    image->SetSprite(sprite);
    // The size is a box to fit into: a picture of another shape keeps its proportions inside it.
    image->SetPreserveAspect(true);
    return image;
}

// Labels take no pointer input, so a number lying over an icon doesn't block the press on the
// button under it.
KorvText* Label(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, int fontSize, Color color) {
    GameObject* o = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(o)->SetAnchoredPosition(position);
    auto* text = o->AddComponent<KorvText>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(UI::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// The common box and lift of the overhead icons. The lift of 70 leaves room for the progress
// overlay, which starts at 24.
constexpr float IconSize = 58;
constexpr float IconLift = 70;

// The plain icons, those that are one picture and nothing else, share this builder. T decides
// whether a press does something.
template <typename T>
OverlayTemplate ButtonIconTemplate(GridTileIconType type, int priority, ArtPtr art) {
    const std::string name = EnumNames<GridTileIconType>::Name(type);
    // Captures by value, so the template keeps the art alive for as long as it is itself kept.
    return {name, [=](GameObject* parent) -> Overlay* {
                T* icon = Icon<T>(parent, name, {IconSize, IconSize}, IconLift);
                icon->SetPriority(priority);
                auto it = art->icons.find(type);
                UI::Image* image = icon->GetGameObject()->template AddComponent<UI::Image>();
                // A missing picture leaves the image without a sprite; the icon is still made,
                // with its priority and button.
                image->SetSprite(it != art->icons.end() ? it->second : nullptr);
                image->SetPreserveAspect(true);
                auto* button = icon->GetGameObject()->template AddComponent<UI::Button>();
                button->SetTargetGraphic(image);
                // Decided at compile time: the button icon and classes derived from it forward
                // clicks to OnClicked, while a plain GridTileIcon has no such handler and gets a
                // button that does nothing when pressed.
                if constexpr (std::is_base_of_v<ButtonGridTileIcon, T>)
                    button->OnClick.Add([icon] { icon->OnClicked(); }, icon);
                icon->GetGameObject()->SetActive(true);
                return icon;
            }};
}

}  // namespace

// Looks everything up once, here, so the returned builder does no searching per view. It captures
// copies and the shared art but neither the library nor the properties. The kind must not be null.
GridTileViewBuilder BuildingViewTemplates::ViewBuilder(const std::shared_ptr<const BuildingProperties>& kind,
                                                       const ArtLibrary& library) {
    ArtPtr art = SharedArt(library);
    const std::string baseKey = kind->BaseKey();
    auto found = art->kinds.find(baseKey);
    // A kind without a picture still gets a builder; AddStandardParts then takes its sizes from
    // the footprint.
    SpritePtr sprite = found != art->kinds.end() ? found->second : nullptr;
    const GridSize size = kind->Size();
    const BuildingType type = kind->BuildingType();
    return [=](GameObject* parent) { return BuildKindView(baseKey, parent, sprite, size, type, art); };
}

std::vector<std::optional<GridTileViewTemplate>> BuildingViewTemplates::ViewTemplates(Properties& properties,
                                                                                      const ArtLibrary& art) {
    std::vector<std::optional<GridTileViewTemplate>> list;
    // One template for each building property set, under its base key. The element type is
    // optional, but each entry made here has a value.
    for (const auto& kind : properties.Fixed<Slots::AllBuildingProperties>())
        list.emplace_back(GridTileViewTemplate(kind->BaseKey(), ViewBuilder(kind, art)));
    return list;
}

std::vector<std::optional<GridTileIcons>> BuildingViewTemplates::IconTemplates(const ArtLibrary& library) {
    ArtPtr art = SharedArt(library);
    std::vector<std::optional<GridTileIcons>> list;
    // Keeps each type beside its template, since the caller later registers them by that type.
    auto add = [&](GridTileIconType type, OverlayTemplate t) { list.emplace_back(GridTileIcons(type, std::move(t))); };
    // Priorities: what the player must act on first wins.
    add(GridTileIconType::OpeningBanner, {"OpeningBanner", [art](GameObject* parent) -> Overlay* {
            auto* icon = Icon<OpeningBannerGridTileIcon>(parent, "OpeningBanner", {150, 56}, IconLift);
            // The highest priority in the list: with a banner at 100 and a level balloon at 10,
            // the banner wins.
            icon->SetPriority(100);
            GameObject* o = icon->GetGameObject();
            OpeningBannerGridTileIcon::Template t;
            t.raycastTarget = Picture(o, "Banner", art->bannerWhole, {150, 50});
            t.banner = t.raycastTarget->GetGameObject();
            t.background = Picture(o, "Ribbon", art->glow, {170, 70})->GetGameObject();
            // Made after the banner but meant to lie behind it, so it is moved to the front of the
            // sibling order, which is drawn first.
            t.background->SetSiblingIndex(0);
            auto* button = t.banner->AddComponent<UI::Button>();
            button->SetTargetGraphic(t.raycastTarget);
            button->OnClick.Add([icon] { icon->OnClicked(); }, icon);
            // Two halves of 75 units side by side, centred at -37 and 37, replace the whole banner
            // when it is cut. They sleep until then.
            GameObject* split = UI::Controls::CreateUIObject("SplitBanner", o, {150, 50});
            auto* left = Picture(split, "Left", art->bannerLeft, {75, 50}, {-37, 0});
            auto* right = Picture(split, "Right", art->bannerRight, {75, 50}, {37, 0});
            (void)left;
            (void)right;
            // The halves stretch to 1.3 times the width and flatten to a fifth of the height
            // within 0.4 seconds.
            t.splitTweener = Tweening::ScaleTweener(split, {1, 1, 1}, {1.3f, 0.2f, 1}, 0.4f, AnimationCurve::Linear(0, 0, 1, 1));
            split->SetActive(false);
            t.splitBanner = split;
            // The vector may be empty when no frame was found, so the first element is taken only
            // after a check.
            auto* scissorsImage = Picture(o, "Scissors", art->scissors.empty() ? nullptr : art->scissors[0], {40, 40}, {0, 30});
            auto* scissors = scissorsImage->GetGameObject()->AddComponent<AnimatedSpriteImage>();
            scissors->SetImage(scissorsImage);
            scissors->SetSprites(art->scissors);
            scissors->SetFPS(10);
            t.scissorsAnimation = scissors;
            auto* leftBalloon = Picture(o, "LeftBalloons", art->levelBalloon, {30, 30}, {-85, 14});
            leftBalloon->SetColor(Color(0.95f, 0.3f, 0.35f, 1));
            auto* rightBalloon = Picture(o, "RightBalloons", art->levelBalloon, {30, 30}, {85, 14});
            rightBalloon->SetColor(Color(0.3f, 0.6f, 0.95f, 1));
            t.leftBalloons = leftBalloon->GetGameObject();
            t.rightBalloons = rightBalloon->GetGameObject();
            // The first confetti picture is used for the whole burst of 24, or the sparkle when
            // there is none.
            t.confetti = Particles(o, "Confetti", art->confetti.empty() ? art->sparkle : art->confetti[0], false, 0, 24,
                                   1.2f, 80, 10, Color::White());
            icon->Setup(t);
            o->SetActive(true);
            return icon;
        }});
    add(GridTileIconType::Demolish, {"Demolish", [art](GameObject* parent) -> Overlay* {
            auto* icon = Icon<DemolishGridTileIcon>(parent, "Demolish", {IconSize, IconSize}, IconLift);
            icon->SetPriority(90);
            // The picture is a child of the icon because two tweens scale: the pop-in works on the
            // icon's object and the idle pulse on this one. On a single object they would
            // overwrite each other.
            auto* image = Picture(icon->GetGameObject(), "Picture", art->icons.at(GridTileIconType::Demolish), {IconSize, IconSize});
            auto* button = image->GetGameObject()->AddComponent<UI::Button>();
            button->SetTargetGraphic(image);
            button->OnClick.Add([icon] { icon->OnClicked(); }, icon);
            AnimationCurve wobble = UpAndBack();
            // One pulse goes up to 1.08 and back to 1 within a second, so it can loop without a
            // jump.
            auto* idle = Tweening::ScaleTweener(image->GetGameObject(), {1, 1, 1}, {1.08f, 1.08f, 1}, 1.0f, wobble);
            idle->SetLoop(true);
            icon->SetIdleTweener(idle);
            icon->GetGameObject()->SetActive(true);
            return icon;
        }});
    add(GridTileIconType::Profit, {"Profit", [art](GameObject* parent) -> Overlay* {
            auto* icon = Icon<ProfitGridTileIcon>(parent, "Profit", {IconSize, IconSize}, IconLift);
            icon->SetPriority(50);
            GameObject* o = icon->GetGameObject();
            ProfitGridTileIcon::Template t;
            t.root = UI::RectTransform::Of(o);
            // No picture yet; it depends on the currency, and the choices are handed over in
            // profitIcons.
            t.icon = Picture(o, "Coin", nullptr, {IconSize, IconSize});
            // Stretched over its parent so that the coin follows when the root changes between its
            // small and large size.
            t.icon->GetGameObject()->GetComponent<UI::RectTransform>()->Stretch();
            auto* button = o->AddComponent<UI::Button>();
            button->SetTargetGraphic(t.icon);
            button->OnClick.Add([icon] { icon->OnClicked(); }, icon);
            t.profitIcons = art->profitIcons;
            t.multiplierRoot = UI::Controls::CreateUIObject("Multiplier", o, {44, 26});
            // The coin's box reaches 29 units from its centre, so (26, 28) puts the badge on the
            // upper right corner.
            UI::RectTransform::Of(t.multiplierRoot)->SetAnchoredPosition({26, 28});
            auto* badge = t.multiplierRoot->AddComponent<UI::Image>();
            badge->SetSprite(UI::Controls::Resources::Default().button);
            badge->SetType(UI::Image::Type::Sliced);
            badge->SetColor(Color(0.9f, 0.2f, 0.45f, 1));
            t.multiplierText = Label(t.multiplierRoot, "Text", {44, 26}, {0, 0}, 16, Color::White());
            t.smallSize = {IconSize, IconSize};
            // 58 times 1.3 makes the large icon 75.4 units on each side.
            t.largeSize = {IconSize * 1.3f, IconSize * 1.3f};
            icon->Setup(std::move(t));
            o->SetActive(true);
            return icon;
        }});
    add(GridTileIconType::MultiTapCollect, {"MultiTapCollect", [art](GameObject* parent) -> Overlay* {
            // Wider than the others, about 81 by 58, to fit a currency picture on the left and an
            // amount on the right.
            auto* icon = Icon<MultiTapCollectGridTileIcon>(parent, "MultiTapCollect", {IconSize * 1.4f, IconSize}, IconLift);
            icon->SetPriority(50);
            GameObject* o = icon->GetGameObject();
            auto* back = o->AddComponent<UI::Image>();
            back->SetSprite(art->icons.at(GridTileIconType::MultiTapCollect));
            back->SetPreserveAspect(true);
            auto* button = o->AddComponent<UI::Button>();
            button->SetTargetGraphic(back);
            button->OnClick.Add([icon] { icon->OnClicked(); }, icon);
            MultiTapCollectGridTileIcon::Template t;
            // The sprite stays empty here, because one template serves different currencies.
            t.currencyIcon = Picture(o, "Currency", nullptr, {26, 26}, {-18, -4});
            t.amountText = Label(o, "Amount", {50, 24}, {14, -4}, 18, Color::White());
            icon->Setup(t);
            o->SetActive(true);
            return icon;
        }});
    add(GridTileIconType::Level, {"Level", [art](GameObject* parent) -> Overlay* {
            auto* icon = Icon<LevelGridTileIcon>(parent, "Level", {40, 40}, IconLift);
            // The lowest priority of these icons, so the balloon gives way to whatever else the
            // building has to say.
            icon->SetPriority(10);
            GameObject* o = icon->GetGameObject();
            auto* balloon = Picture(o, "Balloon", art->levelBalloon, {40, 40});
            auto* label = Label(o, "Label", {40, 30}, {0, 2}, 20, Color::White());
            auto* view = o->AddComponent<LevelLabelView>();
            view->Setup(balloon, label);
            icon->SetLabelView(view);
            o->SetActive(true);
            return icon;
        }});
    add(GridTileIconType::UnlockAtLevelBalloon, {"UnlockAtLevelBalloon", [art](GameObject* parent) -> Overlay* {
            // Shows a level and nothing more: unlike the icons before it that can be pressed, it
            // gets no button.
            auto* icon = Icon<UnlockAtLevelOverlay>(parent, "UnlockAtLevelBalloon", {IconSize, IconSize}, IconLift);
            icon->SetPriority(40);
            Picture(icon->GetGameObject(), "Balloon", art->icons.at(GridTileIconType::UnlockAtLevelBalloon), {IconSize, IconSize});
            icon->SetLevelText(Label(icon->GetGameObject(), "Level", {40, 26}, {0, 4}, 20, Color::White()));
            icon->GetGameObject()->SetActive(true);
            return icon;
        }});
    add(GridTileIconType::NoEmployees, ButtonIconTemplate<ButtonGridTileIcon>(GridTileIconType::NoEmployees, 60, art));
    // A fishing spot's tap to play.
    add(GridTileIconType::FishingMinigame,
        ButtonIconTemplate<ButtonGridTileIcon>(GridTileIconType::FishingMinigame, 80, art));
    add(GridTileIconType::IslandVisitingCollect,
        ButtonIconTemplate<ButtonGridTileIcon>(GridTileIconType::IslandVisitingCollect, 90, art));
    // These three are plain icons that inform and don't answer a press. A missing road at 70
    // outranks missing employees at 60 and the upgrade arrow at 30.
    add(GridTileIconType::MissingRoad, ButtonIconTemplate<GridTileIcon>(GridTileIconType::MissingRoad, 70, art));
    add(GridTileIconType::UpgradeArrow, ButtonIconTemplate<GridTileIcon>(GridTileIconType::UpgradeArrow, 30, art));
    add(GridTileIconType::CommercialConvert,
        ButtonIconTemplate<GridTileIcon>(GridTileIconType::CommercialConvert, 55, art));
    return list;
}

// Holds the progress overlay, which BuildingView uses for both construction and upgrades.
std::vector<std::optional<Overlays>> BuildingViewTemplates::OverlayTemplates(const ArtLibrary& library) {
    ArtPtr art = SharedArt(library);
    std::vector<std::optional<Overlays>> list;
    list.emplace_back(Overlays(OverlayType::Progress, {"Progress", [art](GameObject* parent) -> Overlay* {
        GameObject* o = GameObject::Create("Progress", parent);
        o->SetActive(false);
        // Stands on its bottom edge 24 units above the anchor, clear of the icons at 70.
        UI::RectTransform::Of(o)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {0, 24}, {96, 40});
        auto* overlay = o->AddComponent<ProgressOverlay>();
        overlay->SetTweener(Tweening::ScaleTweener(o, {0, 0, 1}, {1, 1, 1}, 0.2f, AnimationCurve::Linear(0, 0, 1, 1)));
        ProgressOverlay::Template t;
        GameObject* bar = UI::Controls::CreateUIObject("Bar", o, {96, 20});
        t.barRoot = UI::RectTransform::Of(bar);
        auto* back = bar->AddComponent<UI::Image>();
        back->SetSprite(art->barBack);
        back->SetType(UI::Image::Type::Sliced);
        // The fill is 88 by 14 inside a back of 96 by 20, which leaves a rim of 4 at the sides and
        // 3 above and below.
        GameObject* fill = UI::Controls::CreateUIObject("Fill", bar, {88, 14});
        auto* fillImage = fill->AddComponent<UI::Image>();
        fillImage->SetSprite(art->barFill);
        // Filled and not sliced, so that progress uncovers the picture from one side without
        // squeezing it.
        fillImage->SetType(UI::Image::Type::Filled);
        fillImage->SetFillMethod(UI::Image::FillMethod::Horizontal);
        // One image plays both roles: it shows the progress, and its sprite can be exchanged
        // between the two fills below.
        t.progress = fillImage;
        t.filler = fillImage;
        t.vipFillSprite = art->barFillVIP;
        t.nonVipFillSprite = art->barFill;
        // The bar's left edge is at -48, so at -56 the icon overlaps the end of the bar and sticks
        // out to the left.
        t.vipFastForwardIcon = Picture(bar, "FastForward", art->fastForward, {20, 20}, {-56, 0})->GetGameObject();
        KorvText* timerText = Label(o, "Timer", {120, 20}, {0, 20}, 16, Color::White());
        auto* timer = timerText->GetGameObject()->AddComponent<LocalizedText>();
        timer->SetText(timerText);
        t.timer = timer;
        overlay->Setup(t);
        o->SetActive(true);
        return overlay;
    }}));
    return list;
}

namespace {

// A plate of the footprint the art is drawn for (2 x 2 cells), with a
// lighter rim; the hole is a darker diamond inside it.
SpritePtr PlateSprite(Color fill, Color rim, float inset, const std::string& name) {
    // Paints the diamond pixel by pixel into a texture that starts out clear, so skipped pixels
    // stay transparent. One texture pixel is one view unit, which makes the plate exactly two
    // cells wide and high.
    const int w = static_cast<int>(W * 2), h = static_cast<int>(H * 2);
    TexturePtr t = Texture::Create(w, h, Color::Clear(), name);
    const Color32 fill32 = fill.ToColor32(), rim32 = rim.ToColor32();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Diamond distance: 1 on the edge.
            const float dx = std::fabs((x + 0.5f) - w / 2.0f) / (w / 2.0f);
            const float dy = std::fabs((y + 0.5f) - h / 2.0f) / (h / 2.0f);
            // The sum of both distances is 1 on the edge of the full diamond. An inset of 0.3
            // divides by 0.7, so the painted shape ends at 70 percent of the way out and leaves a
            // margin for the hole.
            const float d = (dx + dy) / (1.0f - inset);
            if (d > 1.0f) continue;
            // Only the outermost sliver fades; inside it the two colours are whole.
            const float fade = std::clamp((1.0f - d) * 40.0f, 0.0f, 1.0f);
            // From the middle out to d = 0.975 the fade is 1 and the ready-made 32-bit colours are
            // written directly, which spares most pixels the colour conversion. At d = 0.99 the
            // fade is about 0.4 and the opacity is scaled.
            if (fade == 1.0f) {
                // The rim covers the outer 14 percent of the shape, from d = 0.86.
                t->SetPixel(x, y, d > 0.86f ? rim32 : fill32);
                continue;
            }
            Color c = d > 0.86f ? rim : fill;
            c.a *= fade;
            t->SetPixel(x, y, c);
        }
    t->Apply();
    // The pivot is the bottom corner of the diamond, the same origin that Footprint uses, so plate
    // and footprint line up.
    return Sprite::Create(t, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.0f}, 1.0f, {}, name);
}

SpritePtr ArrowSprite() {
    // Paints two arms, 8 pixels thick, that meet in the corner at (0, 0). Pixel (5, 10) lies in an
    // arm; (10, 10) lies in neither, and (20, 5) is cut off because its sum passes 23, which
    // slants the ends.
    const int s = 24;
    TexturePtr t = Texture::Create(s, s, Color::Clear(), "PreviewArrow");
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
            if (x + y < s && x < s && y < s && (x < 8 || y < 8)) t->SetPixel(x, y, Color(1, 1, 1, 0.95f));
    t->Apply();
    return Sprite::Create(t, {0, 0, static_cast<float>(s), static_cast<float>(s)}, {0.5f, 0.5f}, 1.0f, {}, "PreviewArrow");
}

}  // namespace

namespace {

// The preview's plates and arrow, painted when the first preview is made:
// most openings of an island never place a building.
struct PreviewPlates {
    std::vector<GroundSprites> ground;
    GroundSprites fallback;
    // Also the mark that the plates are painted: it is null until PaintPreviewPlates has run.
    SpritePtr arrow;
};

void PaintPreviewPlates(PreviewPlates& plates) {
    struct Ground {
        SurfaceType surface;
        Color fill;
    };
    for (Ground g : {Ground{SurfaceType::Grass, Color(0.55f, 0.8f, 0.35f, 0.85f)},
                     Ground{SurfaceType::Beach, Color(0.95f, 0.85f, 0.55f, 0.85f)},
                     Ground{SurfaceType::Water, Color(0.35f, 0.65f, 0.95f, 0.85f)},
                     Ground{SurfaceType::Sand, Color(0.93f, 0.78f, 0.5f, 0.85f)},
                     Ground{SurfaceType::Snow, Color(0.92f, 0.95f, 1.0f, 0.85f)},
                     Ground{SurfaceType::AnyTypeOfLand, Color(0.7f, 0.85f, 0.5f, 0.85f)}}) {
        const std::string name = "PreviewPlate" + EnumNames<SurfaceType>::Name(g.surface);
        // The hole is the same colour at 55 percent brightness, so grass green of 0.8 becomes
        // 0.44. It is inset by 0.3 so that the plate stays visible around it.
        plates.ground.emplace_back(g.surface, PlateSprite(g.fill, Color(1, 1, 1, 0.95f), 0.0f, name),
                                   PlateSprite(Color(g.fill.r * 0.55f, g.fill.g * 0.55f, g.fill.b * 0.55f, 0.6f),
                                               Color(0, 0, 0, 0.25f), 0.3f, name + "Hole"));
    }
    // Neutral grey, for a surface that has no entry in the list above.
    plates.fallback = GroundSprites(SurfaceType::None, PlateSprite(Color(0.85f, 0.85f, 0.8f, 0.85f), Color::White(), 0, "PreviewPlate"),
                                    PlateSprite(Color(0.4f, 0.4f, 0.4f, 0.6f), Color(0, 0, 0, 0.25f), 0.3f, "PreviewHole"));
    // Set last, because the preview builder takes a non-null arrow to mean that everything before
    // it is ready.
    plates.arrow = ArrowSprite();
}

}  // namespace

BuildingBuilderView::PreviewTemplate BuildingViewTemplates::PreviewTemplate(const ArtLibrary& library) {
    ArtPtr art = SharedArt(library);
    // Shared by every copy of the template, so they are painted once.
    auto plates = std::make_shared<PreviewPlates>();

    return [art, plates](GameObject* parent) -> BuildingPreviewView* {
        // The first preview paints and later ones reuse the result, since the lambda's copies
        // share one plates object.
        if (!plates->arrow) PaintPreviewPlates(*plates);
        GameObject* o = GameObject::Create("BuildingPreview", parent);
        BuildingPreviewView::Template t;
        GameObject* tiles = GameObject::Create("Tiles", o);
        t.buildingTileTransforms = {tiles};
        // Floor and hole start without pictures; they come from the ground sprites, according to
        // the surface under the building.
        t.floor = AddSprite(tiles, "Floor", nullptr, BuildingPreviewView::PreviewLayer);
        // Very low orders keep the ground parts behind the building on the same layer, and in
        // sequence: floor, then hole, then arrows at -19990.
        t.floor->SetSortingOrder(-20000);
        t.hole = AddSprite(tiles, "Hole", nullptr, BuildingPreviewView::PreviewLayer);
        t.hole->SetSortingOrder(-19999);
        t.groundSprites = plates->ground;
        t.fallbackSprites = plates->fallback;
        // One picture serves all four directions by rotation, so the arrows are steps of 90
        // degrees apart.
        auto arrow = [&](const char* name, float angle) {
            SpriteRenderer* r = AddSprite(o, name, plates->arrow, BuildingPreviewView::PreviewLayer);
            r->SetSortingOrder(-19990);
            r->GetGameObject()->SetLocalRotation(angle);
            return r->GetGameObject();
        };
        t.arrowNW = arrow("ArrowNW", 0);
        t.arrowNE = arrow("ArrowNE", -90);
        t.arrowSW = arrow("ArrowSW", 90);
        t.arrowSE = arrow("ArrowSE", 180);
        t.floorCollider = o->AddComponent<PolygonCollider2D>();
        GameObject* hover = GameObject::Create("Hover", o);
        hover->SetLocalPosition({0, 12, 0});
        t.buildingHover = hover;
        // Nested so that no two animations write one transform: the hover
        // follows the finger, the bob idles, the flip squashes and the
        // building itself is mirrored.
        GameObject* bob = GameObject::Create("Bob", hover);
        GameObject* flip = GameObject::Create("Flip", bob);
        GameObject* building = GameObject::Create("Building", flip);
        auto* sprite = building->AddComponent<SpriteRenderer>();
        sprite->SetSortingLayerName(BuildingPreviewView::PreviewLayer);
        auto* renderer = building->AddComponent<GridObjectSpriteRenderer>();
        renderer->Setup(sprite);
        t.buildingCollider = building->AddComponent<PolygonCollider2D>();
        // A child of the building, so the starting point of flying icons moves along with the
        // hover.
        t.currencyAnimationSource = GameObject::Create("CurrencySource", building)->AddComponent<CurrencyAnimationSource>();
        AnimationCurve rise;
        rise.AddKey(0, 0);
        rise.AddKey(0.6f, 1.12f);
        rise.AddKey(1, 1);
        // Grows from 0.2 to full size in 0.3 seconds. At 60 percent the curve is at 1.12, which
        // gives a scale of 0.2 + 0.8 * 1.12, about 1.1, before it settles at 1.
        t.buildIntro = Tweening::ScaleTweener(hover, {0.2f, 0.2f, 1}, {1, 1, 1}, 0.3f, rise);
        // Building and moving share one tweener and one sparkle effect, so a change to either
        // shows in both cases.
        t.moveIntro = t.buildIntro;
        t.outro = Tweening::ScaleTweener(tiles, {1, 1, 1}, {0.01f, 0.01f, 1}, 0.2f, AnimationCurve::Linear(0, 0, 1, 1));
        t.idle = BobTween(bob, 6.0f, 1.6f);
        // The flip is two tweens of 0.12 seconds: the first squeezes the width to 0.05 and the
        // second opens it again. In between the picture is almost edge-on, which is the moment
        // when mirroring it goes unnoticed.
        t.flipIntro = Tweening::ScaleTweener(flip, {1, 1, 1}, {0.05f, 1, 1}, 0.12f, AnimationCurve::Linear(0, 0, 1, 1));
        t.flipOutro = Tweening::ScaleTweener(flip, {0.05f, 1, 1}, {1, 1, 1}, 0.12f, AnimationCurve::Linear(0, 0, 1, 1));
        t.outroParticles = Particles(o, "Dust", art->smoke, false, 0, 10, 0.6f, 1.2f, 0.4f, Color(0.95f, 0.9f, 0.8f, 0.9f));
        t.buildIntroParticles = Particles(o, "Sparkle", art->sparkle, false, 0, 8, 0.7f, 1.0f, 0.3f, Color::White());
        t.moveIntroParticles = t.buildIntroParticles;
        GameObject* boost = GameObject::Create("BoostUnderlay", o);
        t.boostUnderlay = boost->AddComponent<BuildingUnderlay>();
        t.boostUnderlay->SetColor(Color(0.6f, 0.16f, 0.78f, 0.4f));
        // The underlay has to lie on the layer below the objects; the check skips this when the
        // component brought no mesh renderer.
        if (auto* mesh = boost->GetComponent<MeshRenderer>()) mesh->SetSortingLayerName(UnderLayer);
        auto* view = o->AddComponent<BuildingPreviewView>();
        view->SetRenderer(renderer);
        view->Setup(std::move(t));
        return view;
    };
}

GameObject* BuildingViewTemplates::NewViewObject(const std::string& baseKey, GameObject* parent, const SpritePtr& sprite) {
    // Everything on one object: thousands of views, and every object counts each frame.
    GameObject* o = GameObject::Create(baseKey, parent);
    auto* spriteRenderer = o->AddComponent<SpriteRenderer>();
    spriteRenderer->SetSprite(sprite);
    spriteRenderer->SetSortingLayerName(ObjectLayer);
    // The wrapper gets the sprite renderer at once, and AddStandardParts later finds it on this
    // object by type.
    o->AddComponent<GridObjectSpriteRenderer>()->Setup(spriteRenderer);
    return o;
}

// For views made outside BuildKindView. The view's object needs a GridObjectSpriteRenderer
// already, and the class is worked out here by casts.
void BuildingViewTemplates::AddParts(BuildingView* view, const SpritePtr& sprite, GridSize size, const ArtLibrary& art) {
    AddStandardParts(view, sprite, size, SharedArt(art), KindPartsOf(view));
}

UpgradeSign* BuildingViewTemplates::AddUpgradeSign(GameObject* parent, GridSize size, const SpritePtr& sprite,
                                                  const ArtLibrary& art) {
    // The same measures and offsets as in AddStandardParts, so keep the two alike or signs will
    // sit differently. Without a picture and with u = 2, the sign lands at x 0.6 W and y 1.6 H.
    const float height = sprite ? sprite->Size().y * (1 - sprite->Pivot().y) : H * 2;
    const float width = sprite ? sprite->Size().x : W * static_cast<float>(size.u);
    return BuildSign(parent, SharedArt(art), {width * 0.3f, std::max(height * 0.8f, H), 0});
}

Tweening::Tweener* BuildingViewTemplates::AddCollectBounce(GameObject* target, Vector3 from, Vector3 to,
                                                         Tweening::TransformScaleTweenerTrack** track) {
    // The quarter second covers the way out and back, so the target ends at the scale it started
    // from. The track goes back to the caller through the pointer.
    return Tweening::ScaleTweener(target, from, to, 0.25f, UpAndBack(), track);
}

BuildingParticles* BuildingViewTemplates::AddLandmarkParticles(GameObject* parent, const SpritePtr& sprite,
                                                             const ArtLibrary& art) {
    const ArtPtr shared = SharedArt(art);
    // The height follows the same rule as in AddStandardParts, two cell heights without a picture,
    // and the puffs are sparkles.
    return AmbientParticles(parent, shared->glow, shared->sparkle, sprite ? sprite->Size().y * (1 - sprite->Pivot().y) : H * 2);
}

void BuildingViewTemplates::ProvideOverlayTemplates(const ArtLibrary& art) {
    // Every building kind's template asks; the first provides them.
    if (FeatureOverlayTemplates::IconFor(GridTileIconType::OpeningBanner)) return;
    for (auto& entry : IconTemplates(art)) FeatureOverlayTemplates::SetIcon(entry->Key(), entry->Value());
    for (auto& entry : OverlayTemplates(art)) FeatureOverlayTemplates::SetOverlay(entry->Key(), entry->Value());
}

BuildingView::YardTemplate BuildingViewTemplates::YardTemplate(const ArtLibrary& library) {
    ArtPtr art = SharedArt(library);
    // Holds the shared art by value, so the yard can be built at any later time.
    return [art](GameObject* parent) { return BuildYard(parent, art); };
}

// Hands the island a function and builds nothing yet; the work happens when a view builder is
// requested for a base key.
void BuildingViewTemplates::RegisterWithIslandTemplates() {
    IslandViewTemplates::SetBuildingViewBuilderMaker(
        [](const std::string& baseKey, Properties& properties, const ArtLibrary& art) -> GridTileViewBuilder {
            auto kind = properties.GetProperties<BuildingProperties>(baseKey);
            // A key that belongs to no building yields an empty builder, which the caller has to
            // test before use.
            if (!kind) return GridTileViewBuilder();
            // Done before the builder is returned, so the icon and progress templates are
            // registered by the time a view made with it asks for them.
            ProvideOverlayTemplates(art);
            return ViewBuilder(kind, art);
        });
}

}  // namespace Korv
