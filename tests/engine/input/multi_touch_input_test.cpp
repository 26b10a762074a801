// The pinch gesture through the real input layer and event system: one and
// two finger streams (joining, lifting, still and third fingers never make
// the centre jump), taps that stay clicks, the density-dependent drag
// threshold, and where the mouse wheel goes (a scroll list under the cursor,
// else a zoom pinch).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/MultiTouchInputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/ui/UITestSupport.h"

namespace Korv {
namespace {

using UI::PinchEventData;

struct PinchRecord {
    std::string kind;
    int pointers;
    Vector2 center, delta, velocity;
    float distance, scaleDelta;
};

// Stands where the island input stands: the surface under the pointer.
class PinchSurface : public Component,
                     public UI::IPointerClickHandler,
                     public UI::IPointerDownHandler,
                     public UI::IDragHandler,
                     public UI::IBeginPinchHandler,
                     public UI::IPinchHandler,
                     public UI::IEndPinchHandler {
public:
    void OnPointerClick(UI::PointerEventData&) override { ++clicks; }
    void OnPointerDown(UI::PointerEventData&) override { ++downs; }
    void OnDrag(UI::PointerEventData&) override { ++drags; }
    void OnBeginPinch(PinchEventData& d) override { Note("begin", d); }
    void OnPinch(PinchEventData& d) override { Note("pinch", d); }
    void OnEndPinch(PinchEventData& d) override { Note("end", d); }

    std::vector<PinchRecord> records;
    int clicks = 0, downs = 0, drags = 0;

    std::vector<PinchRecord> Take() {
        auto out = records;
        records.clear();
        return out;
    }

private:
    void Note(const char* kind, const PinchEventData& d) {
        records.push_back({kind, d.Pointers, d.Center, d.Delta, d.Velocity, d.Distance, d.ScaleDelta});
    }
};

class ScrollList : public Component, public UI::IScrollHandler {
public:
    void OnScroll(UI::PointerEventData& d) override { scrolled += d.scrollDelta.y; }
    float scrolled = 0;
};

class MultiTouchInputTest : public Testing::UITest {
protected:
    MultiTouchInputTest() {
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetLocalPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(300);  // one world unit per pixel on 800 x 600
        cameraObject->AddComponent<UI::Physics2DRaycaster>();
        GameObject* system = GameObject::Create("EventSystem");
        eventSystem = system->AddComponent<UI::DynamicDragThresholdEventSystem>();
        module = system->AddComponent<UI::MultiTouchInputModule>();
        // The surface covers the left two thirds; the right third is a list.
        GameObject* surfaceObject = GameObject::Create("Surface");
        surfaceObject->SetLocalPosition({-133, 0, 0});
        surfaceObject->AddComponent<BoxCollider2D>()->SetSize({534, 600});
        surface = surfaceObject->AddComponent<PinchSurface>();
        GameObject* listObject = GameObject::Create("List");
        listObject->SetLocalPosition({267, 0, 0});
        listObject->AddComponent<BoxCollider2D>()->SetSize({266, 600});
        list = listObject->AddComponent<ScrollList>();
        Frames(1);
    }

    void Play(const InputScript& script) { Input::Play(std::make_shared<InputScript>(script)); }

    Camera* camera = nullptr;
    UI::EventSystem* eventSystem = nullptr;
    UI::MultiTouchInputModule* module = nullptr;
    PinchSurface* surface = nullptr;
    ScrollList* list = nullptr;
};

TEST(DynamicDragThreshold, GrowsWithTheScreenDensity) {
    const struct {
        float dpi;
        int pixels;
    } cases[] = {{0, 5}, {96, 5}, {160, 5}, {161, 5}, {320, 10}, {400, 12}, {480, 15}};
    for (const auto& c : cases) EXPECT_EQ(UI::DynamicDragThresholdEventSystem::ThresholdFor(c.dpi), c.pixels) << c.dpi;
}

TEST_F(MultiTouchInputTest, TheEventSystemSetsItsThresholdWhenItWakes) {
    Screen::SetDpi(480);
    auto* dense = GameObject::Create("Dense")->AddComponent<UI::DynamicDragThresholdEventSystem>();
    EXPECT_EQ(dense->PixelDragThreshold(), 15);
    Screen::SetDpi(0);
    EXPECT_EQ(eventSystem->PixelDragThreshold(), 5);
}

TEST_F(MultiTouchInputTest, ATapIsAClickAndNoPinch) {
    Play(InputScript().Tap(0, {200, 300}, 3));
    Frames(6);
    EXPECT_EQ(surface->clicks, 1);
    EXPECT_TRUE(surface->Take().empty());
}

TEST_F(MultiTouchInputTest, AOneFingerDragPansAndNeverZooms) {
    // 40 pixels right in four frames of 1/60 s.
    Play(InputScript().Drag(0, {200, 300}, {240, 300}, 4));
    Frames(7);
    auto r = surface->Take();
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r.front().kind, "begin");
    EXPECT_EQ(r.front().pointers, 1);
    // The gesture starts at the press, so no pixel of the drag is lost.
    EXPECT_EQ(r.front().center, Vector2(200, 300));
    for (std::size_t i = 1; i + 1 < r.size(); ++i) {
        EXPECT_EQ(r[i].kind, "pinch");
        EXPECT_FLOAT_EQ(r[i].distance, 0);
        EXPECT_FLOAT_EQ(r[i].scaleDelta, 1);
        EXPECT_NEAR(r[i].delta.x, 10, 1e-3);
    }
    EXPECT_EQ(r.back().kind, "end");
    EXPECT_EQ(r.back().pointers, 0);
    // The end keeps the last velocity: 10 pixels a frame is 600 per second.
    EXPECT_NEAR(r.back().velocity.x, 600, 1);
    EXPECT_EQ(surface->clicks, 0);
}

TEST_F(MultiTouchInputTest, ADragWithinOneFramePansItsWholeWay) {
    // Pressed, moved 60 pixels and released on the next frame: the
    // threshold is crossed and the whole move made in one frame.
    Play(InputScript().Drag(0, {200, 300}, {260, 300}, 1));
    Frames(5);
    auto r = surface->Take();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, "begin");
    EXPECT_EQ(r[1].kind, "pinch");
    EXPECT_EQ(r[1].delta, Vector2(60, 0));
    EXPECT_EQ(r[2].kind, "end");
    EXPECT_EQ(surface->clicks, 0);
}

