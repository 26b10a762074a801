// The small view widgets: image fitter, raycast-only graphic, sorting-layer
// setter, spawned particle effects and the UI particle renderer.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Log.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/GraphicRaycastTarget.h"
#include "ui/IconSettings.h"
#include "ui/ImageFitter.h"
#include "ui/ParticlesAssetCollection.h"
#include "ui/SetRendererSortingLayer.h"
#include "ui/SpawnedParticles.h"
#include "ui/UIParticleRenderer.h"

namespace Korv {
namespace {

using Testing::UIFoundationTest;

// Builds small object trees on the shared UI fixture, drives them through setters, activation and
// simulated frames, then reads back rectangles, meshes, renderer settings and whether an object
// still exists. The particle fixtures add helpers: one creates systems with a known duration and
// lifetime, the other builds a renderer together with its system and leaves both in fields for the
// test body. Call order matters in many of the tests, because some effects show as soon as a
// setter returns while others need activation or a frame first.
SpritePtr SpriteOfSize(int width, int height) {
    return Sprite::Create(Texture::Create(width, height, Color::White()));
}

class WidgetTest : public UIFoundationTest {};

TEST_F(WidgetTest, ImageFitterFitsTheSpriteWithinItsLimits) {
    const struct {
        // The expected size is the sprite's size times the smallest of 1, maxWidth/width and
        // maxHeight/height. 400x200 within 200x200 scales by 0.5 to 200x100, and within 1000x1000
        // it stays as it is, since a sprite is not enlarged. A limit of zero or less turns fitting
        // off, so the object keeps its initial 77x55.
        Vector2 sprite, limits, expected;
    } cases[] = {
        {{400, 200}, {200, 200}, {200, 100}},
        {{400, 200}, {400, 100}, {200, 100}},
        {{400, 200}, {1000, 1000}, {400, 200}},
        {{100, 300}, {200, 200}, {200.0f / 3, 200}},
        {{400, 200}, {0, 200}, {77, 55}},
        {{400, 200}, {200, -1}, {77, 55}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sprite.x << "x" << c.sprite.y << " in " << c.limits.x << "x"
                                        << c.limits.y);
        GameObject* object = AddUIObject("Fitted", nullptr, {77, 55});
        // The object stays inactive while it is set up, so activation is the first moment the
        // fitter works with the image and both limits together.
        object->SetActive(false);
        auto* image = object->AddComponent<UI::Image>();
        image->SetSprite(SpriteOfSize(static_cast<int>(c.sprite.x), static_cast<int>(c.sprite.y)));
        auto* fitter = object->AddComponent<ImageFitter>();
        fitter->SetImage(image);
        fitter->SetMaxWidth(c.limits.x);
        fitter->SetMaxHeight(c.limits.y);
        object->SetActive(true);
        UI::RectTransform* rect = UI::RectTransform::Of(object);
        // A tolerance is needed because 100x300 within 200x200 gives a width of 200/3, which a
        // float can't hold exactly.
        EXPECT_NEAR(rect->Width(), c.expected.x, 1e-3f);
        EXPECT_NEAR(rect->Height(), c.expected.y, 1e-3f);
    }
}

TEST_F(WidgetTest, ImageFitterFollowsANewSprite) {
    GameObject* object = AddUIObject("Fitted");
    auto* image = object->AddComponent<UI::Image>();
    auto* fitter = object->AddComponent<ImageFitter>();
    fitter->SetMaxWidth(200);
    fitter->SetMaxHeight(200);
    fitter->SetImage(image);
    // The object is already active and no frame runs before the size is read, so the fitter has to
    // resize during SetSprite itself.
    image->SetSprite(SpriteOfSize(400, 200));
    UI::RectTransform* rect = UI::RectTransform::Of(object);
    EXPECT_EQ(rect->Size(), (Vector2{200, 100}));
    image->SetSprite(SpriteOfSize(50, 80));
    EXPECT_EQ(rect->Size(), (Vector2{50, 80}));
    object->SetActive(false);
    // A fitter that still listened would make this 200x200, so the old 50x80 shows that the change
    // was ignored.
    image->SetSprite(SpriteOfSize(300, 300));
    EXPECT_EQ(rect->Size(), (Vector2{50, 80})) << "a disabled fitter does not listen";
}

TEST_F(WidgetTest, RaycastTargetCatchesTouchesButDrawsNothing) {
    auto* target = AddUIObject("Blocker")->AddComponent<GraphicRaycastTarget>();
    // The mesh is read after a canvas update, so that zero vertices is the result of a pass and
    // not just the state before one.
    UpdateCanvases();
    EXPECT_TRUE(target->RaycastTarget());
    EXPECT_EQ(target->Mesh().CurrentVertCount(), 0);
}

TEST_F(WidgetTest, SortingLayerSetterAppliesLayerAndOrder) {
    // The layer list is set through a static call, not on an object, so it outlasts this test's
    // objects. It has to hold "Foreground" before ValueOf looks the name up, and the test ends by
    // defining an empty list.
    SortingLayers::Define({"Background", "Default", "Foreground"});
    GameObject* object = GameObject::Create("Sprite");
    object->SetActive(false);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    auto* setter = object->AddComponent<SetRendererSortingLayer>();
    setter->SetRenderer(renderer);
    setter->SetSortingLayer(SortingLayers::ValueOf("Foreground"));
    setter->SetSortingOrder(7);
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(renderer->SortingLayerName(), "Foreground");
    EXPECT_EQ(renderer->SortingOrder(), 7);
    // Unlike the values set before activation, this one must reach the renderer at once: no frame
    // runs before the check.
    setter->UpdateSortingOrder(-3);
    EXPECT_EQ(renderer->SortingOrder(), -3);
    SortingLayers::Define({});
}

TEST_F(WidgetTest, IconSettingsKeepWhatTheyWereGiven) {
    SpritePtr large = SpriteOfSize(8, 8), small = SpriteOfSize(4, 4);
    // The sizes differ from one another so that a mixed-up argument shows. Each group runs minimum
    // width, maximum width, minimum height, maximum height.
    IconSettings icon(large, 10, 20, 30, 40, small, 1, 2, 3, 4, true, false);
    EXPECT_EQ(icon.LargeIcon(), large);
    EXPECT_EQ(icon.BuildingProperties(), nullptr);
    EXPECT_EQ(icon.LargeIconMinWidth(), 10);
    EXPECT_EQ(icon.LargeIconMaxWidth(), 20);
    EXPECT_EQ(icon.LargeIconMinHeight(), 30);
    EXPECT_EQ(icon.LargeIconMaxHeight(), 40);
    EXPECT_EQ(icon.SmallIcon(), small);
    EXPECT_EQ(icon.SmallIconMinWidth(), 1);
    EXPECT_EQ(icon.SmallIconMaxHeight(), 4);
    EXPECT_TRUE(icon.ShowSpecialComponents());
    EXPECT_FALSE(icon.ShowBackground());
    // The overload taking building properties also accepts a null pointer. The large icon is then
    // null, and the small icon's sizes still come from the second group, which starts at 5.
    IconSettings buildingOnly(std::shared_ptr<const BuildingProperties>(), 1, 2, 3, 4, SpritePtr(), 5, 6, 7, 8,
                              false, true);
    EXPECT_EQ(buildingOnly.LargeIcon(), nullptr);
    EXPECT_EQ(buildingOnly.SmallIconMinWidth(), 5);
}

class SpawnedParticlesTest : public UIFoundationTest {
protected:
    // Adds a system that does not loop and waits for an explicit Play. Lifetimes range from half
    // the given value up to the value itself, so 2 yields particles living 1 to 2 seconds, and
    // only the upper end counts towards the longest duration. The object is inactive during setup
    // so that playOnAwake is already off when it wakes.
    ParticleSystem* AddSystem(GameObject* parent, float duration, float lifetime) {
        GameObject* object = GameObject::Create("System", parent);
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main.duration = duration;
        system->main.startLifetime = ParticleRange(lifetime * 0.5f, lifetime);
        system->main.playOnAwake = false;
        system->main.loop = false;
        object->SetActive(true);
        return system;
    }
};

TEST_F(SpawnedParticlesTest, DestroysItselfAfterTheLongestSystem) {
    GameObject* effect = GameObject::Create("Effect");
    auto* spawned = effect->AddComponent<SpawnedParticles>();
    ParticleSystem* a = AddSystem(effect, 1, 2);
    ParticleSystem* b = AddSystem(effect, 1, 0.5f);
    spawned->SetParticleSystems({a, b});
    spawned->SetParticleRenderers({a->GetRenderer(), b->GetRenderer()});
    // Each system lasts its duration plus its longest lifetime: 1 + 2 = 3 for the first and 1 +
    // 0.5 = 1.5 for the second. The larger one wins.
    EXPECT_FLOAT_EQ(spawned->LongestDuration(), 3.0f);

    // The argument becomes the sorting order of the particle renderers.
    spawned->Play(12);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_EQ(a->GetRenderer()->SortingOrder(), 12);
    // A weak reference can be asked about the object after it is destroyed, where a plain pointer
    // would dangle.
    WeakRef<GameObject> alive = effect;
    // 29 frames of 0.1 s stop just short of the 3 s end. Three more reach 3.2 s, which leaves room
    // for rounding in the summed time.
    Frames(29, 0.1);
    EXPECT_TRUE(alive.Get()) << "still playing at 2.9 s";
    Frames(3, 0.1);
    EXPECT_FALSE(alive.Get());
}

TEST_F(SpawnedParticlesTest, WithoutSystemsItGoesAtOnce) {
    GameObject* effect = GameObject::Create("Effect");
    auto* spawned = effect->AddComponent<SpawnedParticles>();
    WeakRef<GameObject> alive = effect;
    // With no systems there is no duration to wait for, so a single frame is enough for the object
    // to go.
    spawned->Play();
    Frames(1);
    EXPECT_FALSE(alive.Get());
}

TEST_F(SpawnedParticlesTest, RewardParticlesByCurrency) {
    GameObject* templates = GameObject::Create("Templates");
    auto* gold = GameObject::Create("GoldReward", templates)->AddComponent<SpawnedParticles>();
    auto* cash = GameObject::Create("CashReward", templates)->AddComponent<SpawnedParticles>();
    auto* collection = templates->AddComponent<ParticlesAssetCollection>(std::vector<std::optional<Particles>>{
        Particles(ParticleType::UIGoldReward, gold), Particles(ParticleType::UICashReward, cash)});
    EXPECT_EQ(collection->GetCurrencyRewardParticles(Currency("Gold", 5)), gold);
    EXPECT_EQ(collection->GetCurrencyRewardParticles(Currency("Cash", 5)), cash);
    EXPECT_EQ(collection->GetCurrencyRewardParticles(Currency("Crane", 1)), nullptr);
    EXPECT_EQ(collection->GetCurrencyRewardParticles(Currency("XP", 1)), nullptr) << "no template authored";
    // The mapping from currency to particle type is separate from the templates: DiamondKey has a
    // type although this collection holds no template for it, while Ticket has no type at all.
    EXPECT_EQ(ParticlesAssetCollection::RewardParticleType(CurrencyType::DiamondKey),
              ParticleType::UIDiamondKeyReward);
    EXPECT_EQ(ParticlesAssetCollection::RewardParticleType(CurrencyType::Ticket), std::nullopt);
}

class UIParticleRendererTest : public UIFoundationTest {
protected:
    // Builds the object under test and fills both fields. The configure callback runs before the
    // renderer is added, so the renderer meets a system that already has the test's settings.
    UIParticleRenderer* AddRenderer(const std::function<void(ParticleSystem&)>& configure = {}) {
        Build("Particles", nullptr, {100, 100}, [&](GameObject& object) {
            system = object.AddComponent<ParticleSystem>();
            system->main.playOnAwake = false;
            if (configure) configure(*system);
            renderer = object.AddComponent<UIParticleRenderer>();
            renderer->SetParticleSystem(system);
        });
        return renderer;
    }

