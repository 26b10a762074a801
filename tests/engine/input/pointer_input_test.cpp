// Scripted touches and mouse through the input layer and the event system:
// taps, drags past the drag threshold, long presses, two-finger and wheel
// pinches, the back key, picking the front-most collider on the mask, and a
// gesture module built on the standard one that keeps its dragging records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/EventSystem.h"
#include "support/ui/PointerRecorder.h"
#include "support/ui/UITestSupport.h"

namespace Korv {
namespace {

using Testing::PointerRecorder;

// Counts long presses as the grid views time them: held 0.35 s without
// dragging, on the engine's clock.
class LongPressRecorder : public PointerRecorder {
public:
    using PointerRecorder::PointerRecorder;
    int longPresses = 0;

protected:
    void Update() override {
        if (pressed == nullptr) {
            fired_ = false;
            return;
        }
        if (!fired_ && !pressed->dragging && Time::UnscaledTimeSinceStart() - pressed->clickTime >= 0.35 - 1e-9) {
            fired_ = true;
            ++longPresses;
        }
    }

private:
    bool fired_ = false;
};

// A gesture built on the standard module the way the island's pinch is: a
// touch that starts on something without a drag handler drags the gesture
// receiver above it; the gesture follows the dragging records, keeps them
// after the module drops them, and delivers its own record through delivery
// functions.
class GestureEventData : public UI::BaseEventData {
public:
    using BaseEventData::BaseEventData;
    std::vector<Vector2> liftedAt;
};
class IBeginGestureHandler : public virtual UI::IEventSystemHandler {
public:
    virtual void OnBeginGesture(GestureEventData& data) = 0;
};
class IEndGestureHandler : public virtual UI::IEventSystemHandler {
public:
    virtual void OnEndGesture(GestureEventData& data) = 0;
};

class GestureModule : public UI::PointerInputModule {
public:
    static void Execute(IBeginGestureHandler& handler, UI::BaseEventData& data) {
        handler.OnBeginGesture(dynamic_cast<GestureEventData&>(data));
    }
    static void Execute(IEndGestureHandler& handler, UI::BaseEventData& data) {
        handler.OnEndGesture(dynamic_cast<GestureEventData&>(data));
    }

    void Process() override {
        PointerInputModule::Process();
        for (const Touch& t : Input::Touches()) {
            std::shared_ptr<UI::PointerEventData> record = SharePointerData(t.fingerId);
            if (record && t.phase == TouchPhase::Began && record->PointerDrag() == nullptr)
                record->SetPointerDrag(
                    UI::ExecuteEvents::GetEventHandler<IBeginGestureHandler>(record->pointerCurrentRaycast.Object()));
            if (record && record->dragging && !dragging_.contains(t.fingerId)) {
                dragging_[t.fingerId] = record;
                record->eligibleForClick = false;
                if (dragging_.size() == 1) {
                    data_ = GestureEventData(GetEventSystem());
                    target_ = record->pointerPressRaycast.Object();
                    UI::ExecuteEvents::ExecuteHierarchy<IBeginGestureHandler>(target_.Get(), data_,
                                                                              &GestureModule::Execute);
                }
            } else if (!record && dragging_.contains(t.fingerId)) {
                data_.liftedAt.push_back(dragging_[t.fingerId]->position);
                dragging_.erase(t.fingerId);
                if (dragging_.empty())
                    UI::ExecuteEvents::ExecuteHierarchy<IEndGestureHandler>(target_.Get(), data_,
                                                                            &GestureModule::Execute);
            }
        }
    }

private:
    std::map<int, std::shared_ptr<UI::PointerEventData>> dragging_;
    GestureEventData data_;
    WeakRef<GameObject> target_;
};

class GestureReceiver : public UI::UIBehaviour, public IBeginGestureHandler, public IEndGestureHandler {
public:
    void OnBeginGesture(GestureEventData&) override { ++begins; }
    void OnEndGesture(GestureEventData& data) override {
        ++ends;
        liftedAt = data.liftedAt;
        system = data.GetEventSystem();
    }
    int begins = 0, ends = 0;
    std::vector<Vector2> liftedAt;
    UI::EventSystem* system = nullptr;
};

// A denser screen's event system: a larger threshold, set when it wakes.
class DenseScreenEventSystem : public UI::EventSystem {
protected:
    void Awake() override {
        EventSystem::Awake();
        SetPixelDragThreshold(15);
    }
};

class PointerInputTest : public Testing::UITest {
protected:
    PointerInputTest() {
        Screen::SetSize(400, 300);
        SortingLayers::Define({"Default", "Buildings"});
        eventSystem = MakeEventSystem()->GetComponent<UI::EventSystem>();
        eventSystem->SetPixelDragThreshold(10);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetLocalPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(150);  // one world unit per pixel
        raycaster = cameraObject->AddComponent<UI::Physics2DRaycaster>();
    }
    ~PointerInputTest() override { SortingLayers::Define({}); }

