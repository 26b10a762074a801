// The chest's off-screen stage: one chest per Show until Remove, a chest per
// kind, the render target made again only for a new screen size, taps
// through the chest camera, the flying rewards and the tap sparks.
#include <gtest/gtest.h>

#include <SDL.h>

#include "chests/TreasureChestRenderer.h"
#include "content/properties/Properties.h"
#include "island/BuildingProperties.h"
#include "chests/TreasureChestView.h"
#include "economy/city/Reward.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "shop/VIPSequenceManager.h"
#include "support/popups/PopupViewFixture.h"
#include "ChestViewFixture.h"

namespace Korv {
namespace {

// Plays chests on the game's own renderer and checks what comes out: the chest's state, its
// animation, the render target, the camera and the objects that fly off it. A case shows a record,
// taps the view, lets time run with Seconds and then reads the result, so the waits are part of
// each expectation. The renderer keeps its chest and camera between calls to Show, which is why a
// case that wants another chest calls Remove first and lets a moment pass.
class ChestRendererTest : public Testing::ChestViewTest {
protected:
    // The screen size is set before any chest is shown, because the render target takes its width
    // and height from it. The renderer is borrowed from the VIP sequence manager and is not freed
    // here.
    ChestRendererTest() {
        Screen::SetSize(ScreenWidth, ScreenHeight);
        renderer = vipSequence->GetTreasureChestRenderer();
    }
    // Copies the parsed amounts into the currencies object the record already holds, without
    // replacing the pointer. Buildings stay empty, so a case that needs landmarks has to fill its
    // own record.
    TreasureChestRewardsPtr Record(TreasureChestType type, const char* currencies) {
        auto rewards = std::make_shared<TreasureChestRewards>(type, false, nullptr);
        *rewards->Reward().Currencies = *Currencies::Parse(currencies);
        return rewards;
    }
    TreasureChestView* Show(TreasureChestType type, const char* currencies = "[Cash,500,Crane,2]") {
        return renderer->Show(Record(type, currencies), &TheGame().BuildingsManager(), &TheGame().PresentsEventManager());
    }
    // Looks at direct children only, and leaves out those already asked to be destroyed, since
    // they can still hang under the root for a while.
    template <typename T>
    int Count(GameObject* root) {
        int n = 0;
        for (GameObject* child : root->Children())
            if (child->GetComponent<T>() && !child->IsDestroyRequested()) ++n;
        return n;
    }
    TreasureChestRenderer* renderer = nullptr;
};

TEST_F(ChestRendererTest, TheManagersRendererShowsOneChestUntilItIsRemoved) {
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->GetGameObject()->ActiveSelf()) << "idle until a chest is shown";
    TreasureChestView* chest = Show(TreasureChestType::Gold);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(renderer->GetGameObject()->ActiveSelf());
    chest->OnPointerClick();
    Seconds(0.6f);
    ASSERT_TRUE(chest->ChestOpened());
    const int index = chest->RewardIndex();
    // Shown again without Remove: the same chest, not initialised again.
    EXPECT_EQ(Show(TreasureChestType::Silver), chest);
    EXPECT_EQ(chest->RewardIndex(), index);
    EXPECT_TRUE(chest->ChestOpened());
    renderer->Remove();
    // Time runs before the checks, so they describe the stage once the removal has settled, not
    // the instant of the call.
    Seconds(0.1f);
    EXPECT_EQ(renderer->CurrentChest(), nullptr);
    EXPECT_EQ(renderer->ChestRenderTexture(), nullptr);
    EXPECT_FALSE(renderer->GetGameObject()->ActiveSelf());
    // Each kind has its own chest; a kind without a template has none.
    const std::pair<TreasureChestType, const char*> kinds[] = {{TreasureChestType::Wooden, "TreasureChest:Wooden"},
                                                               {TreasureChestType::Silver, "TreasureChest:Silver"},
                                                               {TreasureChestType::Gold, "TreasureChest:Gold"},
                                                               {TreasureChestType::Platinum, "TreasureChest:Platinum"}};
    for (const auto& [type, name] : kinds) {
        TreasureChestView* view = Show(type);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetGameObject()->Name(), name);
        // Needed in each round: with the Wooden chest still on stage, Show for Silver would return
        // that same view and the name check would fail.
        renderer->Remove();
        Seconds(0.05f);
    }
    // The same value a stored record gives when its kind is missing or unreadable, so such a
    // record must yield no view.
    EXPECT_EQ(Show(static_cast<TreasureChestType>(-1)), nullptr);
}

