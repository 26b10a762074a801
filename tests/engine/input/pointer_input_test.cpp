// Scripted touches and mouse through the input layer and the event system:
// taps, drags past the drag threshold, long presses, two-finger and wheel
// pinches, the back key, and picking the front-most collider.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Collider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"

namespace Korv {
namespace {

// Writes every pointer event it gets into a shared journal.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    PointerRecorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void OnPointerDown(PointerEventData& e) override { Note("down", e); pressData = &e; }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); pressData = nullptr; }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begindrag", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); lastDrag = e.position; }
    void OnEndDrag(PointerEventData& e) override { Note("enddrag", e); }

    // A long press as the grid views time it: held 0.35 s without dragging.
    int longPresses = 0;
    PointerEventData* pressData = nullptr;
    bool longPressFired = false;
    Vector2 lastDrag;
    Vector3 lastHit;

protected:
    void Update() override {
        if (pressData == nullptr) {
            longPressFired = false;
            return;
        }
        if (!longPressFired && !pressData->dragging &&
            Time::UnscaledTimeSinceStart() - pressData->clickTime >= 0.35 - 1e-9) {
            longPressFired = true;
            ++longPresses;
        }
    }

private:
    void Note(const char* what, PointerEventData& e) {
        journal_->push_back(tag_ + "." + what + "#" + std::to_string(e.pointerId));
        lastHit = e.pointerCurrentRaycast.worldPosition;
    }
    std::vector<std::string>* journal_;
    std::string tag_;
};

class PointerInputTest : public ::testing::Test {
protected:
    PointerInputTest() : engine(std::make_unique<Engine>()) {
        Input::Reset();
        Input::Attach(*engine);
        SortingLayers::Define({"Default", "Buildings"});
        Screen::SetSize(400, 300);
        GameObject* systemObject = GameObject::Create("EventSystem");
        eventSystem = systemObject->AddComponent<EventSystem>();
        systemObject->AddComponent<StandaloneInputModule>();
        eventSystem->SetPixelDragThreshold(10);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetLocalPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(150);  // one world unit per pixel
        raycaster = cameraObject->AddComponent<Physics2DRaycaster>();
    }
    ~PointerInputTest() override {
        Input::Detach();
        Input::Reset();
        engine.reset();
        SortingLayers::Define({});
    }

    // A square collider of `size` pixels centred at a screen point, with a
    // sprite renderer giving it a draw order.
    PointerRecorder* AddTarget(const std::string& tag, Vector2 screen, float size, int order = 0, int layer = 0) {
        GameObject* object = GameObject::Create(tag);
        object->SetLocalPosition({screen.x - 200, screen.y - 150, 0});
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize({size, size});
        box->SetLayer(layer);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSortingLayerName("Buildings");
        renderer->SetSortingOrder(order);
        return object->AddComponent<PointerRecorder>(&journal, tag);
    }

    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->Advance(dt);
    }
    void Play(const InputScript& script) { Input::Play(std::make_shared<InputScript>(script)); }
    std::vector<std::string> Take() {
        auto out = journal;
        journal.clear();
        return out;
    }

    std::vector<std::string> journal;
    std::unique_ptr<Engine> engine;
    EventSystem* eventSystem = nullptr;
    Physics2DRaycaster* raycaster = nullptr;
};

using Journal = std::vector<std::string>;

TEST_F(PointerInputTest, TapPressesReleasesAndClicks) {
    AddTarget("house", {100, 100}, 40);
    Play(InputScript().Tap(0, {105, 95}, 2));
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Take(), (Journal{"house.down#0"}));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"house.up#0", "house.click#0"}));
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    // A tap on nothing reaches no one.
    Play(InputScript().Tap(0, {300, 250}));
    Frames(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PointerInputTest, DragStartsOnlyPastTheThreshold) {
    auto* house = AddTarget("house", {100, 100}, 200);
    // 8 pixels: below the 10-pixel threshold, still a click.
    Play(InputScript().Drag(0, {100, 100}, {108, 100}, 4));
    Frames(7);
    EXPECT_EQ(Take(), (Journal{"house.down#0", "house.up#0", "house.click#0"}));

    // 30 pixels over 3 frames: the drag begins on the frame it passes 10.
    Play(InputScript().Drag(0, {100, 100}, {100, 130}, 3));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"house.down#0"}));
    Frames(1);  // 10 pixels: reaches the threshold
    EXPECT_EQ(Take(), (Journal{"house.begindrag#0", "house.drag#0"}));
    Frames(2);
    EXPECT_EQ(house->lastDrag, Vector2(100, 130));
    Frames(1);
    // Press and drag on one object: the standard module still clicks; gesture
    // modules that want otherwise clear the record's click eligibility.
    EXPECT_EQ(Take(), (Journal{"house.drag#0", "house.drag#0", "house.up#0", "house.click#0", "house.enddrag#0"}));

    // A denser screen's larger threshold: 12 pixels is no drag at 15.
    eventSystem->SetPixelDragThreshold(15);
    Play(InputScript().Drag(0, {100, 100}, {112, 100}, 2));
    Frames(5);
    EXPECT_EQ(Take(), (Journal{"house.down#0", "house.up#0", "house.click#0"}));
}

