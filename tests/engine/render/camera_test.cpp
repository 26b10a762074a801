// Camera maths (world <-> screen, viewports, rotation, the perspective ray
// onto the map plane) and the renderer's culling and batching, counted on
// the null device.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "support/render/RenderTestSupport.h"

namespace Korv::Testing {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public RenderTest {};

TEST_F(CameraTest, OrthographicSizeIsHalfTheVisibleHeight) {
    struct Case {
        const char* what;
        Vector3 cameraPosition;
        float rotation;
        RectF viewport;
        Vector3 world;
        Vector3 screen;
    };
    // 320 x 240 screen, size 1.2: 100 pixels per unit.
    const Case cases[] = {
        {"centre", {0, 0, -10}, 0, {0, 0, 1, 1}, {0, 0, 0}, {160, 120, 10}},
        {"y up from the bottom-left", {0, 0, -10}, 0, {0, 0, 1, 1}, {1, 1, 0}, {260, 220, 10}},
        {"camera moved", {2, -1, -10}, 0, {0, 0, 1, 1}, {2, -1, 5}, {160, 120, 15}},
        {"rotated camera", {0, 0, -10}, 90, {0, 0, 1, 1}, {0, 1, 0}, {260, 120, 10}},
        {"right half viewport", {0, 0, -10}, 0, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {240, 120, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cameraObject->SetLocalPosition(c.cameraPosition);
        cameraObject->SetLocalRotation(c.rotation);
        camera->SetRect(c.viewport);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
    cameraObject->SetLocalRotation(0);
    camera->SetRect({0, 0, 1, 1});
    cameraObject->SetLocalPosition({0, 0, -10});
    EXPECT_EQ(camera->PixelWidth(), 320);
    EXPECT_FLOAT_EQ(camera->Aspect(), 320.0f / 240.0f);
    ExpectNear(camera->ViewportToWorldPoint({1, 1, 10}), {1.6f, 1.2f, 0});
    ExpectNear(camera->WorldToViewportPoint({-1.6f, -1.2f, 0}), {0, 0, 10});
    Ray ray = camera->ScreenPointToRay({260, 220});
    EXPECT_NEAR(ray.origin.x, 1, 1e-4);
    EXPECT_NEAR(ray.origin.y, 1, 1e-4);
    EXPECT_FLOAT_EQ(ray.direction.z, 1);
}

TEST_F(CameraTest, PerspectiveRayMeetsTheMapPlane) {
    // A world-map camera 1000 units above the plane with a 60 degree view:
    // the screen's top edge meets the plane tan(30) x 1000 above the centre.
    cameraObject->SetLocalPosition({50, 20, -1000});
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60);
    Vector3 hit;
    ASSERT_TRUE(camera->ScreenPointToRay({160, 120}).IntersectPlaneZ(0, hit));
    ExpectNear(hit, {50, 20, 0}, 1e-2f);
    ASSERT_TRUE(camera->ScreenPointToRay({160, 240}).IntersectPlaneZ(0, hit));
    ExpectNear(hit, {50, 20 + 577.35f, 0}, 0.5f);
    ASSERT_TRUE(camera->ScreenPointToRay({320, 120}).IntersectPlaneZ(0, hit));
    ExpectNear(hit, {50 + 577.35f * 320.0f / 240.0f, 20, 0}, 0.5f);
    // And back: the plane point lands on the same screen point.
    ExpectNear(camera->WorldToScreenPoint(hit), {320, 120, 1000}, 0.05f);
    // A ray pointing away from the plane never meets it.
    Ray away{{0, 0, 1}, {0, 0, 1}};
    EXPECT_FALSE(away.IntersectPlaneZ(0, hit));
    Ray parallel{{0, 0, -1}, {1, 0, 0}};
    EXPECT_FALSE(parallel.IntersectPlaneZ(0, hit));
}

TEST_F(CameraTest, PerspectiveCameraDrawsFartherThingsSmaller) {
    cameraObject->SetLocalPosition({0, 0, -10});
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90);  // visible height = 2 x distance
    auto texture = SolidTexture(100, 100, Color::Red());
    AddSprite("near", texture, {-2, 0, 0});      // 1 unit at distance 10: 12 pixels
    AddSprite("far", texture, {2, 0, 10});       // 1 unit at distance 20: 6 pixels
    AddSprite("behind", texture, {0, 0, -20});   // behind the camera: not drawn
    RenderFrame();
    // near: centre at x = 160 - 2 / 20 x 240 = 136, half width 6.
    EXPECT_TRUE(Near(Pixel(136, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(141, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(144, 120), {0, 0, 0, 255}));
    // far: centre at x = 160 + 2 / 40 x 240 = 172, half width 3.
    EXPECT_TRUE(Near(Pixel(172, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(176, 120), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(160, 120), {0, 0, 0, 255}));
}

TEST_F(CameraTest, AlignWithCopiesPositionRotationAndSize) {
    GameObject* other = GameObject::Create("cinematic");
    other->SetLocalPosition({3, 4, -10});
    other->SetLocalRotation(15);
    auto* otherCamera = other->AddComponent<Camera>();
    otherCamera->SetOrthographicSize(640);
    camera->AlignWith(*otherCamera);
    ExpectNear(cameraObject->WorldPosition(), {3, 4, -10});
    EXPECT_FLOAT_EQ(cameraObject->WorldRotation(), 15);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 640);
}

TEST_F(CameraTest, CullsOutsideTheViewAndBatchesByTexture) {
    NullGraphicsDevice null(Width, Height);
    auto atlas = SolidTexture(64, 64, Color::White(), "atlas");
    auto other = SolidTexture(64, 64, Color::White(), "other");
    // 40 visible sprites of one texture, then 10 far off screen.
    for (int i = 0; i < 40; ++i) AddSprite("a", atlas, {-1.5f + 0.075f * i, 0, 0}, i);
    for (int i = 0; i < 10; ++i) AddSprite("off", atlas, {100.0f + 0.3f * i, 100, 0}, i);
    RenderStats stats = RenderSystem::RenderAll(null);
    EXPECT_EQ(stats.renderersDrawn, 40);
    EXPECT_EQ(stats.drawCalls, 1);
    ASSERT_EQ(null.Calls().size(), 1u);
    EXPECT_EQ(null.Calls()[0].vertexCount, 40 * 4);
    EXPECT_EQ(null.Calls()[0].indexCount, 40 * 6);

    // Interleaving a second texture in the draw order splits the batches:
    // orders 0..39 alternate textures between 10.5 and 19.5.
    for (int i = 0; i < 10; ++i) AddSprite("b", other, {0, 0.5f, 0}, 10 + i);
    null.ClearCalls();
    stats = RenderSystem::RenderAll(null);
    EXPECT_EQ(stats.renderersDrawn, 50);
    EXPECT_GT(stats.drawCalls, 2);

    // Moving the camera away shows nothing but the far group.
    cameraObject->SetLocalPosition({101.35f, 100, -10});
    null.ClearCalls();
    stats = RenderSystem::RenderAll(null);
    EXPECT_EQ(stats.renderersDrawn, 10);
    EXPECT_EQ(stats.drawCalls, 1);
}

TEST(ScreenFacts, DpiSafeAreaAndOrientation) {
    Screen::SetSize(1080, 2340);
    Screen::SetDpi(0);
    EXPECT_EQ(Screen::Dpi(), 0.0f);
    EXPECT_EQ(Screen::EffectiveDpi(), 96.0f);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    RectF whole = Screen::SafeArea();
    EXPECT_EQ(whole, (RectF{0, 0, 1080, 2340}));
    Screen::SetSafeArea({0, 60, 1080, 2200});
    EXPECT_EQ(Screen::SafeArea().y, 60);
    Screen::SetSize(2340, 1080);
    Screen::SetDpi(400);
    EXPECT_EQ(Screen::EffectiveDpi(), 400.0f);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    Screen::ClearSafeArea();
    Screen::SetSize(1280, 720);
    Screen::SetDpi(0);
}

}  // namespace
}  // namespace Korv::Testing