TEST_F(ChestRendererTest, ANewScreenSizeMakesTheTargetAgainOnce) {
    int changes = 0;
    TexturePtr last;
    // Subscribed before the first Show, so that making the first target is counted as change 1.
    auto sub = renderer->RenderTextureChangedEvent.Subscribe([&](const TexturePtr& t) {
        ++changes;
        last = t;
    });
    Show(TreasureChestType::Silver);
    ASSERT_EQ(changes, 1);
    EXPECT_EQ(last->Width(), ScreenWidth);
    EXPECT_TRUE(last->IsRenderTarget());
    EXPECT_EQ(renderer->ChestCamera()->TargetTexture(), last);
    Seconds(0.2f);
    EXPECT_EQ(changes, 1) << "the same size keeps the target";
    Screen::SetSize(1280, 720);
    // Long enough for several frames at the new size. A count of 2 afterwards shows that the
    // target is made once for the change and not once a frame.
    Seconds(0.2f);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(last->Width(), 1280);
    EXPECT_EQ(last->Height(), 720);
    // The camera must be pointed at the new target too, or it would go on drawing into the old
    // one.
    EXPECT_EQ(renderer->ChestCamera()->TargetTexture(), last);
    // The size is set through a static call and outlives this case, so it is put back.
    Screen::SetSize(ScreenWidth, ScreenHeight);
}

TEST_F(ChestRendererTest, TheCameraDrawsOnlyTheChestLayerAndTapsHitTheChestThroughIt) {
    TreasureChestView* chest = Show(TreasureChestType::Gold);
    Camera* camera = renderer->ChestCamera();
    // The mask holds one bit per layer: layer 3, for example, would give 8. Equality, not a bit
    // test, proves that no other layer is drawn.
    EXPECT_EQ(camera->CullingMask(), 1u << TreasureChestRenderer::TreasureChestLayer());
    EXPECT_EQ(chest->ChestSprite()->Layer(), TreasureChestRenderer::TreasureChestLayer());

    // The chest's pixels are in the target where the camera says it stands.
    auto device = SdlGraphicsDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
    ASSERT_NE(device, nullptr);
    RenderSystem::Render(*camera, *device);
    SDL_Surface* pixels = device->ReadPixels(renderer->ChestRenderTexture());
    ASSERT_NE(pixels, nullptr);
    const Vector2 centre = renderer->ChestTargetPoint();
    // Surface rows run from the top while the chest's point is measured from the bottom, so y is
    // turned over: in a surface 100 high, 5 from the bottom is row 94. The pitch is in bytes, so
    // the row is found with a byte pointer before it is read as 32-bit pixels.
    auto alphaAt = [&](int x, int yFromBottom) {
        const int y = pixels->h - 1 - yFromBottom;
        const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
        Uint8 r, g, b, a;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], pixels->format, &r, &g, &b, &a);
        return a;
    };
    // The limit is below 255 so that slightly see-through art still counts as the chest.
    EXPECT_GT(alphaAt(static_cast<int>(centre.x), static_cast<int>(centre.y)), 200);
    EXPECT_EQ(alphaAt(5, 5), 0) << "the stage is clear around the chest";
    SDL_FreeSurface(pixels);

    Vector3 hit;
    // Uses the same point whose pixel was just found solid, so drawing and hit testing are held to
    // the same place.
    EXPECT_TRUE(renderer->HitChest(centre, hit));
    EXPECT_FALSE(renderer->HitChest({5, 5}, hit));
    // With the chest's input off, nothing is hit.
    chest->SetInputActive(false);
    EXPECT_FALSE(renderer->HitChest(centre, hit));
    // Switched on again before the next switch is tried, so each of the two is shown to block taps
    // by itself.
    chest->SetInputActive(true);
    chest->SetActive(false);
    EXPECT_FALSE(renderer->HitChest(centre, hit)) << "the popup's focus blocks too";
    chest->SetActive(true);
    EXPECT_TRUE(renderer->HitChest(centre, hit));
}

TEST_F(ChestRendererTest, EachReleaseFliesOutAndEachTapSparksWhereItHit) {
    TreasureChestView* chest = Show(TreasureChestType::Silver, "[Cash,500,Crane,2]");
    GameObject* root = chest->GetGameObject();
    // Off the chest's centre on purpose: sparks placed at the root instead of at the tap would
    // miss by 0.3 and 0.2.
    const Vector3 at = root->WorldPosition() + Vector3{0.3f, 0.2f, 0};
    chest->OnPointerClick(at);
    // Checked with no time run in between, so the sparks must be made within the tap itself.
    ASSERT_EQ(Count<TreasureChestTapParticles>(root), 1);
    GameObject* sparks = nullptr;
    for (GameObject* c : root->Children())
        if (c->GetComponent<TreasureChestTapParticles>()) sparks = c;
    EXPECT_NEAR(sparks->WorldPosition().x, at.x, 1e-3f);
    EXPECT_NEAR(sparks->WorldPosition().y, at.y, 1e-3f);
    EXPECT_EQ(Count<TreasureChestFlyingReward>(root), 0) << "the first item comes out with the lid";
    Seconds(0.5f);
    ASSERT_TRUE(chest->ChestOpened());
    // The record holds two items, Cash and Crane, but opening the lid releases only one of them.
    EXPECT_EQ(Count<TreasureChestFlyingReward>(root), 1);
    for (GameObject* c : root->Children())
        if (auto* reward = c->GetComponent<TreasureChestFlyingReward>()) {
            EXPECT_NE(reward->Renderer()->GetSprite(), nullptr) << "the item's picture";
            EXPECT_EQ(reward->Renderer()->Layer(), TreasureChestRenderer::TreasureChestLayer());
        }
    // The margin covers frames that overshoot the flight's end. Crane stays inside, as no second
    // tap is made; otherwise a reward could still be in the air here.
    Seconds(TreasureChestFlyingReward::FlightSeconds + 0.2f);
    EXPECT_EQ(Count<TreasureChestFlyingReward>(root), 0) << "gone at the end of its flight";
    EXPECT_EQ(Count<TreasureChestTapParticles>(root), 0) << "the sparks fade and go";
}

