#pragma once
// The island's camera rig for tests: an 800 x 600 screen, the frame-rate
// limiter, the island camera with its raycaster, the island input on a
// surface under everything, the pinch event system, and the animation clock
// moving with the engine's frames.
#include <memory>

#include "core/services/AntiCheatDateTime.h"
#include "core/DeviceClock.h"
#include "core/services/Timing.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/MultiTouchInputModule.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "island/IslandCameraOperator.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandInput.h"
#include "support/ui/UITestSupport.h"
#include "ui/popups/FPSLimiter.h"

namespace Korv::Testing {

// The rig over any engine fixture (the UI fixture, or an island's).
template <typename Base>
class IslandCameraRig : public Base {
protected:
    using Base::engine;

    IslandCameraRig() {
        Screen::SetSize(800, 600);
        Input::Reset();
        Input::Attach(*engine);
        // The animation clock moves with the frames only (the trusted clock's
        // host counts play time in this engine); the device clock stands
        // still, so a busy machine never stretches an animation.
        AntiCheatDateTime::Reset();
        limiter = GameObject::Create("FPSLimiter")->AddComponent<FPSLimiter>();
        GameObject* cameraObject = GameObject::Create("IslandCamera");
        cameraObject->SetLocalPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        raycaster = cameraObject->AddComponent<UI::Physics2DRaycaster>();
        GameObject* system = GameObject::Create("EventSystem");
        eventSystem = system->AddComponent<UI::DynamicDragThresholdEventSystem>();
        system->AddComponent<UI::MultiTouchInputModule>();
        GameObject* surface = GameObject::Create("IslandInput");
        surface->AddComponent<BoxCollider2D>()->SetSize({100000, 100000});
        input = surface->AddComponent<IslandInput>();
        input->Setup(raycaster, eventSystem);
        input->Initialize();
        GameObject* boundsObject = GameObject::Create("CameraBounds");
        bounds = boundsObject->AddComponent<BoxCollider2D>();
        view = cameraObject->AddComponent<IslandCameraOperatorView>();
        view->Setup(camera, bounds);
    }
    ~IslandCameraRig() override {
        AntiCheatDateTime::Reset();
        Input::Detach();
        Input::Reset();
    }

    // Binds the view (without a grid view it starts in the middle of the bounds).
    void Bind(Bounds islandBounds = {{0, 0, 0}, {5000, 5000, 0}}, IsometricGridView* gridView = nullptr) {
        view->Initialize(&cameraOperator, &timing, input, islandBounds, gridView, nullptr);
    }
    // Binds and lets the opening zoom end.
    void BindAndSettle(Bounds islandBounds = {{0, 0, 0}, {5000, 5000, 0}}) {
        Bind(islandBounds);
        this->Frames(80);
    }

    UI::PinchEventData Pinch(int pointers, Vector2 center, Vector2 delta, float scaleDelta, Vector2 velocity = {}) {
        UI::PinchEventData d;
        d.Pointers = pointers;
        d.Center = center;
        d.Delta = delta;
        d.ScaleDelta = scaleDelta;
        d.Velocity = velocity;
        return d;
    }
    // A whole gesture fired at the island input: begin, the steps, end.
    void Gesture(const std::vector<UI::PinchEventData>& steps, Vector2 endVelocity = {}) {
        auto begin = Pinch(1, {400, 300}, {}, 1);
        input->OnBeginPinch(begin);
        for (auto step : steps) input->OnPinch(step);
        auto end = Pinch(0, {400, 300}, {}, 1, endVelocity);
        input->OnEndPinch(end);
    }
    void PressOnIsland() {
        UI::PointerEventData press;
        input->OnPointerDown(press);
    }

    Vector3 CameraPosition() const { return camera->GetGameObject()->LocalPosition(); }
    int FrameRate() const { return Application::TargetFrameRate(); }

    ManualDeviceClock deviceClock;
    ScopedDeviceClock scopedDeviceClock{deviceClock};
    Timing timing{StorageDictionary()};
    IslandCameraOperator cameraOperator;
    FPSLimiter* limiter = nullptr;
    Camera* camera = nullptr;
    UI::Physics2DRaycaster* raycaster = nullptr;
    UI::EventSystem* eventSystem = nullptr;
    IslandInput* input = nullptr;
    BoxCollider2D* bounds = nullptr;
    IslandCameraOperatorView* view = nullptr;
};

using IslandCameraTest = IslandCameraRig<UITest>;

}  // namespace Korv::Testing
