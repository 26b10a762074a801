// The canvas update registry and drawing: stages, forced updates, drawing
// order, canvas-group alpha, rectangle masks and world-space canvases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderer.h"
#include "support/ui/UITestSupport.h"

namespace Korv::UI {
namespace {

using Testing::UITest;

// Checks the canvas update through elements that log each rebuild call, and the drawing through
// the vertices a null device records. StageRecorder is queued in the registry and writes its
// stages into a log the test owns; the fixture builds coloured quads and returns what the overlay
// pass drew as one flat list in drawing order. An unclipped quad takes four entries there, so the
// tests find the nth quad at index 4n. The registry is reached through static calls and outlives a
// test, so hooks and elements given to it are taken off again.
class StageRecorder : public ICanvasElement {
public:
    StageRecorder(GameObject* go, std::vector<std::string>* log, std::string tag)
        : go_(go), log_(log), tag_(std::move(tag)) {}
    void Rebuild(CanvasUpdate stage) override {
        log_->push_back(tag_ + ":" + std::to_string(static_cast<int>(stage)));
        // Queues itself again in the middle of the layout update. The field starts as true, so a
        // false afterwards shows that the attempt was made and refused.
        if (stage == CanvasUpdate::Layout)
            accepted = CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(this);
    }
    GameObject* ElementObject() const override { return go_; }
    void LayoutComplete() override { log_->push_back(tag_ + ":complete"); }
    bool IsDestroyed() const override { return false; }
    bool accepted = true;

private:
    GameObject* go_;
    std::vector<std::string>* log_;
    std::string tag_;
};

class CanvasRenderTest : public UITest {
protected:
    NullGraphicsDevice device{ScreenWidth, ScreenHeight};
    // DrawnVertices reads the vertices kept with each call, so recording is on before a test
    // draws.
    CanvasRenderTest() { device.SetRecordVertices(true); }

