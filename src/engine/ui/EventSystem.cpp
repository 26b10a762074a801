/*
 * Turns pointer input into handler calls, working from two lists of enabled objects: raycasters
 * and event systems. The event system at the front of its list runs one input module per update,
 * and that module steps a record for each touch and for the mouse. A step raycasts first, then
 * handles press and release, then hover changes and dragging, so later stages read what earlier
 * ones left in the record. Hits from the active raycasters are merged and sorted, and only the
 * front one decides which object receives events. Records live in the module's map from first
 * contact until release, or longer when a gesture shares ownership.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"

namespace Korv::UI {

namespace {

// Holds plain pointers and owns nothing, so a raycaster must leave the list before it dies. Being
// a local static, the list exists by the time the first caller needs it.
std::vector<BaseRaycaster*>& Raycasters() {
    static std::vector<BaseRaycaster*> list;
    return list;
}

// Order matters here: the front entry is the current system, and the others wait behind it in the
// order they were enabled.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}

constexpr double DoubleClickSeconds = 0.3;

// Nearest object that is an ancestor of both, where an object counts as its own ancestor: for a
// button and its label this is the button. Null when either argument is null or the two share no
// root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

void PointerEventData::SetPointerPress(GameObject* go) {
    // Setting the same object again must not shift it into lastPress_, or the previous press would
    // be lost.
    if (pointerPress_.Get() == go) return;
    lastPress_ = pointerPress_;
    pointerPress_ = go;
}

// ---------------------------------------------------------------- raycasters

const std::vector<BaseRaycaster*>& BaseRaycaster::All() { return Raycasters(); }

// Erasing an absent pointer does nothing, so this is harmless after OnDisable has already removed
// it.
BaseRaycaster::~BaseRaycaster() { std::erase(Raycasters(), this); }

void BaseRaycaster::OnEnable() {
    // A second entry would make RaycastAll run this raycaster twice and report its hits twice.
    if (std::find(Raycasters().begin(), Raycasters().end(), this) == Raycasters().end())
        Raycasters().push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(Raycasters(), this); }

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    GameObject* go = GetGameObject();
    Canvas* canvas = go ? go->GetComponent<Canvas>() : nullptr;
    // A nested canvas drawn by another canvas is left to that one; otherwise its graphics could be
    // reported by both.
    if (!canvas || !canvas->IsActive() || canvas->DrawingCanvas() != canvas) return;
    const bool overlay = canvas->RootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
    Camera* camera = EventCamera();
    // The distance below is measured from the camera, so a canvas that is not an overlay cannot be
    // tested without one.
    if (!overlay && !camera) return;
    static thread_local std::vector<CanvasItem> items;
    CanvasWalker::Collect(*canvas, items);
    int layer = SortingLayers::ValueOf(canvas->RootCanvas()->SortingLayerName());
    // Walks from the last drawn item to the first. The decrement sits in the test because i is
    // unsigned: three items give 2, 1, 0 and then stop.
    for (std::size_t i = items.size(); i-- > 0;) {
        const CanvasItem& item = items[i];
        Graphic* g = item.graphic;
        if (!g->RaycastTarget() || !item.blocksRaycasts) continue;
        RectTransform* rt = g->GetRectTransform();
        if (!rt) continue;
        Vector3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, data.position, world)) continue;
        // The clip rectangle is compared in world coordinates with its edges included. Written as
        // a negated "inside" test, it also rejects a point whose coordinates are NaN.
        if (item.clipped && !(world.x >= item.clip.x && world.x <= item.clip.XMax() && world.y >= item.clip.y &&
                              world.y <= item.clip.YMax()))
            continue;
        // A graphic squashed flat (a pop-in at scale 0) covers nothing; its
        // inverse would put every point at its pivot.
        const Vector3 scale = g->GetGameObject()->WorldScale();
        if (scale.x == 0.0f || scale.y == 0.0f) continue;
        // Testing in the graphic's own space lets a rotated or scaled graphic be hit by its real
        // shape. A rect with x -50 and width 100 accepts local x from -50 to 50, both ends
        // included.
        Vector2 local = g->GetGameObject()->InverseTransformPoint(world).XY();
        RectF r = rt->Rect();
        if (local.x < r.x || local.x > r.XMax() || local.y < r.y || local.y > r.YMax()) continue;
        // The graphic has the last word, asked only after the rectangle tests have passed.
        if (!g->Raycast(data.position)) continue;
        RaycastResult hit;
        hit.gameObject = g->GetGameObject();
        hit.module = this;
        hit.overlay = overlay;
        // Depth along the world z axis, not along the ray: a camera at z -10 and a hit at z 0 give
        // 10.
        hit.distance = overlay ? 0 : world.z - camera->GetGameObject()->WorldPosition().z;
        hit.sortingLayer = layer;
        hit.sortingOrder = canvas->EffectiveSortingOrder();
        // The index in the collected list serves as drawing position, so the comparer prefers the
        // larger value.
        hit.depth = static_cast<int>(i);
        hit.screenPosition = data.position;
        hit.worldPosition = world;
        results.push_back(hit);
    }
}

Camera* GraphicRaycaster::EventCamera() const {
    GameObject* go = GetGameObject();
    Canvas* canvas = go ? go->GetComponent<Canvas>() : nullptr;
    if (!canvas || canvas->RootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* camera = canvas->RootCanvas()->WorldCamera();
    // The main camera stands in when the root canvas names none. The result can still be null, and
    // Raycast then reports nothing.
    return camera ? camera : Camera::Main();
}

Camera* Physics2DRaycaster::EventCamera() const {
    GameObject* go = GetGameObject();
    return go ? go->GetComponent<Camera>() : nullptr;
}

void Physics2DRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Camera* camera = EventCamera();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    // A camera drawing into part of the screen sees nothing outside it.
    if (!camera->PixelRect().Contains(data.position)) return;
    Ray ray = camera->ScreenPointToRay(data.position);
    // Both masks must contain a layer for it to be hit: an event mask of 0110 and a culling mask
    // of 0011 leave 0010.
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray, 1e30f, eventMask_ & camera->CullingMask())) {
        RaycastResult r;
        GameObject* hitObject = hit.collider->GetGameObject();
        r.gameObject = hitObject;
        r.module = this;
        r.distance = hit.distance;
        // An object without a renderer keeps sorting layer 0 and order 0, and is ranked against
        // other hits with those values.
        if (auto* renderer = hitObject->GetComponent<Renderer>()) {
            r.sortingLayer = renderer->SortingLayerValue();
            r.sortingOrder = renderer->SortingOrder();
        }
        r.screenPosition = data.position;
        // The 2D hit supplies only x and y, so z comes from the object itself.
        r.worldPosition = {hit.point.x, hit.point.y, hitObject->WorldPosition().z};
        results.push_back(r);
    }
}

// ---------------------------------------------------------------- EventSystem

EventSystem::~EventSystem() { std::erase(Systems(), this); }

// When the front system is disabled or destroyed, the next enabled one takes over without further
// work.
EventSystem* EventSystem::Current() { return Systems().empty() ? nullptr : Systems().front(); }

void EventSystem::OnEnable() {
    if (std::find(Systems().begin(), Systems().end(), this) == Systems().end()) Systems().push_back(this);
}

void EventSystem::OnDisable() { std::erase(Systems(), this); }

BaseInputModule* EventSystem::CurrentInputModule() const {
    GameObject* go = GetGameObject();
    if (!go) return nullptr;
    // The first module is nearly always the active one: found without
    // building the list, as this runs every frame.
    if (auto* first = go->GetComponent<BaseInputModule>(); first && first->IsActive()) return first;
    for (auto* m : go->GetComponents<BaseInputModule>())
        if (m->IsActive()) return m;
    return nullptr;
}

void EventSystem::Update() {
    // Only one system may process input; two doing so would deliver the same press twice.
    if (Current() != this) return;
    if (BaseInputModule* module = CurrentInputModule()) module->Process();
}

bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    // Screen-space UI lies over everything; between canvases the higher order wins.
    if (a.overlay != b.overlay) return a.overlay;
    // What a later-drawn camera shows lies over what an earlier one shows.
    if (a.module != b.module && a.module && b.module) {
        // Cameras matter only when both exist and differ in depth. Two cameras of equal depth fall
        // through to the sorting layer, as do two canvases seen by the same camera.
        Camera* ca = a.module->EventCamera();
        Camera* cb = b.module->EventCamera();
        if (ca && cb && ca != cb && ca->Depth() != cb->Depth()) return ca->Depth() > cb->Depth();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Drawing positions are indexes into one canvas's own list, so they mean nothing between
    // different raycasters; those go on to distance, where the nearer hit wins.
    if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    // A copy, as a raycaster may come or go meanwhile; kept between calls so
    // the frame's pointer raycasts allocate nothing once warm.
    thread_local std::vector<BaseRaycaster*> raycasters;
    raycasters.assign(Raycasters().begin(), Raycasters().end());
    for (BaseRaycaster* r : raycasters)
        if (r->IsActive()) r->Raycast(data, results);
    // Must run before the sort, while the position in the list still tells the order of arrival.
    for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    // The comparer ends on the index, a total order: sort keeps ties in
    // order as stable_sort would, without its scratch buffer.
    std::sort(results.begin(), results.end(), RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // The cast gives null both when there is no module and when the module is of another kind, and
    // the answer is then false. No raycast is made: the result reflects the last processed step.
    auto* module = dynamic_cast<PointerInputModule*>(CurrentInputModule());
    return module && module->IsPointerOverGameObject(pointerId);
}

bool EventSystem::IsPointerOverUI(Vector2 screenPosition) const {
    PointerEventData data;
    data.position = screenPosition;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    // Only the topmost hit counts, so a graphic lying behind a world collider answers false.
    // Unlike IsPointerOverGameObject, this raycasts afresh and needs no pointer record.
    return !results.empty() && dynamic_cast<GraphicRaycaster*>(results.front().module) != nullptr;
}

bool EventSystem::ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold,
                                  bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Compares squares to avoid a root, and reaching the threshold is enough: with threshold 10, a
    // move of (6, 8) gives 36 + 64 = 100, which starts the drag.
    return (pressPosition - currentPosition).SqrLength() >= threshold * threshold;
}

// ---------------------------------------------------------------- input modules

EventSystem* BaseInputModule::GetEventSystem() const {
    // The module finds its system on its own object. Placed elsewhere it gets null: RaycastFor
    // then hits nothing and ProcessDrag uses the default threshold.
    GameObject* go = GetGameObject();
    return go ? go->GetComponent<EventSystem>() : nullptr;
}

// The map keeps ownership, so the returned pointer is good only until RemovePointerData, unless
// the caller also holds the shared one.
PointerEventData* PointerInputModule::GetPointerData(int pointerId, bool create) {
    auto it = pointers_.find(pointerId);
    if (it != pointers_.end()) return it->second.get();
    if (!create) return nullptr;
    auto data = std::make_shared<PointerEventData>(GetEventSystem());
    data->pointerId = pointerId;
    return pointers_.emplace(pointerId, std::move(data)).first->second.get();
}

std::shared_ptr<PointerEventData> PointerInputModule::SharePointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? it->second : nullptr;
}

// Gives up the module's share only; a gesture holding the record keeps it alive. An unknown id is
// ignored.
void PointerInputModule::RemovePointerData(int pointerId) { pointers_.erase(pointerId); }

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second->PointerEnter() != nullptr;
}

void PointerInputModule::RaycastFor(PointerEventData& data) {
    // Cleared first, so a pointer over nothing, or a module without a system, does not keep the
    // previous target.
    data.pointerCurrentRaycast.Clear();
    EventSystem* system = GetEventSystem();
    if (!system) return;
    static thread_local std::vector<RaycastResult> results;
    system->RaycastAll(data, results);
    if (!results.empty()) data.pointerCurrentRaycast = results.front();
}

void PointerInputModule::Process() {
    const std::vector<Touch>& touches = Input::Touches();
    for (const Touch& t : touches) {
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        bool pressed = t.phase == TouchPhase::Began;
        ProcessPointer(t.fingerId, t.position, pressed, released, t.phase == TouchPhase::Canceled);
    }
    if (Input::MousePresent()) {
        // With the mouse acting as a touch, a held left button already arrives through the touch
        // list, so it must not hover as well.
        bool mouseIsTouching = Input::MouseAsTouch() && Input::GetMouseButton(0);
        if (!Input::MouseAsTouch()) {
            // The mouse as a pointer of its own.
            bool pressed = Input::GetMouseButtonDown(0);
            bool released = Input::GetMouseButtonUp(0);
            ProcessPointer(MousePointerId, Input::MousePosition(), pressed, released);
            // Looked up again because ProcessPointer drops the record on release. The wheel is set
            // after that call, which zeroes scrollDelta.
            if (PointerEventData* data = GetPointerData(MousePointerId)) {
                data->scrollDelta = {0, Input::MouseScrollDelta()};
                if (data->IsScrolling())
                    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data->pointerCurrentRaycast.Object(), *data,
                                                                    &IScrollHandler::OnScroll);
            }
        } else if (!mouseIsTouching && touches.empty()) {
            ProcessHover(MousePointerId, Input::MousePosition(), {0, Input::MouseScrollDelta()});
        } else if (PointerEventData* hover = GetPointerData(MousePointerId)) {
            // While the mouse presses as finger 0, hovering pauses.
            HandlePointerExitAndEnter(*hover, nullptr);
        }
    }
}

void PointerInputModule::ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released,
                                        bool cancelled) {
    bool created = GetPointerData(pointerId) == nullptr;
    PointerEventData& data = *GetPointerData(pointerId, true);
    data.Reset();
    // A touch first met halfway, with no record yet, still gets its press before any move or drag.
    pressed = pressed || created;
    if (created) data.position = position;
    // Needs the old position, so it comes before the assignment below: from (100, 50) to (104, 50)
    // gives (4, 0).
    data.delta = pressed ? Vector2{0, 0} : position - data.position;
    data.position = position;
    data.button = PointerButton::Left;
    data.scrollDelta = {0, 0};
    // With no current target, the release below can neither click nor drop, while pointer-up and
    // end-drag still reach the objects that had the press and the drag.
    if (cancelled)
        data.pointerCurrentRaycast.Clear();
    else
        RaycastFor(data);
    ProcessPress(data, pressed, released);
    if (!released) {
        ProcessMove(data);
        ProcessDrag(data);
    } else {
        // Comes last, as data refers to the record being dropped. Movement in the release step
        // sends no OnDrag, since ProcessDrag is skipped.
        RemovePointerData(pointerId);
    }
}

void PointerInputModule::ProcessHover(int pointerId, Vector2 position, Vector2 scrollDelta) {
    bool created = GetPointerData(pointerId) == nullptr;
    PointerEventData& data = *GetPointerData(pointerId, true);
    data.Reset();
    // Seeding the position makes the first delta zero instead of a jump from the origin.
    if (created) data.position = position;
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = scrollDelta;
    RaycastFor(data);
    ProcessMove(data);
    if (data.IsScrolling())
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.Object(), data,
                                                        &IScrollHandler::OnScroll);
}

// Both flags may be set in one call; the press then runs completely before the release.
void PointerInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* current = data.pointerCurrentRaycast.Object();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {0, 0};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // ProcessMove runs only after this method, so entering here makes OnPointerEnter arrive
        // before OnPointerDown.
        if (data.PointerEnter() != current) HandlePointerExitAndEnter(data, current);
        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, data, &IPointerDownHandler::OnPointerDown);
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        // An object that handles clicks but not pointer-down still becomes the pressed object.
        if (!newPressed) newPressed = newClick;
        double now = Time::UnscaledTimeSinceStart();
        if (newPressed && newPressed == data.LastPress()) {
            data.clickCount = (now - data.clickTime < DoubleClickSeconds) ? data.clickCount + 1 : 1;
        } else {
            data.clickCount = 1;
        }
        // Must follow the click count, which reads LastPress and the old clickTime before they
        // change.
        data.SetPointerPress(newPressed);
        data.SetRawPointerPress(current);
        data.SetPointerClick(newClick);
        data.clickTime = now;
        data.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(current));
        // Sent before any movement. useDragThreshold was set to true above, so a handler can turn
        // it off here and the drag begins with the first movement.
        if (GameObject* drag = data.PointerDrag())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        // Goes to the object that took the press, wherever the pointer is now.
        ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress(), data, &IPointerUpHandler::OnPointerUp);
        GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        GameObject* click = data.PointerClick();
        // Compares handlers, not the objects hit: pressing a button's label and releasing on its
        // icon still clicks the button.
        if (click && click == upHandler && data.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(click, data, &IPointerClickHandler::OnPointerClick);
        // Runs before the state is cleared, so a drop handler can still read PointerDrag and sees
        // dragging as true. OnEndDrag follows it.
        if (data.PointerDrag() && data.dragging)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, data, &IDropHandler::OnDrop);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
        data.SetPointerClick(nullptr);
        if (GameObject* drag = data.PointerDrag(); drag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.SetPointerDrag(nullptr);
        HandlePointerExitAndEnter(data, nullptr);
    }
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.Object());
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.PointerDrag();
    // A pointer that rests during a drag sends no OnDrag for that step.
    if (!data.IsPointerMoving() || !drag) return;
    EventSystem* system = GetEventSystem();
    float threshold = static_cast<float>(system ? system->PixelDragThreshold() : EventSystem::DefaultPixelDragThreshold);
    // Measured from the press point, so many small steps add up until they reach the threshold.
    if (!data.dragging && EventSystem::ShouldStartDrag(data.pressPosition, data.position, threshold,
                                                       data.useDragThreshold)) {
        // The handler still sees dragging as false; OnDrag follows in this same step.
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // The drag takes over from a press held by another object. On later steps PointerPress is
    // null, which Execute ignores, so pointer-up is not repeated. When one object owns both, the
    // press stays and can still click.
    if (data.PointerPress() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
    }
    // Read again from the record, because the handlers called above may have changed or destroyed
    // the target.
    ExecuteEvents::Execute<IDragHandler>(data.PointerDrag(), data, &IDragHandler::OnDrag);
}

// Moves the hover from the old object to newEnter, telling only the objects whose state changes.
// data.hovered lists the entered objects, innermost first within one chain.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.PointerEnter();
    if (!newEnter || !oldEnter) {
        // Taken out of the record before the calls, so a handler that changes data.hovered does
        // not disturb this loop. A destroyed object yields null, which Execute skips. This also
        // sends the exits still owed when the old target itself has vanished.
        std::vector<WeakRef<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        if (!newEnter) {
            data.SetPointerEnter(nullptr);
            return;
        }
    }
    if (oldEnter == newEnter && oldEnter) return;
    GameObject* common = FindCommonRoot(oldEnter, newEnter);
    if (oldEnter) {
        // Stops below the shared ancestor, which stays hovered: going from one button to its
        // sibling in a panel exits the first button but not the panel.
        for (GameObject* t = oldEnter; t && t != common; t = t->Parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(t, data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [t](const WeakRef<GameObject>& h) { return h.Get() == t || !h; });
        }
    }
    data.SetPointerEnter(newEnter);
    // The new chain is entered from the inside out. With no old target there is no common
    // ancestor, so the walk goes up to the root.
    for (GameObject* t = newEnter; t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(t);
    }
}

}  // namespace Korv::UI