TEST_F(ChestRendererTest, TheAnimatorsParametersAreTheNamedOnes) {
    TreasureChestView* chest = Show(TreasureChestType::Silver, "[Cash,5]");
    SpriteAnimator* animator = chest->Animator();
    // Ties the view's constants to the parameter texts. The spelling matters: the constant says
    // LandMark, but the parameter is HasLandmark, and another case would give another hash.
    EXPECT_EQ(TreasureChestView::CloseHash, SpriteAnimator::StringToHash("Close"));
    EXPECT_EQ(TreasureChestView::TappedHash, SpriteAnimator::StringToHash("Tapped"));
    EXPECT_EQ(TreasureChestView::HasLandMarkHash, SpriteAnimator::StringToHash("HasLandmark"));
    EXPECT_EQ(animator->CurrentState(), "Idle");
    chest->OnPointerClick();
    Seconds(0.05f);
    EXPECT_EQ(animator->CurrentState(), "Opening");
    // One item: it comes out with the lid, which closes after it.
    Seconds(0.5f);
    EXPECT_EQ(animator->CurrentState(), "Closing");
    bool closed = false;
    // Subscribed while the lid is still closing, before the event is due. The flag turns true only
    // for a close without a landmark.
    auto sub = chest->TreasureChestClosedEvent.Subscribe([&](bool landmark) { closed = !landmark; });
    Seconds(0.5f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(animator->CurrentState(), "Closed");
}

TEST_F(ChestRendererTest, OnlyLandmarksBurstOutTogetherAndMoveTheCamera) {
    std::vector<std::shared_ptr<const BuildingProperties>> landmarks;
    for (const auto& b : TheGame().Properties().Fixed<Slots::AllLandmarkBuildings>())
        if (landmarks.size() < 2) landmarks.push_back(b);
    // With fewer than two landmarks in the game's data, the checks for a joint release would mean
    // nothing.
    ASSERT_EQ(landmarks.size(), 2u);
    auto rewards = std::make_shared<TreasureChestRewards>(TreasureChestType::Gold, false, nullptr);
    // No currencies are set, so the first thing released has to be a landmark.
    rewards->Reward().Buildings = landmarks;
    TreasureChestView* chest =
        renderer->Show(rewards, &TheGame().BuildingsManager(), &TheGame().PresentsEventManager());
    ASSERT_NE(chest, nullptr);
    // Every event is kept in a list, so a second report would show up as an extra entry, such as
    // {2, 2}, and not pass unseen.
    std::vector<std::size_t> reported;
    std::vector<bool> closed;
    auto a = chest->TreasureChestLandmarkOpenedEvent.Subscribe(
        [&](const std::vector<std::shared_ptr<const BuildingProperties>>& l) { reported.push_back(l.size()); });
    auto b = chest->TreasureChestClosedEvent.Subscribe([&](bool landmark) { closed.push_back(landmark); });
    // Read before the tap, as the reference for both the move in and the return to the start.
    const float size = renderer->ChestCamera()->OrthographicSize();
    chest->OnPointerClick();
    Seconds(0.5f);
    // The first release is a landmark: the chest's landmark animation takes over.
    EXPECT_TRUE(chest->HasLandmark());
    // Taps are refused while the landmark animation plays, so the rest of the sequence runs on
    // time alone.
    EXPECT_FALSE(chest->InputEnabled());
    EXPECT_EQ(chest->Animator()->CurrentState(), "Landmark");
    EXPECT_EQ(Count<TreasureChestFlyingReward>(chest->GetGameObject()), 0) << "a landmark does not fly";
    Seconds(1.1f);
    EXPECT_EQ(reported, (std::vector<std::size_t>{2})) << "all landmarks at once";
    EXPECT_EQ(closed, (std::vector<bool>{true}));
    EXPECT_FALSE(chest->HasLandmark());
    Seconds(1.0f);
    // A smaller orthographic size shows less of the world, which brings the picture closer.
    EXPECT_LT(renderer->ChestCamera()->OrthographicSize(), size) << "the camera moved in";
    // Shown again for the next chest, the camera starts where it was set up.
    renderer->Remove();
    Seconds(0.05f);
    Show(TreasureChestType::Silver);
    EXPECT_FLOAT_EQ(renderer->ChestCamera()->OrthographicSize(), size);
}

}  // namespace
}  // namespace Korv