    Image* Quad(GameObject* parent, const std::string& name, Vector2 size, Vector2 pos, Color color) {
        RectTransform* rt = Box(parent, name, size, pos);
        auto* image = rt->GetGameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    // Drops the calls of earlier draws first, so a test can change something, draw again and see
    // only the new result.
    std::vector<SDL_Vertex> DrawnVertices() {
        device.ClearCalls();
        UIRenderer::RenderOverlays(device);
        std::vector<SDL_Vertex> out;
        for (const auto& call : device.Calls()) out.insert(out.end(), call.vertices.begin(), call.vertices.end());
        return out;
    }
};

TEST_F(CanvasRenderTest, LayoutStagesRunShallowFirstAndNoRegistrationDuringLayout) {
    std::vector<std::string> log;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    // The deep element is queued before the shallow one, so the expected order can only come from
    // their depth in the hierarchy.
    StageRecorder deep(child, &log, "deep"), shallow(parent, &log, "shallow");
    ASSERT_TRUE(CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(&deep));
    ASSERT_TRUE(CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(&shallow));
    EXPECT_FALSE(CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(&shallow)) << "already queued";
    Canvas::ForceUpdateCanvases();
    // One stage runs over all elements before the next begins, and the completion calls come after
    // the last stage.
    EXPECT_EQ(log, (std::vector<std::string>{"shallow:0", "deep:0", "shallow:1", "deep:1", "shallow:2", "deep:2",
                                             "shallow:complete", "deep:complete"}));
    EXPECT_FALSE(deep.accepted);
    EXPECT_FALSE(CanvasUpdateRegistry::HasPendingWork());

    // The frame itself runs the update too.
    log.clear();
    CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(&deep);
    Frames(1);
    // Three stages and one completion for the single queued element.
    EXPECT_EQ(log.size(), 4u);
    // The recorder lives on this function's stack, so the registry must not keep its pointer.
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(&deep);
}

// The hook is a free function with no captures, so its count lives outside the test and is reset
// there.
int g_canvasUpdates = 0;
void CountCanvasUpdate() { ++g_canvasUpdates; }

// However often elements register, the engine runs the canvas update once a
// frame: a frame's cost must not grow with the number of registrations.
TEST_F(CanvasRenderTest, AGraphicDirtiedEveryFrameRunsTheUpdateOncePerFrame) {
    Image* image = Quad(MakeCanvas(), "q", {10, 10}, {0, 0}, Color::Red());
    // Lets the new canvas and image settle in a frame that is not counted.
    Frames(1);
    g_canvasUpdates = 0;
    CanvasUpdateRegistry::SetAfterGraphicRebuild(&CountCanvasUpdate);
    for (int frame = 0; frame < 100; ++frame) {
        image->SetVerticesDirty();
        Frames(1);
    }
    // Left in place, the hook would go on counting in the frames of later tests.
    CanvasUpdateRegistry::SetAfterGraphicRebuild(nullptr);
    EXPECT_EQ(g_canvasUpdates, 100);
}

TEST_F(CanvasRenderTest, CanvasesDrawBySortingOrderAndChildrenOverParents) {
    // The front canvas is made first, so creation order alone would draw it underneath.
    GameObject* back = MakeCanvas(1, 0, "back");
    GameObject* front = MakeCanvas(1, 10, "front");
    Quad(front, "f", {10, 10}, {0, 0}, Color::Red());
    Image* b1 = Quad(back, "b1", {10, 10}, {0, 0}, Color::Green());
    Quad(b1->GetGameObject(), "b2", {10, 10}, {0, 0}, Color::Blue());
    std::vector<SDL_Vertex> v = DrawnVertices();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].color.g, 255);  // back canvas first
    EXPECT_EQ(v[4].color.b, 255);  // its child over it
    EXPECT_EQ(v[8].color.r, 255);  // the front canvas last
    // Screen pixels, origin top-left: a 10 x 10 square around the centre.
    float minY = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
    // Two of the four corners lie on the top edge, so any three include one of them: 300 - 5 =
    // 295.
    EXPECT_NEAR(minY, 295, 1e-3f);
}

TEST_F(CanvasRenderTest, CanvasGroupAlphaAndTintFadeWithoutRebuilding) {
    GameObject* canvas = MakeCanvas();
    RectTransform* panel = Box(canvas, "panel", {100, 100});
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    Image* image = Quad(panel->GetGameObject(), "img", {10, 10}, {0, 0}, Color(1, 1, 1, 1));
    group->SetAlpha(0.5f);
    image->SetTintColor(Color(1, 0, 0, 0.5f));
    std::vector<SDL_Vertex> v = DrawnVertices();
    ASSERT_EQ(v.size(), 4u);
    // The alphas multiply: 1 (colour) x 0.5 (tint) x 0.5 (group) = 0.25, and 255 x 0.25 = 63.75
    // rounds to 64.
    EXPECT_EQ(v[0].color.a, 64);
    EXPECT_EQ(v[0].color.g, 0);
    EXPECT_FALSE(image->IsVerticesDirty());
    group->SetAlpha(0);
    // At zero alpha the quad is left out altogether, not drawn transparent.
    EXPECT_TRUE(DrawnVertices().empty());
}

TEST_F(CanvasRenderTest, RectMaskClipsAndCanBeSwitchedOff) {
    GameObject* canvas = MakeCanvas();
    RectTransform* mask = Box(canvas, "mask", {100, 100});  // 350..450 x 250..350
    auto* rectMask = mask->GetGameObject()->AddComponent<RectMask2D>();
    Quad(mask->GetGameObject(), "inside", {20, 20}, {0, 0}, Color::White());
    Quad(mask->GetGameObject(), "outside", {20, 20}, {200, 0}, Color::White());
    // Centred on x = 450 and 40 wide, it spans 430..470, so the mask's right edge cuts it in half.
    Quad(mask->GetGameObject(), "straddling", {40, 40}, {50, 0}, Color::White());
    std::vector<SDL_Vertex> v = DrawnVertices();
    float maxX = 0;
    for (const SDL_Vertex& p : v) maxX = std::max(maxX, p.position.x);
    EXPECT_NEAR(maxX, 450, 1e-3f);
    // The inside quad and the cut one give at least four vertices each; how the cut one is built
    // is left open.
    EXPECT_GE(v.size(), 8u);

    rectMask->SetEnabled(false);
    v = DrawnVertices();
    maxX = 0;
    for (const SDL_Vertex& p : v) maxX = std::max(maxX, p.position.x);
    // Without the mask the outside quad counts again: centre 400 + 200, plus half its width of 20.
    EXPECT_NEAR(maxX, 610, 1e-3f);
    EXPECT_EQ(v.size(), 12u);
}

TEST_F(CanvasRenderTest, WorldSpaceCanvasDrawsThroughTheCameraAndIsNotScaled) {
    GameObject* cam = GameObject::Create("camera");
    cam->SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetMain(true);
    // The size is half the view's height in units: 600 pixels over 6 units gives 100 pixels a
    // unit.
    camera->SetOrthographicSize(3);
    GameObject* world = MakeCanvas(1, 0, "world");
    auto* canvas = world->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetScaleFactor(4);
    // In world space the factor set above has no effect and reads back as 1.
    EXPECT_EQ(canvas->ScaleFactor(), 1);
    RectTransform* rt = world->GetComponent<RectTransform>();
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({2, 2});
    // With a scale of 1, the sizes given to the canvas and its quad are world units.
    world->SetLocalScale({1, 1, 1});
    Quad(world, "q", {1, 1}, {0, 0}, Color::Red());
    device.ClearCalls();
    // World-space canvases are drawn by the cameras, so this goes through the render system and
    // not through DrawnVertices.
    RenderSystem::RenderAll(device);
    std::size_t vertices = 0;
    for (const auto& call : device.Calls()) vertices += call.vertices.size();
    EXPECT_EQ(vertices, 4u);
    // One unit is 100 pixels: the quad spans 350..450.
    float minX = 1e9f;
    for (const auto& call : device.Calls())
        for (const SDL_Vertex& p : call.vertices) minX = std::min(minX, p.position.x);
    EXPECT_NEAR(minX, 350, 1e-2f);
    // Overlay drawing leaves it alone.
    EXPECT_TRUE(DrawnVertices().empty());
}

}  // namespace
}  // namespace Korv::UI
