/*
 * Turns touches and the mouse into pointer events for scene objects. Once per update the current
 * event system runs its first enabled input module, which refreshes a record per pointer,
 * raycasts, and then handles press, release and drag in that order. The raycast gathers hits from
 * the enabled raycasters, sorts them best first and stores the winner in the record, where the
 * later steps read it. Records hold weak references to the pressed and dragged objects, because
 * handlers may destroy objects between steps. Raycasters and event systems register in static
 * lists through their enable and disable callbacks.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Korv {

namespace {

// Presses on the same object closer together than this count as one
// multi-click.
constexpr double MultiClickSeconds = 0.3;

std::vector<BaseRaycaster*>& Raycasters() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}

std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Best first: the nearer camera's raycaster, then the front-most sorting
// layer and order, then the nearest hit.
bool Better(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        Camera* ca = a.module ? a.module->EventCamera() : nullptr;
        Camera* cb = b.module ? b.module->EventCamera() : nullptr;
        // A greater camera depth wins. Different raycasters that tie on depth and both priorities
        // fall through to the comparisons below, as hits of the same raycaster do.
        if (ca && cb && ca->Depth() != cb->Depth()) return ca->Depth() > cb->Depth();
        int pa = a.module ? a.module->SortOrderPriority() : INT_MIN;
        int pb = b.module ? b.module->SortOrderPriority() : INT_MIN;
        if (pa != pb) return pa > pb;
        int ra = a.module ? a.module->RenderOrderPriority() : INT_MIN;
        int rb = b.module ? b.module->RenderOrderPriority() : INT_MIN;
        if (ra != rb) return ra > rb;
    }
    // Sorting layer and order come before distance, so a sprite on a higher layer beats a closer
    // one on a lower layer.
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.distance != b.distance) return a.distance < b.distance;
    // The index is the position at which the hit was appended to the shared result list, so full
    // ties resolve in raycaster order.
    return a.index < b.index;
}

}  // namespace

// ---- raycasters -------------------------------------------------------------

BaseRaycaster::~BaseRaycaster() {
    auto& r = Raycasters();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<BaseRaycaster*>& BaseRaycaster::Active() { return Raycasters(); }

void BaseRaycaster::OnEnable() {
    auto& r = Raycasters();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void BaseRaycaster::OnDisable() {
    auto& r = Raycasters();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Camera* Physics2DRaycaster::EventCamera() const {
    const GameObject* object = GetGameObject();
    return object ? object->GetComponent<Camera>() : nullptr;
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* camera = EventCamera();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) return;
    RectF pixels = camera->PixelRect();
    if (!pixels.Contains(eventData.position)) return;
    Ray ray = camera->ScreenPointToRay(eventData.position);
    // A layer must be in both the camera's culling mask and the event mask to be hit. A layer the
    // camera does not draw can therefore not be clicked through it.
    auto hits = Physics2D::GetRayIntersectionAll(ray, 1e30f, camera->CullingMask() & eventMask_);
    for (const RaycastHit2D& hit : hits) {
        RaycastResult r;
        r.gameObject = hit.collider->GetGameObject();
        r.module = this;
        r.distance = hit.distance;
        r.index = static_cast<int>(results.size());
        r.worldPosition = ray.GetPoint(hit.distance);
        r.screenPosition = eventData.position;
        // A hit object without a renderer keeps layer value 0 and order 0, and so competes with
        // sprites sorted at those values.
        if (const Renderer* renderer = hit.collider->GetGameObject()->GetComponent<Renderer>()) {
            r.sortingLayer = renderer->SortingLayerValue();
            r.sortingOrder = renderer->SortingOrder();
        }
        results.push_back(r);
    }
}

// ---- event system -----------------------------------------------------------

EventSystem* BaseInputModule::GetEventSystem() const {
    const GameObject* object = GetGameObject();
    return object ? object->GetComponent<EventSystem>() : nullptr;
}

EventSystem* EventSystem::Current() {
    auto& s = Systems();
    return s.empty() ? nullptr : s.back();
}

void EventSystem::OnEnable() {
    auto& s = Systems();
    // Erasing before appending moves a re-enabled system to the back, where Current looks, without
    // a duplicate entry. Disabling it hands the role back to the one enabled before it.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
}

void EventSystem::OnDisable() {
    auto& s = Systems();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

BaseInputModule* EventSystem::CurrentInputModule() const {
    const GameObject* object = GetGameObject();
    if (object == nullptr) return nullptr;
    for (BaseInputModule* m : object->GetComponents<BaseInputModule>())
        if (m->IsActiveAndEnabled()) return m;
    return nullptr;
}

void EventSystem::Update() {
    // Several systems may be enabled at once; without this test they would each process the same
    // input and deliver events twice.
    if (Current() != this) return;
    if (BaseInputModule* module = CurrentInputModule()) module->Process();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // Raycasters may enable or disable others while they work: take a copy.
    std::vector<BaseRaycaster*> raycasters = Raycasters();
    for (BaseRaycaster* r : raycasters)
        if (r->IsActiveAndEnabled()) r->Raycast(eventData, results);
    std::stable_sort(results.begin(), results.end(), Better);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // With no enabled module, or one that is not pointer based, the cast gives null and the answer
    // is false.
    auto* module = dynamic_cast<PointerInputModule*>(CurrentInputModule());
    return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

// ---- pointer module ---------------------------------------------------------

std::shared_ptr<PointerEventData> PointerInputModule::GetPointerData(int id, bool create) {
    for (auto& [pid, data] : pointers_)
        if (pid == id) return data;
    if (!create) return nullptr;
    // The record stays until RemovePointerData, so press, drag and click state carries over from
    // frame to frame.
    auto data = std::make_shared<PointerEventData>(GetEventSystem());
    data->pointerId = id;
    pointers_.emplace_back(id, data);
    return data;
}

void PointerInputModule::RemovePointerData(int id) {
    std::erase_if(pointers_, [id](const auto& entry) { return entry.first == id; });
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [pid, data] : pointers_)
        if ((pointerId == -1 || pid == pointerId) && data->pointerEnter.IsAlive()) return true;
    return false;
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold,
                                         bool useThreshold) {
    if (!useThreshold) return true;
    // Compares squares to spare a root, and the threshold itself counts. With a threshold of 10, a
    // move of (6, 8) gives 36 + 64 = 100 and starts the drag.
    return (pressPosition - currentPosition).SqrLength() >= threshold * threshold;
}

void PointerInputModule::Raycast(PointerEventData& data) {
    EventSystem* system = GetEventSystem();
    data.pointerCurrentRaycast = {};
    if (system != nullptr) {
        system->RaycastAll(data, raycastResults_);
        // The list is sorted best first, so the first hit whose object is still alive wins. With
        // none, the current raycast stays empty and the pointer is over nothing.
        for (const auto& r : raycastResults_) {
            if (r.IsValid()) {
                data.pointerCurrentRaycast = r;
                break;
            }
        }
        raycastResults_.clear();
    }
    // Hover is not tracked beyond what lies under the pointer now.
    data.pointerEnter = data.pointerCurrentRaycast.Object();
}

std::shared_ptr<PointerEventData> PointerInputModule::GetTouchPointerEventData(int fingerId, Vector2 position,
                                                                               bool began, bool ended, bool& pressed,
                                                                               bool& released) {
    bool created = GetPointerData(fingerId, false) == nullptr;
    auto data = GetPointerData(fingerId, true);
    data->Reset();
    // A finger without a record counts as pressed even when its Began phase was not seen, for
    // example when the module was enabled in the middle of a touch.
    pressed = created || began;
    released = ended;
    if (created) data->position = position;
    // Must be worked out before the position is overwritten on the next line. A press has no
    // travel of its own, so its delta is zero.
    data->delta = pressed ? Vector2{0, 0} : position - data->position;
    data->position = position;
    data->button = PointerEventData::InputButton::Left;
    Raycast(*data);
    return data;
}

void PointerInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* over = data.pointerCurrentRaycast.Object();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {0, 0};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // Without a pointer-down handler up the hierarchy, the nearest click handler becomes the
        // pressed object, so an object that only handles clicks can still match on release.
        if (newPressed == nullptr) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        double now = Time::UnscaledTimeSinceStart();
        // Presses at 1.0 s and 1.2 s on the same object count 1 and 2; another at 1.6 s is 0.4 s
        // after the last and starts again at 1. The time compared is that of the previous press,
        // while lastPress is stored at release.
        if (newPressed != nullptr && newPressed == data.lastPress.Get()) {
            data.clickCount = (now - data.clickTime < MultiClickSeconds) ? data.clickCount + 1 : 1;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = over;
        // The drag target is fixed here, at press time; what the pointer passes over later does
        // not change it.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
        }
    }
    if (released) {
        GameObject* press = data.pointerPress.Get();
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        GameObject* drag = data.pointerDrag.Get();
        // A click needs the pressed object to be the nearest click handler under the pointer at
        // release. A drop is sent when that test fails and a drag is running.
        if (press != nullptr && press == upHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                         [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (drag != nullptr && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        data.lastPress = press;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // Read again because a handler above may have destroyed the dragged object. The drag end
        // comes after the drop, so the drop target acts while the drag is still marked as running.
        drag = data.pointerDrag.Get();
        if (drag != nullptr && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag = nullptr;
    }
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    // ProcessPress zeroes the delta on a press, so a drag cannot begin in the frame the pointer
    // goes down.
    if (!data.IsPointerMoving() || drag == nullptr) return;
    EventSystem* system = GetEventSystem();
    float threshold = static_cast<float>(system ? system->PixelDragThreshold() : EventSystem::DefaultPixelDragThreshold);
    if (!data.dragging && ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    GameObject* press = data.pointerPress.Get();
    // When another object than the pressed one takes the drag, the press ends early: it gets its
    // pointer-up now and loses its click. Clearing pointerPress keeps the release from sending a
    // second pointer-up.
    if (press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    drag = data.pointerDrag.Get();
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// ---- standalone module ------------------------------------------------------

void StandaloneInputModule::Process() {
    // Input can turn the left button into a touch. Skipping the mouse while touches exist keeps
    // such a press from being handled twice.
    if (!ProcessTouchEvents() && Input::MousePresent()) ProcessMouseEvent();
}

bool StandaloneInputModule::ProcessTouchEvents() {
    // Copy: handlers may run input-changing code.
    std::vector<Touch> touches = Input::Touches();
    for (const Touch& t : touches) {
        bool pressed = false, released = false;
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        auto data = GetTouchPointerEventData(t.fingerId, t.position, t.phase == TouchPhase::Began, ended, pressed,
                                             released);
        // An empty raycast means nothing is under the pointer, so ProcessPress sends the
        // pointer-up and any drag end but neither a click nor a drop.
        if (t.phase == TouchPhase::Canceled) data->pointerCurrentRaycast = {};
        ProcessPress(*data, pressed, released);
        // Removing the record on release also forgets its last press, so the next touch with this
        // finger id starts afresh.
        if (!released) ProcessDrag(*data);
        else RemovePointerData(data->pointerId);
    }
    return !touches.empty();
}

void StandaloneInputModule::ProcessMouseEvent() {
    auto data = GetPointerData(MouseLeftId, true);
    data->Reset();
    Vector2 position = Input::MousePosition();
    data->delta = position - data->position;
    data->position = position;
    data->scrollDelta = {0, Input::MouseScrollDelta()};
    data->button = PointerEventData::InputButton::Left;
    Raycast(*data);
    bool pressed = Input::GetMouseButtonDown(0);
    bool released = Input::GetMouseButtonUp(0);
    ProcessPress(*data, pressed, released);
    if (Input::GetMouseButton(0)) ProcessDrag(*data);
    // Reached only in frames without touches, so a wheel turn that Input plays as a pinch does not
    // scroll as well.
    if (data->scrollDelta.y != 0) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data->pointerCurrentRaycast.Object(),
                                                        [&](IScrollHandler& h) { h.OnScroll(*data); });
    }
}

}  // namespace Korv