    // A square collider of `size` pixels centred at a screen point, with a
    // sprite renderer giving it a draw order.
    LongPressRecorder* AddTarget(const std::string& tag, Vector2 screen, float size, int order = 0, int layer = 0) {
        GameObject* object = GameObject::Create(tag);
        object->SetLocalPosition({screen.x - 200, screen.y - 150, 0});
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize({size, size});
        box->SetLayer(layer);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSortingLayerName("Buildings");
        renderer->SetSortingOrder(order);
        return object->AddComponent<LongPressRecorder>(&journal,
                                                       PointerRecorder::Style{.hover = false, .pointerIds = true});
    }

    void Play(const InputScript& script) { Input::Play(std::make_shared<InputScript>(script)); }
    std::vector<std::string> Take() {
        auto out = journal;
        journal.clear();
        return out;
    }

    UI::EventSystem* eventSystem = nullptr;
    Camera* camera = nullptr;
    UI::Physics2DRaycaster* raycaster = nullptr;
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
    EXPECT_EQ(Take(), (Journal{"house.begin#0", "house.drag#0"}));
    Frames(2);
    EXPECT_EQ(house->lastDrag, Vector2(100, 130));
    Frames(1);
    // Press and drag on one object: the standard module still clicks; gesture
    // modules that want otherwise clear the record's click eligibility.
    EXPECT_EQ(Take(), (Journal{"house.drag#0", "house.drag#0", "house.up#0", "house.click#0", "house.end#0"}));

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
    for (const char* e : {"ground.begin#0", "ground.begin#1", "ground.end#0", "ground.end#1"})
        EXPECT_EQ(std::count(j.begin(), j.end(), e), 1) << e;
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
    EXPECT_EQ(std::count(j.begin(), j.end(), "ground.begin#0"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "ground.begin#1"), 1);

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

TEST_F(PointerInputTest, RaycasterSeesItsViewportAndLaterCamerasLieOver) {
    // Drawn into the left half, the camera centres on (0, 0) at pixel
    // (100, 150); pixel (300, 150) lies 200 units right of it, outside.
    camera->SetRect({0, 0, 0.5f, 1});
    AddTarget("left", {200, 150}, 60);   // world (0, 0)
    AddTarget("right", {400, 150}, 60);  // world (200, 0)
    Play(InputScript().Tap(0, {100, 150}).Tap(3, {300, 150}));
    Frames(6);
    EXPECT_EQ(Take(), (Journal{"left.down#0", "left.up#0", "left.click#0"}));
    camera->SetRect({0, 0, 1, 1});

    // A second camera drawn after the first shows only layer 3; what it
    // shows covers what the first shows, whatever their sorting orders.
    AddTarget("back", {200, 250}, 60, 20, 0);
    AddTarget("over", {200, 250}, 60, 0, 3);
    camera->SetCullingMask(1u << 0);
    GameObject* overlayObject = GameObject::Create("OverlayCamera");
    overlayObject->SetLocalPosition({0, 0, -10});
    auto* overlay = overlayObject->AddComponent<Camera>();
    overlay->SetOrthographicSize(150);
    overlay->SetDepth(1);
    overlay->SetCullingMask(1u << 3);
    overlayObject->AddComponent<UI::Physics2DRaycaster>();
    Play(InputScript().Tap(0, {200, 250}));
    Frames(3);
    EXPECT_EQ(Take(), (Journal{"over.down#0", "over.up#0", "over.click#0"}));
    overlay->SetDepth(-1);
    Play(InputScript().Tap(0, {200, 250}));
    Frames(3);
    EXPECT_EQ(Take(), (Journal{"back.down#0", "back.up#0", "back.click#0"}));
}

TEST_F(PointerInputTest, GestureModuleTakesOverDragsAndKeepsReleasedRecords) {
    eventSystem->GetGameObject()->SetActive(false);
    GameObject* systemObject = GameObject::Create("GestureEventSystem");
    auto* dense = systemObject->AddComponent<DenseScreenEventSystem>();
    systemObject->AddComponent<GestureModule>();
    ASSERT_EQ(UI::EventSystem::Current(), dense);
    EXPECT_EQ(dense->PixelDragThreshold(), 15);

    // The receiver sits above the ground it receives for; the ground
    // itself handles no drag.
    GameObject* island = GameObject::Create("island");
    auto* receiver = island->AddComponent<GestureReceiver>();
    GameObject* ground = GameObject::Create("ground", island);
    ground->AddComponent<BoxCollider2D>()->SetSize({400, 300});

    // 12 pixels stays below the dense threshold: no gesture.
    Play(InputScript().Drag(0, {200, 150}, {212, 150}, 2));
    Frames(5);
    EXPECT_EQ(receiver->begins, 0);

    // Two fingers spreading from 100 to 200 pixels: one gesture, begun by
    // the first finger to drag, ended when the last lifts, with each
    // finger's last position read from the record the module had dropped.
    Play(InputScript().Pinch(0, {200, 150}, 100, 200, 4));
    Frames(7);
    EXPECT_EQ(receiver->begins, 1);
    EXPECT_EQ(receiver->ends, 1);
    EXPECT_EQ(receiver->liftedAt, (std::vector<Vector2>{{100, 150}, {300, 150}}));
    EXPECT_EQ(receiver->system, dense);
}

}  // namespace
}  // namespace Korv
