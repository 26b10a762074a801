// The building picture: the template's sprite, animation and preview
// children, the width rule, and which decorations show for sales,
// landmarks, rarities and plain sprites.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingImage.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingTestSupport.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "content/assets/SurfaceSpriteAssetCollection.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridTileView.h"
#include "shop/ShopFrameStyleAssetCollection.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/render/RenderTestSupport.h"
#include "ui/AnimatedSprite.h"

namespace Korv {
namespace {

// A one-colour sprite whose name sits on its texture, where the tests read it back. A new sprite
// is made per call, so two with the same name still differ when compared as pointers.
SpritePtr Solid(int w, int h, const char* name) {
    return Sprite::Create(Testing::SolidTexture(w, h, Color(0.5f, 0.5f, 0.5f, 1), name));
}

// Sets up the asset collections a building picture draws from, all with plain sprites, and one
// picture to show kinds in. The tests then look at the picture's children by name.
class BuildingImageTest : public Testing::BuildingFixture {
protected:
    BuildingImageTest() {
        // Stores the new sprite in the fixture and also returns it, so it can be made in place
        // inside the collection lists.
        const auto sprite = [&](const char* name) { return sprites.emplace_back(Solid(40, 40, name)); };
        GameObject::Create("UI")->AddComponent<UISpriteAssetCollection>(std::vector<std::optional<UISprite>>{
            UISprite(UISpriteType::GoldBackgroundOutlineShop1, sprite("GoldOutline")),
            UISprite(UISpriteType::LandmarkBackgroundOutlineShop1, sprite("LandmarkOutline")),
            UISprite(UISpriteType::LandmarkBuildingFrame, sprite("LandmarkFrame"))});
        // Grass and Sand get an entry and any-land gets none. The frames of both are named Frame
        // but are separate sprites.
        std::vector<std::optional<SurfaceSprite>> surfaces;
        for (SurfaceType t : {SurfaceType::Grass, SurfaceType::Sand})
            surfaces.emplace_back(SurfaceSprite(t, SurfaceSprites(sprite("Icon"), sprite("Frame"), sprite("Floor"))));
        GameObject::Create("Surfaces")->AddComponent<SurfaceSpriteAssetCollection>(surfaces);
        // Kept in a member because the plain-sprite test compares against this very sprite.
        cranesFrame = sprite("CranesFrame");
        GameObject::Create("Frames")->AddComponent<ShopFrameStyleAssetCollection>(
            std::vector<std::optional<ShopFrameStyleEntry>>{
                ShopFrameStyleEntry(ShopFrameStyleType::Cranes, ShopFrameStyle(cranesFrame))});

        // Every kind: a 150-wide picture, two animation frames, a chimney for
        // previews and a light that is not.
        mainSprite = Solid(150, 120, "Main");
        // The four kinds share one design and one main picture, so the tests tell them apart by
        // their decorations and not by the sprite.
        for (const char* kind : {"tower", "villa", "statue", "shop"}) {
            templates.emplace_back(GridTileViewTemplate(kind, [this](GameObject* parent) -> GridTileView* {
                GameObject* o = GameObject::Create("View", parent);
                auto* sr = o->AddComponent<SpriteRenderer>();
                sr->SetSprite(mainSprite);
                auto* animation = o->AddComponent<AnimatedSprite>();
                animation->SetSpriteRenderer(sr);
                animation->SetSprites({mainSprite, Solid(150, 120, "Frame2")});
                animation->SetFPS(7);
                auto* renderer = o->AddComponent<GridObjectSpriteRenderer>();
                renderer->Setup(sr, animation);
                renderer->AddChildLayer("Chimney", Solid(20, 20, "Chimney"), 1);
                ChildSpriteRenderer* light = renderer->AddChildLayer("Light", Solid(20, 20, "Light"), 2);
                // The final false marks the light as not meant for previews. The chimney keeps
                // what AddChildLayer gave it and does appear.
                light->Setup(light->GetSpriteRenderer(), nullptr, 2, false);
                auto* view = o->AddComponent<GridTileView>();
                view->SetRenderer(renderer);
                return view;
            }));
        }
        // Held separately, together with templates, so that a test can destroy the collection and
        // later build it again.
        buildings = GameObject::Create("Buildings");
        buildings->AddComponent<BuildingsAssetCollection>(templates);
        picture = BuildingImage::Create(GameObject::Create("Root"), BuildingImage::Look{});
    }

