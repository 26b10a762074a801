#pragma once
// Pointer events for the UI and the world. Every frame the event system's
// input module turns touches and the mouse into pointer records, raycasts
// them (UI graphics topmost first, then world colliders behind them) and
// sends enter, exit, down, up, click, drag-begin, drag, drag-end, drop and
// scroll events to the first object up the hierarchy that handles each.
// A press becomes a drag only after moving past the drag threshold; once a
// drag goes to another object than the press (a scroll view above a button),
// the press is released and will not click. Anything under UI is blocked by
// it: the world only receives what no UI graphic caught.
//
// Gesture modules (the island's pinch) derive from PointerInputModule: they
// run its Process, then read the shared pointer records, and may keep a
// dragging record after the module has let go of it.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv {
class Camera;
}

namespace Korv::UI {

class BaseRaycaster;
class EventSystem;

struct RaycastResult {
    WeakRef<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    bool overlay = false;   // hit on a screen-space canvas
    int sortingLayer = 0;   // position of the sorting layer in the draw order
    int sortingOrder = 0;
    int depth = 0;          // drawing position within its canvas
    int index = 0;          // order in which the raycasters produced it
    Vector2 screenPosition;
    Vector3 worldPosition;

    GameObject* Object() const { return gameObject.Get(); }
    bool IsValid() const { return gameObject.Get() != nullptr && module != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;
    bool Used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    // The event system the record was made for; null for a record made by hand.
    EventSystem* GetEventSystem() const { return eventSystem_; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    PointerButton button = PointerButton::Left;
    double clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<WeakRef<GameObject>> hovered;

    GameObject* PointerEnter() const { return pointerEnter_.Get(); }
    void SetPointerEnter(GameObject* go) { pointerEnter_ = go; }
    GameObject* PointerPress() const { return pointerPress_.Get(); }
    void SetPointerPress(GameObject* go);
    GameObject* LastPress() const { return lastPress_.Get(); }
    GameObject* RawPointerPress() const { return rawPointerPress_.Get(); }
    void SetRawPointerPress(GameObject* go) { rawPointerPress_ = go; }
    GameObject* PointerClick() const { return pointerClick_.Get(); }
    void SetPointerClick(GameObject* go) { pointerClick_ = go; }
    GameObject* PointerDrag() const { return pointerDrag_.Get(); }
    void SetPointerDrag(GameObject* go) { pointerDrag_ = go; }

    bool IsPointerMoving() const { return delta.SqrLength() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrLength() > 0; }

private:
    WeakRef<GameObject> pointerEnter_, pointerPress_, lastPress_, rawPointerPress_, pointerClick_, pointerDrag_;
};

// Handler interfaces: components implement the ones they want.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& data) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& data) = 0;
};

// Delivery of events to handlers on objects.
class ExecuteEvents {
public:
    // A delivery function for handlers whose operation takes a record of its
    // own kind: it casts `data` and calls the operation.
    template <typename T>
    using EventFunction = void (*)(T& handler, BaseEventData& data);

    // Calls `fn` on every active component of `target` that implements T;
    // true when there was one.
    template <typename T, typename Data>
    static bool Execute(GameObject* target, Data& data, void (T::*fn)(Data&)) {
        return ForEachHandler<T>(target, [&](T& handler) { (handler.*fn)(data); });
    }
    template <typename T>
    static bool Execute(GameObject* target, BaseEventData& data, EventFunction<T> fn) {
        return ForEachHandler<T>(target, [&](T& handler) { fn(handler, data); });
    }
    template <typename T>
    static bool CanHandleEvent(const GameObject* go) {
        if (!go || !go->ActiveInHierarchy()) return false;
        for (T* handler : go->GetComponents<T>()) {
            auto* c = dynamic_cast<Component*>(handler);
            if (!c || c->IsActiveAndEnabled()) return true;
        }
        return false;
    }
    // The first object from `root` up its parents that handles T.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go; go = go->Parent())
            if (CanHandleEvent<T>(go)) return go;
        return nullptr;
    }
    // Delivers to GetEventHandler<T>(root); answers the object that handled it.
    template <typename T, typename Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (T::*fn)(Data&)) {
        GameObject* handler = GetEventHandler<T>(root);
        if (handler) Execute<T>(handler, data, fn);
        return handler;
    }
    template <typename T>
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, EventFunction<T> fn) {
        GameObject* handler = GetEventHandler<T>(root);
        if (handler) Execute<T>(handler, data, fn);
        return handler;
    }