TEST_F(MultiTouchInputTest, JoiningLiftingAndStillFingersNeverJump) {
    // Finger 0 drags right; finger 1 joins, the two spread, one holds still
    // for a frame, a third finger comes and goes, then finger 1 lifts.
    InputScript s;
    s.Add(0, InputEvent::TouchDown(0, {100, 300}));
    s.Add(1, InputEvent::TouchMove(0, {120, 300}));
    s.Add(2, InputEvent::TouchDown(1, {300, 300}));
    s.Add(3, InputEvent::TouchMove(1, {320, 300}));  // finger 1 starts dragging: joins, re-based
    s.Add(4, InputEvent::TouchMove(0, {100, 300}));
    s.Add(4, InputEvent::TouchMove(1, {340, 300}));  // distance 200 -> 240
    // frame 5: nothing moves
    s.Add(6, InputEvent::TouchDown(2, {50, 100}));
    s.Add(7, InputEvent::TouchMove(2, {10, 100}));  // a third finger drags: ignored
    s.Add(8, InputEvent::TouchUp(2, {10, 100}));
    s.Add(9, InputEvent::TouchUp(1, {340, 300}));  // lifting: re-based, no event
    s.Add(10, InputEvent::TouchMove(0, {110, 300}));
    s.Add(11, InputEvent::TouchUp(0, {110, 300}));
    Play(s);

    Frames(2);  // 0, 1: the first finger's gesture starts at its press
    auto r = surface->Take();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, "begin");
    EXPECT_EQ(r[0].center, Vector2(100, 300));
    EXPECT_EQ(r[1].delta, Vector2(20, 0));
    Frames(2);  // 2, 3: the second finger joins without an event
    EXPECT_TRUE(surface->Take().empty());
    Frames(1);  // 4
    r = surface->Take();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, "pinch");
    EXPECT_EQ(r[0].pointers, 2);
    EXPECT_FLOAT_EQ(r[0].distance, 240);
    EXPECT_FLOAT_EQ(r[0].scaleDelta, 240.0f / 200.0f);
    EXPECT_EQ(r[0].delta, Vector2(0, 0) + Vector2((100 + 340) / 2.0f - (120 + 320) / 2.0f, 0));
    Frames(1);  // 5: still
    EXPECT_TRUE(surface->Take().empty());
    Frames(3);  // 6, 7, 8: the third finger
    for (const auto& e : surface->Take()) {
        EXPECT_EQ(e.center, Vector2(220, 300));
        EXPECT_FLOAT_EQ(e.scaleDelta, 1);
    }
    Frames(1);  // 9: finger 1 lifts
    EXPECT_TRUE(surface->Take().empty());
    Frames(1);  // 10: the gesture goes on from finger 0 alone
    r = surface->Take();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].pointers, 1);
    EXPECT_EQ(r[0].delta, Vector2(10, 0));
    EXPECT_FLOAT_EQ(r[0].scaleDelta, 1);
    Frames(1);
    r = surface->Take();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, "end");
}

TEST_F(MultiTouchInputTest, TheWheelScrollsAListUnderTheCursorAndZoomsElsewhere) {
    Play(InputScript().Wheel(0, {700, 300}, 2));
    Frames(1);
    EXPECT_FLOAT_EQ(UI::MultiTouchInputModule::ScrollDelta(), 2);
    Frames(5);
    EXPECT_FLOAT_EQ(list->scrolled, 2);
    EXPECT_TRUE(surface->Take().empty());
    EXPECT_FLOAT_EQ(UI::MultiTouchInputModule::ScrollDelta(), 0);

    Play(InputScript().Wheel(0, {200, 300}, 1));
    Frames(6);
    auto r = surface->Take();
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r.front().kind, "begin");
    float scale = 1;
    for (const auto& e : r)
        if (e.kind == "pinch") {
            scale *= e.scaleDelta;
            EXPECT_NEAR(e.center.x, 200, 1e-3);
        }
    EXPECT_NEAR(scale, Input::WheelZoomPerUnit, 1e-4);
    EXPECT_EQ(r.back().kind, "end");
    EXPECT_FLOAT_EQ(list->scrolled, 2);
}

TEST(MultiTouchInputModuleExecute, AnotherRecordIsAProgrammingError) {
    struct Handler : UI::IPinchHandler {
        void OnPinch(PinchEventData&) override {}
    } handler;
    UI::BaseEventData plain;
    EXPECT_THROW(UI::MultiTouchInputModule::Execute(handler, plain), std::invalid_argument);
    PinchEventData pinch;
    EXPECT_NO_THROW(UI::MultiTouchInputModule::Execute(handler, pinch));
}

TEST(PinchEventDataText, SevenLines) {
    PinchEventData d;
    d.Pointers = 2;
    const std::string text = d.ToString();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);
    EXPECT_EQ(text.rfind("<b>target</b>: ", 0), 0u);
    EXPECT_NE(text.find("<b>pointers</b>: 2\n"), std::string::npos);
    EXPECT_NE(text.find("<b>scaleDelta</b>: 1\n"), std::string::npos);
}

}  // namespace
}  // namespace Korv
