#pragma once
// Pointer events for scene objects: the event system asks its raycasters
// what lies under each pointer, and its input module turns touches and the
// mouse into press, release, click and drag events delivered to the
// components that implement the handler interfaces below (searched from the
// hit object up through its parents).
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Vector.h"
#include "engine/WeakRef.h"

namespace Korv {

class BaseRaycaster;
class Camera;
class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    bool Used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    EventSystem* eventSystem;

private:
    bool used_ = false;
};

struct RaycastResult {
    WeakRef<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    int index = 0;
    int sortingLayer = 0;   // value (position) of the sorting layer
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool IsValid() const { return module != nullptr && gameObject.IsAlive(); }
    GameObject* Object() const { return gameObject.Get(); }
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    double clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    WeakRef<GameObject> pointerEnter;
    WeakRef<GameObject> pointerPress;
    WeakRef<GameObject> rawPointerPress;
    WeakRef<GameObject> lastPress;
    WeakRef<GameObject> pointerDrag;

    bool IsPointerMoving() const { return delta.SqrLength() > 0; }
};

// Handler interfaces; a component implements the ones it answers.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

// Delivery of an event to the handlers on one object or up a hierarchy.
class ExecuteEvents {
public:
    // Calls fn(handler) on every enabled component of target implementing T;
    // answers whether there was one.
    template <typename T, typename F>
    static bool Execute(GameObject* target, F&& fn) {
        if (target == nullptr || !target->ActiveInHierarchy()) return false;
        bool handled = false;
        for (Component* c : target->GetComponents<Component>()) {
            auto* handler = dynamic_cast<T*>(c);
            if (handler == nullptr || !c->IsActiveAndEnabled()) continue;
            fn(*handler);
            handled = true;
        }
        return handled;
    }
    // The first object from root upwards that can handle T.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* o = root; o != nullptr; o = o->Parent())
            if (CanHandle<T>(o)) return o;
        return nullptr;
    }
    // Delivers to the first object from root upwards that handles T.
    template <typename T, typename F>
    static GameObject* ExecuteHierarchy(GameObject* root, F&& fn) {
        GameObject* handler = GetEventHandler<T>(root);
        if (handler != nullptr) Execute<T>(handler, fn);
        return handler;
    }
    template <typename T>
    static bool CanHandle(GameObject* object) {
        if (object == nullptr || !object->ActiveInHierarchy()) return false;
        for (Component* c : object->GetComponents<Component>())
            if (dynamic_cast<T*>(c) != nullptr && c->IsActiveAndEnabled()) return true;
        return false;
    }
};

// Finds what lies under a pointer for the event system.
class BaseRaycaster : public Component {
public:
    ~BaseRaycaster() override;
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual Camera* EventCamera() const = 0;
    virtual int SortOrderPriority() const { return INT_MIN; }
    virtual int RenderOrderPriority() const { return INT_MIN; }

    static const std::vector<BaseRaycaster*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Picks 2D colliders under the pointer through the camera on its object.
// Hits sort by the sorting layer and order of a renderer on the hit object,
// so the collider drawn in front wins.
class Physics2DRaycaster : public BaseRaycaster {
public:
    std::uint32_t EventMask() const { return eventMask_; }
    void SetEventMask(std::uint32_t mask) { eventMask_ = mask; }
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;

private:
    std::uint32_t eventMask_ = 0xFFFFFFFFu;
};

class BaseInputModule : public Component {
public:
    virtual void Process() = 0;
    EventSystem* GetEventSystem() const;
};

class EventSystem : public Component {
public:
    static constexpr int DefaultPixelDragThreshold = 10;

    // The enabled event system (the last one enabled).
    static EventSystem* Current();

    int PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // Every active raycaster's hits, best first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (or, with -1, any pointer) is over an object now.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    BaseInputModule* CurrentInputModule() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int pixelDragThreshold_ = DefaultPixelDragThreshold;
};

// Press, release, click and drag from pointers. Subclasses decide which
// pointers exist; the records live here and are shared (a gesture module may
// keep them while a pointer drags).
class PointerInputModule : public BaseInputModule {
public:
    static constexpr int MouseLeftId = -1;
    static constexpr int MouseRightId = -2;
    static constexpr int MouseMiddleId = -3;

    // The record of a pointer; with create, a new one when there is none.
    std::shared_ptr<PointerEventData> GetPointerData(int id, bool create);
    void RemovePointerData(int id);
    const std::vector<std::pair<int, std::shared_ptr<PointerEventData>>>& PointerData() const { return pointers_; }
    bool IsPointerOverGameObject(int pointerId) const;

    static bool ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold, bool useThreshold);

protected:
    // Updates a pointer's record from a touch and raycasts.
    std::shared_ptr<PointerEventData> GetTouchPointerEventData(int fingerId, Vector2 position, bool began,
                                                               bool ended, bool& pressed, bool& released);
    void Raycast(PointerEventData& data);
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessDrag(PointerEventData& data);

private:
    std::vector<std::pair<int, std::shared_ptr<PointerEventData>>> pointers_;
    std::vector<RaycastResult> raycastResults_;
};

// The standard module: touches when there are any, otherwise the mouse's
// left button.
class StandaloneInputModule : public PointerInputModule {
public:
    void Process() override;

protected:
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
};

}  // namespace Korv