    // Looks through the direct children only and returns null if none has the name. Shown and
    // SpriteOf use the result unchecked, so they need the name of an existing part.
    GameObject* Part(const char* name) const {
        for (GameObject* child : picture->GetGameObject()->Children())
            if (child->Name() == name) return child;
        return nullptr;
    }
    bool Shown(const char* name) const { return Part(name)->ActiveSelf(); }
    SpritePtr SpriteOf(const char* name) const { return Part(name)->GetComponent<UI::Image>()->GetSprite(); }
    // Uses the material UIClip because a building is refused with MaterialType::None. By default
    // the decorations are on and the width is at most 200.
    void Show(const char* kind, bool sale, bool special = true, float width = 200) {
        picture->Initialize(Kind<BuildingProperties>(kind).get(), MaterialType::UIClip, width, sale, special);
    }

    std::vector<SpritePtr> sprites;
    std::vector<std::optional<GridTileViewTemplate>> templates;
    GameObject* buildings = nullptr;
    SpritePtr mainSprite, cranesFrame;
    BuildingImage* picture = nullptr;
};

TEST_F(BuildingImageTest, TheTemplatesPictureAnimationAndPreviewChildren) {
    Show("tower", false);
    UI::Image* main = picture->MainImage();
    EXPECT_EQ(main->GetSprite(), mainSprite);
    EXPECT_TRUE(main->Enabled());
    ASSERT_TRUE(picture->MainImageAnimation()->Enabled());
    // Both frames and the rate of 7 come from the animation on the template's view.
    EXPECT_EQ(picture->MainImageAnimation()->Sprites().size(), 2u);
    EXPECT_FLOAT_EQ(picture->MainImageAnimation()->FPS(), 7);
    EXPECT_TRUE(picture->MainImageAnimation()->IsPlaying());
    // The light is not for previews.
    ASSERT_EQ(picture->Animations().size(), 1u);
    EXPECT_EQ(picture->Animations()[0]->GetImage()->GetSprite()->GetTexture()->Name(), "Chimney");
    EXPECT_EQ(picture->Animations()[0]->GetGameObject()->Parent(), main->GetGameObject());

    // Shown again, the old child images go first.
    Show("villa", false);
    // Removed children leave the list at a frame, so the count is taken after one. It is 1 and not
    // 2: villa's chimney has replaced tower's.
    Frames(1);
    EXPECT_EQ(main->GetGameObject()->Children().size(), 1u);
    picture->Deinitialize();
    Frames(1);
    EXPECT_TRUE(main->GetGameObject()->Children().empty());
    EXPECT_FALSE(picture->MainImageAnimation()->Enabled());
}

TEST_F(BuildingImageTest, WidthFollowsTheUpscaleSetting) {
    struct Case {
        bool upscale;
        float maxWidth, width;
    };
    // The picture is 150 wide. Without upscaling the width is the smaller of 150 and the limit:
    // 150 for 200, 100 for 100. With upscaling it fills the limit, so 200 gives 200.
    for (Case c : {Case{false, 200, 150}, Case{true, 200, 200}, Case{false, 100, 100}, Case{true, 100, 100}}) {
        SCOPED_TRACE(testing::Message() << "upscale " << c.upscale << ", at most " << c.maxWidth);
        // Set before Show, because the width is worked out while the picture is being set up.
        picture->SetAllowUpscale(c.upscale);
        Show("tower", false, true, c.maxWidth);
        EXPECT_FLOAT_EQ(picture->MainImage()->GetRectTransform()->SizeDelta().x, c.width);
        // The height keeps the proportions of 150 by 120, so a width of 200 gives 160 and a width
        // of 100 gives 80.
        EXPECT_FLOAT_EQ(picture->MainImage()->GetRectTransform()->SizeDelta().y, c.width * 120 / 150);
        // The shadow sits below by a twentieth of the width and 10 more.
        EXPECT_FLOAT_EQ(Part("Shadow")->GetComponent<UI::RectTransform>()->AnchoredPosition().y, -c.width / 20 - 10);
    }
}

TEST_F(BuildingImageTest, DecorationsByRaritySaleAndLandmark) {
    struct Case {
        const char* what;
        const char* kind;
        bool sale;
        bool outline, rays, boost, gold;
        const char* frame;
    };
    // The cases run on one picture in turn, so each also shows that the marks of the previous one
    // were taken off. The rays depend on more than the sale: statue has them at its normal price
    // too.
    const std::vector<Case> cases = {
        {"common", "tower", false, false, false, false, false, "Frame"},
        {"rare: outline and gold badge", "villa", false, true, false, false, true, "Frame"},
        {"a sale hides the outline and shows rays", "villa", true, false, true, false, true, "Frame"},
        {"legendary landmark: outline, rays, boost, no gold", "statue", false, true, true, true, false, "LandmarkFrame"},
        {"landmark on sale", "statue", true, false, true, true, false, "LandmarkFrame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(c.kind, c.sale);
        EXPECT_EQ(Shown("Outline"), c.outline);
        EXPECT_EQ(Shown("Rays"), c.rays);
        EXPECT_EQ(Shown("BoostIcon"), c.boost);
        EXPECT_EQ(Shown("GoldIcon"), c.gold);
        EXPECT_TRUE(Shown("Shadow"));
        EXPECT_TRUE(Shown("Floor"));
        // The name separates the landmark frame from a surface frame but not grass from sand, as
        // both are called Frame. The pointer comparison further down covers that.
        EXPECT_EQ(SpriteOf("SurfaceFrame")->GetTexture()->Name(), c.frame);
        const auto gradient = Part("SurfaceFrame")->GetComponent<FrameGradient>()->GetFrameGradientType();
        // The gradient does not follow the sale: villa on sale takes its frame from the Sand entry
        // and still has the grass gradient.
        EXPECT_EQ(gradient, std::string(c.kind) == "statue" ? FrameGradientType::UltraRareInner : FrameGradientType::GrassInner);
    }
    // The outline is a glow over the whole square: drawn over the building
    // it would wash it in the rarity's colour.
    EXPECT_LT(Part("Outline")->SiblingIndex(), picture->MainImage()->GetGameObject()->SiblingIndex());
    // A sale frames the picture in the Sand entry's frame: a different sprite than grass's.
    Show("tower", false);
    const SpritePtr grassFrame = SpriteOf("SurfaceFrame");
    Show("tower", true);
    EXPECT_NE(SpriteOf("SurfaceFrame"), grassFrame);
    EXPECT_TRUE(Shown("Rays"));
}

// A kind for any land (a flower bed, a shop) has no surface pictures: it
// stands on no floor rather than on a blank box, and still in the frame of
// its gradient. Shown after a grass kind, the grass floor does not stay.
TEST_F(BuildingImageTest, AKindForAnyLandStandsOnNoFloor) {
    Show("tower", false);
    // Makes sure the floor was on, so that its absence after shop means it was taken away.
    ASSERT_TRUE(Shown("Floor"));
    Show("shop", false);
    EXPECT_FALSE(Shown("Floor"));
    EXPECT_TRUE(Shown("Shadow"));
    EXPECT_EQ(Part("SurfaceFrame")->GetComponent<FrameGradient>()->GetFrameGradientType(),
              FrameGradientType::AllSurfacesInner);
    Show("tower", false);
    EXPECT_TRUE(Shown("Floor")) << "a grass kind stands on its floor again";
}

TEST_F(BuildingImageTest, APlainSpriteKeepsOnlyTheNeutralFrameAndGradient) {
    // Starts from the kind with the most decorations, so the plain sprite has something to clear.
    Show("statue", false);
    const SpritePtr reward = Solid(64, 64, "Reward");
    // MaterialType::None is accepted for a sprite, unlike for a building.
    picture->Initialize(reward, MaterialType::None, 100, true);
    EXPECT_EQ(picture->MainImage()->GetSprite(), reward);
    EXPECT_FALSE(picture->MainImageAnimation()->Enabled());
    // The sprite is 64 wide and the limit is 100: upscaling is off unless asked for, so it keeps
    // its own width.
    EXPECT_FLOAT_EQ(picture->Width(), 64);
    for (const char* hidden : {"Outline", "Rays", "BoostIcon", "GoldIcon", "Shadow", "Floor", "SurfaceIcon"}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(Shown(hidden));
    }
    EXPECT_TRUE(Shown("SurfaceFrame"));
    // This frame comes from the shop frame styles and not from a surface entry, since a plain
    // sprite has no surface.
    EXPECT_EQ(SpriteOf("SurfaceFrame"), cranesFrame);
    EXPECT_EQ(Part("SurfaceFrame")->GetComponent<FrameGradient>()->GetFrameGradientType(), FrameGradientType::ChestInner);
}

TEST_F(BuildingImageTest, MaterialNoneIsRefusedForABuildingAndTryInitializeHidesWithoutAKind) {
    Show("tower", false);
    // The call must leave the picture as it was. The main sprite cannot prove that, since villa
    // and tower share it; the gold badge can, because villa would have turned it on.
    picture->Initialize(Kind<BuildingProperties>("villa").get(), MaterialType::None, 200, false, true);
    EXPECT_EQ(picture->MainImage()->GetSprite(), mainSprite);
    EXPECT_FALSE(Shown("GoldIcon"));  // still the tower's look
    // A missing kind hides the whole picture object. The next call with a kind switches it on
    // again before the badge is checked.
    picture->TryInitialize(nullptr, MaterialType::UIClip, 200, false, true);
    EXPECT_FALSE(picture->GetGameObject()->ActiveSelf());
    picture->TryInitialize(Kind<BuildingProperties>("villa").get(), MaterialType::UIClip, 200, false, true);
    EXPECT_TRUE(picture->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Shown("GoldIcon"));
    // Without special components every decoration is off.
    Show("statue", false, false);
    for (const char* hidden : {"Outline", "Rays", "BoostIcon", "Shadow", "Floor"}) EXPECT_FALSE(Shown(hidden)) << hidden;
}

TEST_F(BuildingImageTest, ABuildingAskedForBeforeThePicturesExistShowsOnceTheyDo) {
    // A popup opened before the island has made its building pictures.
    GameObject::Destroy(buildings);
    // The destruction takes effect within a frame; until then the collection could still be found.
    Frames(1);
    ASSERT_FALSE(BuildingsAssetCollection::IsAvailable());
    // Nothing can be drawn yet, so the picture stays without a sprite and keeps the request.
    Show("villa", false);
    Frames(2);
    EXPECT_EQ(picture->MainImage()->GetSprite(), nullptr);

    buildings = GameObject::Create("Buildings");
    buildings->AddComponent<BuildingsAssetCollection>(templates);
    // Show is not called again: one frame after the collection returns, the picture completes the
    // request it kept.
    Frames(1);
    EXPECT_EQ(picture->MainImage()->GetSprite(), mainSprite);
    EXPECT_TRUE(Shown("GoldIcon")) << "with the decorations asked for";
    ASSERT_EQ(picture->Animations().size(), 1u);
    // Repeating the setup would add or replace child images, so two more frames must leave the
    // single chimney animation as it is.
    Frames(2);
    EXPECT_EQ(picture->Animations().size(), 1u) << "shown once, not again each frame";

    // Shown something else while it waited, the picture keeps that.
    GameObject::Destroy(buildings);
    Frames(1);
    Show("tower", false);
    const SpritePtr reward = Solid(64, 64, "Reward");
    // A newer request replaces the waiting one, even though it is for a sprite and not for a
    // building.
    picture->Initialize(reward, MaterialType::None, 100, true);
    buildings = GameObject::Create("Buildings");
    buildings->AddComponent<BuildingsAssetCollection>(templates);
    // Gives the tower request time to come through after all, if it were still waiting.
    Frames(2);
    EXPECT_EQ(picture->MainImage()->GetSprite(), reward);
}

}  // namespace
}  // namespace Korv