private:
    template <typename T, typename F>
    static bool ForEachHandler(GameObject* target, F&& call) {
        if (!target) return false;
        bool any = false;
        for (T* handler : target->GetComponents<T>()) {
            auto* c = dynamic_cast<Component*>(handler);
            if (c && !c->IsActiveAndEnabled()) continue;
            call(*handler);
            any = true;
        }
        return any;
    }
};

// Finds what lies under a pointer.
class BaseRaycaster : public UIBehaviour {
public:
    ~BaseRaycaster() override;
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    // The camera the hits are seen through; null for screen-space UI.
    virtual Camera* EventCamera() const { return nullptr; }
    static const std::vector<BaseRaycaster*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Hits the raycast-target graphics of its canvas (and the canvases nested in
// it that do not sort themselves).
class GraphicRaycaster final : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
};

// Hits 2D colliders through the camera on the same object, inside that
// camera's viewport. The event mask (object layers) is narrowed further by
// the camera's culling mask: what the camera does not draw cannot be hit.
class Physics2DRaycaster final : public BaseRaycaster {
public:
    std::uint32_t EventMask() const { return eventMask_; }
    void SetEventMask(std::uint32_t mask) { eventMask_ = mask; }
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;

private:
    std::uint32_t eventMask_ = 0xFFFFFFFFu;
};

// Turns input into pointer events; the event system runs its first enabled module.
class BaseInputModule : public UIBehaviour {
public:
    virtual void Process() = 0;
    EventSystem* GetEventSystem() const;
};

// The standard module: touches (the mouse as finger 0 on the desktop) and
// mouse hover and wheel, from Korv::Input. A touch's record has the touch's
// finger id as its pointer id; it is made when the touch goes down and
// dropped once its release has been processed.
class PointerInputModule : public BaseInputModule {
public:
    static constexpr int MousePointerId = -1;

    // Subclasses adding gestures run this first, then read the records.
    void Process() override;

    // One step of one pointer: press, move (with drag) and release. The
    // module calls it for each touch; tests and tools may call it directly.
    void ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released, bool cancelled = false);
    void ProcessHover(int pointerId, Vector2 position, Vector2 scrollDelta);

    // The record of a pointer; null when there is none and `create` is false.
    PointerEventData* GetPointerData(int pointerId, bool create = false);
    // The same record with shared ownership (null when there is none): a
    // gesture that keeps it can still read it after the pointer is released
    // and the module has dropped it.
    std::shared_ptr<PointerEventData> SharePointerData(int pointerId) const;
    void RemovePointerData(int pointerId);
    const std::map<int, std::shared_ptr<PointerEventData>>& PointerData() const { return pointers_; }
    // Whether the pointer is over any object (UI or world) that a raycaster hit.
    bool IsPointerOverGameObject(int pointerId) const;

protected:
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void RaycastFor(PointerEventData& data);

private:
    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
};

// Open to subclasses that adjust its settings when they wake (a drag
// threshold that follows the screen's density, for instance).
class EventSystem : public UIBehaviour {
public:
    static constexpr int DefaultPixelDragThreshold = 10;

    ~EventSystem() override;

    // The first enabled event system.
    static EventSystem* Current();

    int PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    BaseInputModule* CurrentInputModule() const;
    // Every hit under the pointer, topmost first: screen-space UI, then, for
    // raycasters of different cameras, the camera drawn later; then sorting
    // layer, sorting order, drawing position in a canvas and distance.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

    // Whether the pointer (finger id; -1 the mouse) is over anything hit.
    bool IsPointerOverGameObject(int pointerId = PointerInputModule::MousePointerId) const;
    // Whether a UI graphic lies under the screen point: the world should
    // ignore a touch there.
    bool IsPointerOverUI(Vector2 screenPosition) const;
    static bool ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold,
                                bool useDragThreshold);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int pixelDragThreshold_ = DefaultPixelDragThreshold;
};

}  // namespace Korv::UI