    static Particle At(Vector3 position, float size, float rotation = 0) {
        Particle p;
        p.position = position;
        // A lifetime of 100 s keeps the particle alive through the few short frames a test runs; a
        // test about dying lowers remainingLifetime itself.
        p.startLifetime = p.remainingLifetime = 100;
        p.size = p.startSize = size;
        p.rotation = rotation;
        p.color = p.startColor = Color(1, 0.5f, 0.25f, 1);
        return p;
    }

    ParticleSystem* system = nullptr;
    UIParticleRenderer* renderer = nullptr;
};

TEST_F(UIParticleRendererTest, TakesTheSystemOver) {
    // The capture must exist before AddRenderer, because the warning is logged while the renderer
    // takes the system over.
    LogCapture log;
    AddRenderer([](ParticleSystem& s) {
        s.main.maxParticles = 20000;
        s.main.scalingMode = ParticleScalingMode::Local;
        s.textureSheetAnimation.enabled = true;
    });
    EXPECT_EQ(system->main.maxParticles, 14000);
    EXPECT_EQ(system->main.scalingMode, ParticleScalingMode::Hierarchy);
    EXPECT_FALSE(system->textureSheetAnimation.enabled);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Texture Sheet Animation is not (yet) supported by the UIParticleRenderer."));
    EXPECT_FALSE(system->GetRenderer()->Enabled()) << "only the UI draws the particles";
    EXPECT_EQ(renderer->GetMaterial()->GetShading(), Shading::Additive);
    EXPECT_EQ(renderer->CurrentTexture(), Texture::White());
    // The fields run left u, bottom v, right u, top v. With v counted downwards the whole texture
    // is {0, 1, 1, 0}, not {0, 0, 1, 1}.
    EXPECT_EQ(renderer->ImageUV(), (UIParticleRenderer::UVRect{0, 1, 1, 0}));
    EXPECT_EQ(renderer->MainTexture(), Texture::White().get());
}

TEST_F(UIParticleRendererTest, WithoutASystemItSwitchesItselfOff) {
    UIParticleRenderer* lone = nullptr;
    Build("Lone", nullptr, {10, 10}, [&](GameObject& object) { lone = object.AddComponent<UIParticleRenderer>(); });
    EXPECT_FALSE(lone->Enabled());
}

TEST_F(UIParticleRendererTest, DrawsOneQuadPerParticle) {
    AddRenderer();
    system->SetParticles({At({10, 20, 0}, 4), At({-30, 0, 0}, 2, 90)});
    Frames(1);
    const auto& v = renderer->Mesh().Vertices();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(renderer->Mesh().CurrentIndexCount(), 12);
    // A quad spans half the size each way from the particle's position: 10 ± 2 and 20 ± 2. The
    // corners run lower left, upper left, upper right, lower right, and two triangles per quad
    // make six indices each.
    EXPECT_EQ(v[0].position, (Vector3{8, 18, 0}));
    EXPECT_EQ(v[1].position, (Vector3{8, 22, 0}));
    EXPECT_EQ(v[2].position, (Vector3{12, 22, 0}));
    EXPECT_EQ(v[3].position, (Vector3{12, 18, 0}));
    EXPECT_EQ(v[0].uv0, (Vector2{0, 1})) << "bottom-left corner of the picture";
    EXPECT_EQ(v[1].uv0, (Vector2{0, 0}));
    EXPECT_EQ(v[0].color, Color(1, 0.5f, 0.25f, 1).ToColor32());
    // Turned a quarter clockwise: the first corner moves from the lower left to the upper left.
    EXPECT_NEAR(v[4].position.x, -31, 1e-4f);
    // Relative to the centre (-30, 0), the corner (-1, -1) turns into (-1, 1), which gives (-31,
    // 1). Vertex 6 is the opposite corner and lands on (-29, -1).
    EXPECT_NEAR(v[4].position.y, 1, 1e-4f);
    EXPECT_NEAR(v[6].position.x, -29, 1e-4f);
    EXPECT_NEAR(v[6].position.y, -1, 1e-4f);
}

TEST_F(UIParticleRendererTest, WorldParticlesAreBroughtIntoTheUIsSpaceAndShapeScalingIsUndone) {
    AddRenderer([](ParticleSystem& s) { s.main.simulationSpace = ParticleSimulationSpace::World; });
    GameObject* object = renderer->GetGameObject();
    const Vector3 local{5, -5, 0};
    // The particle is stored in world space, and the renderer has to bring it back to the local
    // (5, -5). Half of size 2 then puts the first corner at (4, -6).
    system->SetParticles({At(object->TransformPoint(local), 2)});
    Frames(1);
    ASSERT_EQ(renderer->Mesh().CurrentVertCount(), 4);
    EXPECT_NEAR(renderer->Mesh().Vertices()[0].position.x, 4, 1e-3f);
    EXPECT_NEAR(renderer->Mesh().Vertices()[0].position.y, -6, 1e-3f);

    // Under Shape scaling the canvas factor is divided out of the position but not the size: 10 /
    // 2 = 5, less half of 2, gives 4. Without the division the corner would be at 9.
    canvas->SetScaleFactor(2);
    system->main.simulationSpace = ParticleSimulationSpace::Local;
    system->main.scalingMode = ParticleScalingMode::Shape;
    system->SetParticles({At({10, 10, 0}, 2)});
    Frames(1);
    EXPECT_NEAR(renderer->Mesh().Vertices()[0].position.x, 4, 1e-3f);
    EXPECT_NEAR(renderer->Mesh().Vertices()[0].position.y, 4, 1e-3f);
}

TEST_F(UIParticleRendererTest, KeepsDrawingAfterEmissionEndsAndClearsWhenTheLastParticleDies) {
    AddRenderer();
    Particle shortLived = At({0, 0, 0}, 2);
    shortLived.remainingLifetime = 0.25f;
    system->SetParticles({shortLived});
    system->Play();
    system->Stop();
    // After 0.1 s the particle still has 0.15 s to live and must be drawn although the system was
    // stopped. The five frames after that outlast it, and the mesh has to be emptied, not left
    // with the last quad.
    Frames(1, 0.1);
    EXPECT_EQ(renderer->Mesh().CurrentVertCount(), 4);
    Frames(5, 0.1);
    EXPECT_EQ(renderer->Mesh().CurrentVertCount(), 0);
}

TEST_F(UIParticleRendererTest, ANewSpriteTakesEffectInTheNextLateUpdate) {
    AddRenderer();
    auto atlas = Texture::Create(64, 64, Color::White());
    // Only part of the atlas is used, so the expected coordinates differ from the full-texture
    // default and a stale rectangle would show.
    SpritePtr sprite = Sprite::Create(atlas, RectF{16, 0, 16, 32});
    renderer->SetParticleSprite(sprite);
    EXPECT_EQ(renderer->CurrentTexture(), Texture::White());
    Frames(1);
    EXPECT_EQ(renderer->CurrentTexture(), atlas);
    float u0, v0, u1, v1;
    sprite->TextureCoords(u0, v0, u1, v1);
    EXPECT_EQ(renderer->ImageUV(), (UIParticleRenderer::UVRect{u0, v1, u1, v0}));
}

}  // namespace
}  // namespace Korv