TEST_F(PointerInputTest, LongPressIsAHoldWithoutDrag) {
    auto* house = AddTarget("house", {100, 100}, 100);
    // Held for 0.3 s: no long press.
    Play(InputScript().Tap(0, {100, 100}, 18));
    Frames(20);
    EXPECT_EQ(house->longPresses, 0);
    // Held 0.4 s: one long press, then the release.
    Play(InputScript().Tap(0, {100, 100}, 24));
    Frames(22);
    EXPECT_EQ(house->longPresses, 1);
    Frames(5);
    EXPECT_EQ(house->longPresses, 1);
    // Dragging away before the delay: none.
    Take();
    Play(InputScript().Drag(0, {100, 100}, {100, 140}, 2).Add(3, InputEvent::TouchMove(0, {100, 141})));
    Frames(32);
    EXPECT_EQ(house->longPresses, 1);
}

TEST_F(PointerInputTest, TwoFingerPinchDragsBothPointers) {
    AddTarget("ground", {200, 150}, 400);
    Play(InputScript().Pinch(0, {200, 150}, 100, 200, 4));
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(150, 150));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(250, 150));
    Frames(4);
    ASSERT_EQ(Input::TouchCount(), 2);
    Vector2 a = Input::GetTouch(0).position, b = Input::GetTouch(1).position;
    EXPECT_FLOAT_EQ(Vector2::Distance(a, b), 200);
    Frames(1);
    Journal j = Take();
    int begins = 0, ends = 0;
    for (const auto& e : j) {
        begins += e.find("begindrag") != std::string::npos;
        ends += e.find("enddrag") != std::string::npos;
    }
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(ends, 2);
}

TEST_F(PointerInputTest, WheelBecomesAPinchAroundTheCursor) {
    AddTarget("ground", {200, 150}, 400);
    Input::Queue(InputEvent::MouseMove({220, 140}));
    Input::Queue(InputEvent::Wheel({220, 140}, 1));
    auto distance = [] {
        return Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    };
    auto center = [] { return (Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f; };
    Frames(1);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(center(), Vector2(220, 140));
    Frames(1);  // the fingers pass the drag threshold
    float before = distance();
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 0);
    Frames(1);  // the zoom step
    EXPECT_NEAR(distance() / before, Input::WheelZoomPerUnit, 1e-5);
    EXPECT_EQ(center(), Vector2(220, 140));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    Journal j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "ground.begindrag#0"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "ground.begindrag#1"), 1);

    // Scrolling towards the player zooms out; switched off it only scrolls.
    Input::Queue(InputEvent::Wheel({220, 140}, -2));
    Frames(2);
    before = distance();
    Frames(1);
    EXPECT_NEAR(distance() / before, std::pow(Input::WheelZoomPerUnit, -2.0f), 1e-5);
    Frames(2);
    Input::SetWheelPinch(false);
    Input::Queue(InputEvent::Wheel({220, 140}, 1));
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 1);
}

TEST_F(PointerInputTest, MouseIsFingerZeroAndModifierDragPinches) {
    AddTarget("house", {100, 100}, 40);
    Input::Queue(InputEvent::MouseDown({100, 100}));
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::Queue(InputEvent::MouseUp({100, 100}));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Take(), (Journal{"house.down#0", "house.up#0", "house.click#0"}));
    Frames(1);

    // Ctrl + drag up by 200 pixels spreads two fingers by e.
    Input::Queue(InputEvent::KeyDown(KeyCode::LeftControl));
    Input::Queue(InputEvent::MouseDown({200, 150}));
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    float start = Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    EXPECT_FLOAT_EQ(start, 2 * Input::EmulatedPinchRadius);
    Input::Queue(InputEvent::MouseMove({200, 350}));
    Frames(1);
    float spread = Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    EXPECT_NEAR(spread / start, std::exp(1.0f), 1e-4);
    Input::Queue(InputEvent::MouseUp({200, 350}));
    Frames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(PointerInputTest, RaycastPicksTheFrontMostColliderOnTheMask) {
    AddTarget("back", {100, 100}, 60, 10);
    AddTarget("front", {110, 100}, 60, 20);
    Layers::Define(9, "GridObjects");
    AddTarget("grid", {300, 100}, 60, 0, 9);
    Play(InputScript().Tap(0, {105, 100}).Tap(3, {80, 100}).Tap(6, {300, 100}));
    Frames(9);
    EXPECT_EQ(Take(), (Journal{"front.down#0", "front.up#0", "front.click#0", "back.down#0", "back.up#0",
                               "back.click#0", "grid.down#0", "grid.up#0", "grid.click#0"}));
    // Every layer but GridObjects: the grid object cannot be hit.
    raycaster->SetEventMask(~(1u << Layers::NameToLayer("GridObjects")));
    Play(InputScript().Tap(0, {300, 100}));
    Frames(3);
    EXPECT_TRUE(Take().empty());

    // Polygons test their outline, not their box: a diamond's corner misses.
    GameObject* diamond = GameObject::Create("diamond");
    diamond->SetLocalPosition({0, 0, 0});
    auto* poly = diamond->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 25}, {50, 0}, {0, -25}, {-50, 0}});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({40, 20}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 5}), poly);
    diamond->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({-20, 5}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 0), nullptr);
}

TEST_F(PointerInputTest, EscapeIsTheBackKeyForOneFrame) {
    Play(InputScript().Key(0, KeyCode::Escape));
    Frames(1);
    EXPECT_TRUE(Input::BackButtonPressed());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::BackButtonPressed());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::ScriptFinished());
}

}  // namespace
}  // namespace Korv
