// Pointer events through the real input layer: clicks, canvas groups,
// raycast order, drag threshold, enter and exit, and UI blocking the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "support/ui/PointerRecorder.h"
#include "support/ui/UITestSupport.h"

namespace Korv::UI {
namespace {

using Testing::PointerRecorder;
using Testing::UITest;

// Sends taps, presses and drags at screen points and checks who receives them, either by counting
// button clicks or by reading the event names that PointerRecorder components append to a shared
// string log. SetUp makes the event system and one canvas, and the tests hang their boxes under
// it. The screen is 800 x 600, so a box at {0, 0} is centred on {400, 300}, the point most tests
// tap. Steps within a test build on one another: click counts accumulate, and a log is cleared
// before the next gesture is read.
class EventSystemTest : public UITest {
protected:
    void SetUp() override {
        MakeEventSystem();
        canvas = MakeCanvas();
    }
    // The click handler keeps the raw counter pointer, so the counter must outlive any click on
    // the button. The tests pass a local that lives to the end of the test body.
    Button* MakeButton(GameObject* parent, Vector2 size, Vector2 pos, int* clicks) {
        RectTransform* rt = Box(parent, "button", size, pos);
        rt->GetGameObject()->AddComponent<Image>();
        auto* b = rt->GetGameObject()->AddComponent<Button>();
        b->OnClick.Add([clicks] { ++*clicks; });
        return b;
    }
    GameObject* canvas = nullptr;
};

TEST_F(EventSystemTest, TapClicksAButton) {
    int clicks = 0;
    Button* b = MakeButton(canvas, {100, 40}, {0, 0}, &clicks);
    // The 100 x 40 button spans x 350..450 and y 280..320, so this point is its centre and {10,
    // 10} is far outside.
    Tap({400, 300});
    EXPECT_EQ(clicks, 1);
    Tap({10, 10});  // off the button
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(false);
    Tap({400, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickThroughCanvasGroupsThatBlockAndThatDoNot) {
    int clicks = 0;
    MakeButton(canvas, {100, 40}, {0, 0}, &clicks);
    // An overlay panel above the button, with a canvas group.
    RectTransform* overlay = Box(canvas, "overlay", {300, 300});
    // The overlay was added after the button, so it lies on top. It spans x 250..550 and y
    // 150..450 and hides the whole button from touches.
    overlay->GetGameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.3f));
    auto* group = overlay->GetGameObject()->AddComponent<CanvasGroup>();

    Tap({400, 300});
    EXPECT_EQ(clicks, 0) << "a blocking group catches the touch";

    // Only the group's flag changes; the overlay keeps its Image and its place on top, so the
    // click that now arrives is due to the flag alone.
    group->SetBlocksRaycasts(false);
    Tap({400, 300});
    EXPECT_EQ(clicks, 1) << "a group that does not block lets it through";
}

TEST_F(EventSystemTest, NonInteractableGroupDisablesButtonsButStillCatchesTouches) {
    int clicks = 0;
    RectTransform* panel = Box(canvas, "panel", {300, 300});
    // The panel has a group but no Image, so it can affect the button only as its parent.
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    Button* b = MakeButton(panel->GetGameObject(), {100, 40}, {0, 0}, &clicks);
    group->SetInteractable(false);
    EXPECT_FALSE(b->IsInteractable());
    // No frame runs between changing the group and this check, so the button must report the
    // disabled state at once.
    EXPECT_EQ(b->CurrentSelectionState(), SelectionState::Disabled);
    Tap({400, 300});
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap({400, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TopmostFirstAcrossSiblingsAndCanvases) {
    std::vector<std::string> log;
    RectTransform* under = Box(canvas, "under", {200, 200});
    under->GetGameObject()->AddComponent<Image>();
    under->GetGameObject()->AddComponent<PointerRecorder>(&log);
    RectTransform* over = Box(canvas, "over", {200, 200});
    over->GetGameObject()->AddComponent<Image>();
    over->GetGameObject()->AddComponent<PointerRecorder>(&log);

    Tap({400, 300});
    // Entering is the first event of a tap, so the front of the log names the object that was hit.
    EXPECT_EQ(log.front(), "over.enter");

    // A canvas with a higher sorting order lies over the first one.
    log.clear();
    // Scale factor 1 and sorting order 5. The popup on it is only 50 x 50 but still covers the
    // tapped centre.
    GameObject* top = MakeCanvas(1, 5, "Top");
    RectTransform* popup = Box(top, "popup", {50, 50});
    popup->GetGameObject()->AddComponent<Image>();
    popup->GetGameObject()->AddComponent<PointerRecorder>(&log);
    Tap({400, 300});
    EXPECT_EQ(log.front(), "popup.enter");

    // Invisible targets still catch touches; non-targets do not.
    log.clear();
    popup->GetGameObject()->GetComponent<Image>()->SetColor(Color::Clear());
    Tap({400, 300});
    EXPECT_EQ(log.front(), "popup.enter");
    log.clear();
    // The popup stays active and keeps its recorder. Leaving the raycast is enough to pass the tap
    // down to the canvas below.
    popup->GetGameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    Tap({400, 300});
    EXPECT_EQ(log.front(), "over.enter");

    // Squashed flat (a pop-in at scale 0) it covers nothing, here or far off.
    log.clear();
    // Scale 0 in x and y collapses the 200 x 200 box onto its centre, which is exactly the tapped
    // point, so a hit test that accepts a zero-sized area would wrongly pick it.
    over->GetGameObject()->SetLocalScale({0, 0, 1});
    Tap({400, 300});
    EXPECT_EQ(log.front(), "under.enter");
    log.clear();
    // The box named under spans x 300..500 and y 200..400, so nothing covers this point unless the
    // flattened box matches everywhere.
    Tap({10, 10});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, EventsBubbleUpToTheFirstHandler) {
    std::vector<std::string> log;
    RectTransform* parent = Box(canvas, "parent", {200, 200});
    parent->GetGameObject()->AddComponent<PointerRecorder>(&log);
    RectTransform* child = Box(parent->GetGameObject(), "child", {100, 100});
    // The child has the Image but no recorder and the parent has the recorder but no Image. Only
    // the child can be hit, so the entries in the log must have travelled up.
    child->GetGameObject()->AddComponent<Image>();
    Tap({400, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"parent.enter", "parent.down", "parent.up", "parent.click", "parent.exit"}));
}

TEST_F(EventSystemTest, DragThresholdSeparatesTapsFromDrags) {
    std::vector<std::string> log;
    RectTransform* box = Box(canvas, "box", {300, 300});
    box->GetGameObject()->AddComponent<Image>();
    box->GetGameObject()->AddComponent<PointerRecorder>(&log);
    EventSystem::Current()->SetPixelDragThreshold(10);

    // The pointer travels (5, 3), about 5.8 pixels, so the log must be the same as for a plain
    // tap.
    Drag({400, 300}, {405, 303}, 3);  // stays within 10 pixels
    EXPECT_EQ(log, (std::vector<std::string>{"box.enter", "box.down", "box.up", "box.click", "box.exit"}));

    // Past the threshold the drag begins. The press stays with the same
    // object, which may still click on release (a drag handler above a
    // button takes the click away; see the scroll view tests).
    log.clear();
    // Forty pixels exceed the threshold of 10. The begin event must come once, before the first
    // drag, and on release the order is up, click, end.
    Drag({400, 300}, {440, 300}, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"box.enter", "box.down", "box.begin", "box.drag", "box.drag", "box.drag",
                                             "box.drag", "box.up", "box.click", "box.end", "box.exit"}));
}

TEST_F(EventSystemTest, ButtonShowsPressedWhileHeldAndCancelsWhenDraggedAway) {
    int clicks = 0;
    Button* b = MakeButton(canvas, {100, 40}, {0, 0}, &clicks);
    // Press leaves the pointer down, unlike Tap, so the held state can be inspected before the
    // release.
    Press({400, 300});
    EXPECT_EQ(b->CurrentSelectionState(), SelectionState::Pressed);
    EXPECT_NE(b->TargetGraphic()->TintColor(), Color::White());
    // The button covers y 280..320, so the pointer is well off it when released, and the press
    // must end without a click.
    MoveTo({400, 100});
    Release({400, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b->CurrentSelectionState(), SelectionState::Normal);
}

TEST_F(EventSystemTest, UIBlocksTheWorldBeneathIt) {
    GameObject* cam = GameObject::Create("camera");
    cam->SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(3);  // 6 units high over 600 pixels
    // The ground has a collider and no UI graphic, so this raycaster is what lets pointer events
    // reach it.
    cam->AddComponent<Physics2DRaycaster>();
    GameObject* ground = GameObject::Create("ground");
    // At 100 pixels a unit the view is 8 x 6 units, so a 20 x 20 collider fills the whole screen.
    ground->AddComponent<BoxCollider2D>()->SetSize({20, 20});
    std::vector<std::string> log;
    ground->AddComponent<PointerRecorder>(&log);
    // The box is centred on {100, 500} and spans x 50..150 and y 450..550.
    RectTransform* button = Box(canvas, "hud", {100, 100}, {-300, 200});
    button->GetGameObject()->AddComponent<Image>();

    EventSystem* es = EventSystem::Current();
    EXPECT_TRUE(es->IsPointerOverUI({100, 500}));
    EXPECT_FALSE(es->IsPointerOverUI({400, 300}));

    Tap({400, 300});
    // Five entries make one full tap: enter, down, up, click and exit.
    EXPECT_EQ(log.size(), 5u);
    log.clear();
    // The ground lies under this point too, so an empty log means the touch was blocked and not
    // that it missed.
    Tap({100, 500});
    EXPECT_TRUE(log.empty()) << "the HUD caught the touch";
    Press({100, 500});
    // This query names a pointer instead of a position, so it is made while that pointer is still
    // down.
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    Release({100, 500});
}

}  // namespace
}  // namespace Korv::UI
