/*
 * Runs the UI's rebuild work each frame and keeps the list of enabled canvases. Elements register
 * into a layout or a graphic queue; registering, like enabling a canvas, also hooks PerformUpdate
 * into the running engine. An update fits root canvases to the screen, lays out from shallow
 * objects to deep ones, then rebuilds graphics, so graphics queued during layout are built in the
 * same update. Canvas and CanvasGroup answer questions about sorting, scale, alpha and touches by
 * walking up the parents at call time. The queues and the list are process-wide and take no lock,
 * so calls belong on one thread.
 */
#include "engine/ui/Canvas.h"

#include <memory_resource>

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRenderer.h"

namespace Korv::UI {

namespace {

struct Registry {
    std::vector<ICanvasElement*> layoutQueue;
    std::vector<ICanvasElement*> graphicQueue;
    // Membership of the queues, for constant-time "already queued" tests.
    // Their nodes come from a pool that keeps what a cleared set gives back,
    // so queueing the same few graphics every frame allocates nothing.
    std::pmr::unsynchronized_pool_resource nodes;
    // Declared after the pool: members are destroyed in reverse order, so the sets hand their
    // nodes back before the pool goes.
    std::pmr::unordered_set<ICanvasElement*> layoutSet{&nodes};
    std::pmr::unordered_set<ICanvasElement*> graphicSet{&nodes};
    // The layout queue being completed (kept for its room).
    std::vector<ICanvasElement*> layoutDone;
    // While a flag is up, its queue refuses new elements, and removal blanks a slot instead of
    // closing the gap.
    bool performingLayout = false;
    bool performingGraphics = false;
    void (*afterGraphic)() = nullptr;
    Engine* hookedEngine = nullptr;
};

Registry& R() {
    static Registry r;
    return r;
}

std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> list;
    return list;
}

// Counts ancestors: 0 for a root object and also for an element without an object, 2 for a
// grandchild.
int Depth(const ICanvasElement* e) {
    int depth = 0;
    GameObject* go = e->ElementObject();
    for (GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent()) ++depth;
    return depth;
}

// The set answers first, so removing an element that is not queued costs no scan. During a pass
// the slot becomes null because the loops go by index: erasing slot 2 would move slot 3 into its
// place and the loop would step over it.
void RemoveFrom(std::vector<ICanvasElement*>& q, std::pmr::unordered_set<ICanvasElement*>& set, ICanvasElement* e,
                bool performing) {
    if (set.erase(e) == 0) return;
    auto it = std::find(q.begin(), q.end(), e);
    if (it == q.end()) return;
    if (performing)
        *it = nullptr;
    else
        q.erase(it);
}

// Lives inside the engine's frame hook: when the engine goes, so does the
// hook, and the registry knows it must hook the next engine afresh.
// Built in place only: a copy's destructor would clear the mark and every
// later registration would add one more hook to each frame.
struct HookSentinel {
    explicit HookSentinel(Engine* e) : engine(e) {}
    HookSentinel(const HookSentinel&) = delete;
    HookSentinel& operator=(const HookSentinel&) = delete;
    Engine* engine;
    ~HookSentinel() {
        // Clears the mark only if it still names this engine, so a hook that dies late cannot
        // unmark a newer engine.
        if (R().hookedEngine == engine) R().hookedEngine = nullptr;
    }
};

// Each stage runs over the whole queue before the next begins, so no element sees LatePreRender
// until the others have had PreRender.
void RunGraphicQueue() {
    Registry& r = R();
    r.performingGraphics = true;
    for (CanvasUpdate stage : {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender}) {
        for (std::size_t i = 0; i < r.graphicQueue.size(); ++i) {
            ICanvasElement* e = r.graphicQueue[i];
            if (e && !e->IsDestroyed()) e->Rebuild(stage);
        }
    }
    for (std::size_t i = 0; i < r.graphicQueue.size(); ++i)
        if (ICanvasElement* e = r.graphicQueue[i]) e->GraphicUpdateComplete();
    // Emptied while the flag is still up: a registration made from GraphicUpdateComplete is
    // refused with false, not accepted and then lost in the clear.
    r.graphicQueue.clear();
    r.graphicSet.clear();
    r.performingGraphics = false;
}

}  // namespace

bool CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
    Registry& r = R();
    // The insert comes last, so a call refused for another reason leaves no entry in the set. An
    // element in the set but not in the queue would be turned away as a duplicate without being
    // rebuilt.
    if (!element || r.performingLayout || !r.layoutSet.insert(element).second) return false;
    r.layoutQueue.push_back(element);
    EnsureFrameHook();
    return true;
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
    Registry& r = R();
    // Only the graphic flag is tested, so an element may queue its graphic while layout runs.
    if (!element || r.performingGraphics || !r.graphicSet.insert(element).second) return false;
    r.graphicQueue.push_back(element);
    EnsureFrameHook();
    return true;
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    Registry& r = R();
    // An element may wait in both queues, so both are searched.
    RemoveFrom(r.layoutQueue, r.layoutSet, element, r.performingLayout);
    RemoveFrom(r.graphicQueue, r.graphicSet, element, r.performingGraphics);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return R().performingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return R().performingGraphics; }
bool CanvasUpdateRegistry::HasPendingWork() { return !R().layoutQueue.empty() || !R().graphicQueue.empty(); }
void CanvasUpdateRegistry::SetAfterGraphicRebuild(void (*hook)()) { R().afterGraphic = hook; }

void CanvasUpdateRegistry::PerformUpdate() {
    Registry& r = R();
    // A rebuild that asks for an update from inside a pass returns here; a nested run would clear
    // the queue the outer loop is still reading.
    if (r.performingLayout || r.performingGraphics) return;
    // Done before layout so that the layout stages work with the current screen size.
    for (Canvas* c : Canvases()) c->UpdateScreenRect();

    r.performingLayout = true;
    // Depth dereferences its argument, so no null may reach the sort.
    std::erase(r.layoutQueue, nullptr);
    // Parents are laid out before their children, and equal depths keep the order of registration:
    // depths 3, 1, 1 become 1, 1, 3 with the two 1s unswapped.
    std::stable_sort(r.layoutQueue.begin(), r.layoutQueue.end(),
                     [](const ICanvasElement* a, const ICanvasElement* b) { return Depth(a) < Depth(b); });
    for (CanvasUpdate stage : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout}) {
        for (std::size_t i = 0; i < r.layoutQueue.size(); ++i) {
            ICanvasElement* e = r.layoutQueue[i];
            if (e && !e->IsDestroyed()) e->Rebuild(stage);
        }
    }
    // Cleared before LayoutComplete: a rebuilder deletes itself there.
    std::vector<ICanvasElement*>& done = r.layoutDone;
    // The swap leaves the layout queue empty and lets both vectors keep their capacity, since the
    // other was cleared at the end of the last update.
    done.swap(r.layoutQueue);
    // With the set empty, an element that unregisters itself during LayoutComplete stops at the
    // failed erase, and the list being walked is not touched.
    r.layoutSet.clear();
    for (std::size_t i = 0; i < done.size(); ++i)
        if (ICanvasElement* e = done[i]) e->LayoutComplete();
    done.clear();
    r.performingLayout = false;

    RunGraphicQueue();
    // Text may have grown its glyph atlas while building; the texts built
    // before that point are queued again and rebuilt in the same update.
    if (r.afterGraphic) {
        // Both flags are down here, so the hook can queue graphics. The second pass is not
        // followed by another call of the hook, which bounds the work of one update.
        r.afterGraphic();
        if (!r.graphicQueue.empty()) RunGraphicQueue();
    }
}

// Without an engine this does nothing; elements queued then wait for a later call that finds one,
// or for a direct PerformUpdate.
void CanvasUpdateRegistry::EnsureFrameHook() {
    Engine* engine = Engine::Current();
    Registry& r = R();
    if (!engine || r.hookedEngine == engine) return;
    r.hookedEngine = engine;
    // Copies of the lambda share one sentinel, so its destructor runs when the last copy goes and
    // not when a temporary does.
    auto sentinel = std::make_shared<HookSentinel>(engine);
    engine->AddFrameHook(FramePhase::Render, [sentinel] { CanvasUpdateRegistry::PerformUpdate(); });
}

// ---------------------------------------------------------------- Canvas

Canvas::Canvas() = default;
Canvas::~Canvas() { std::erase(Canvases(), this); }

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return Canvases(); }

void Canvas::OnEnable() {
    // The search keeps a canvas listed once even if enabling repeats; a second entry would make
    // DrawingOrder return it twice.
    if (std::find(Canvases().begin(), Canvases().end(), this) == Canvases().end()) Canvases().push_back(this);
    CanvasUpdateRegistry::EnsureFrameHook();
    if (renderMode_ == RenderMode::WorldSpace) EnsureWorldRenderer();
    UpdateScreenRect();
}

void Canvas::OnDisable() { std::erase(Canvases(), this); }

// A new parent can turn a nested canvas into a root, which then has to be fitted to the screen.
void Canvas::OnTransformParentChanged() { UpdateScreenRect(); }

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    if (mode == RenderMode::WorldSpace) EnsureWorldRenderer();
    UpdateScreenRect();
}

// The name is kept even when there is no renderer yet; EnsureWorldRenderer passes it on when it
// adds one. The sorting order works the same way.
void Canvas::SetSortingLayerName(const std::string& name) {
    sortingLayerName_ = name;
    if (GameObject* go = GetGameObject())
        if (auto* r = go->GetComponent<CanvasWorldRenderer>()) r->SetSortingLayerName(name);
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    if (GameObject* go = GetGameObject())
        if (auto* r = go->GetComponent<CanvasWorldRenderer>()) r->SetSortingOrder(order);
}

void Canvas::EnsureWorldRenderer() {
    GameObject* go = GetGameObject();
    if (!go || go->GetComponent<CanvasWorldRenderer>()) return;
    auto* r = go->AddComponent<CanvasWorldRenderer>();
    r->SetSortingLayerName(sortingLayerName_);
    r->SetSortingOrder(sortingOrder_);
}

// A nested canvas reports its root's factor and not its own: under a root at 2, a canvas set to 3
// still returns 2.
float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root->renderMode_ == RenderMode::WorldSpace) return 1.0f;
    return root->scaleFactor_;
}

void Canvas::SetScaleFactor(float scale) {
    // UpdateScreenRect divides by the factor, so zero and negative values are raised to a tiny
    // positive one.
    if (scale <= 0) scale = 0.0001f;
    if (scaleFactor_ == scale) return;
    scaleFactor_ = scale;
    UpdateScreenRect();
}

// Inactive canvases above do not count, so disabling the outer canvas makes a nested one a root.
bool Canvas::IsRootCanvas() const {
    GameObject* go = GetGameObject();
    for (GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent()) {
        if (auto* c = p->GetComponent<Canvas>(); c && c->IsActive()) return false;
    }
    return true;
}

Canvas* Canvas::RootCanvas() { return const_cast<Canvas*>(static_cast<const Canvas*>(this)->RootCanvas()); }

const Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    GameObject* go = GetGameObject();
    for (GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent()) {
        // Keeps overwriting the result on the way up, so the outermost active canvas wins, not the
        // nearest.
        if (auto* c = p->GetComponent<Canvas>(); c && c->IsActive()) root = c;
    }
    return root;
}

// Asks the nearest active canvas above, which asks in turn, until one overrides sorting or has
// none above it. A plain canvas inside an overriding one of order 5 thus gets 5 as its effective
// order, whatever the root's is.
const Canvas* Canvas::DrawingCanvas() const {
    if (overrideSorting_) return this;
    GameObject* go = GetGameObject();
    for (GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent()) {
        if (auto* c = p->GetComponent<Canvas>(); c && c->IsActive()) return c->DrawingCanvas();
    }
    return this;
}

int Canvas::EffectiveSortingOrder() const { return DrawingCanvas()->sortingOrder_; }

std::vector<Canvas*> Canvas::DrawingOrder() {
    std::vector<Canvas*> out;
    DrawingOrder(out);
    return out;
}

void Canvas::DrawingOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvases())
        if (c->DrawingCanvas() == c) out.push_back(c);
    // A stable insertion sort: a handful of canvases, and no buffer to allocate
    // as stable_sort's would each frame.
    for (std::size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        std::size_t j = i;
        // The strict comparison leaves equal orders as they were enabled: 2, 0, 2, 1 becomes 0, 1,
        // 2, 2 with the first 2 still ahead.
        for (; j > 0 && out[j - 1]->sortingOrder_ > c->sortingOrder_; --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

// Position is in pixels and size in scaled units. At 1920 x 1080 and factor 2 the rectangle is 960
// x 540, centred at (960, 540), and the local scale of 2 makes it cover the screen again.
void Canvas::UpdateScreenRect() {
    GameObject* go = GetGameObject();
    if (!go || !IsActive() || renderMode_ != RenderMode::ScreenSpaceOverlay || !IsRootCanvas()) return;
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    float s = scaleFactor_;
    RectTransform* rt = RectTransform::Of(go);
    // This runs in each update, so values are compared first and an unchanged rectangle is not
    // written again.
    if (rt->SizeDelta() != Vector2{w / s, h / s} || rt->AnchoredPosition() != Vector2{w * 0.5f, h * 0.5f} ||
        rt->Pivot() != Vector2{0.5f, 0.5f} || rt->AnchorMin() != Vector2{0, 0} || rt->AnchorMax() != Vector2{0, 0})
        rt->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {w * 0.5f, h * 0.5f}, {w / s, h / s});
    if (go->LocalScale() != Vector3{s, s, 1}) go->SetLocalScale({s, s, 1});
    if (go->LocalEulerAngles() != Vector3{}) go->SetLocalEulerAngles({});
}

// ---------------------------------------------------------------- CanvasGroup

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (blocksRaycasts_ == value) return;
    blocksRaycasts_ = value;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    Changed();
}

// Reached when a flag changes or the group is enabled or disabled; SetAlpha does not come here.
void CanvasGroup::Changed() {
    if (GameObject* go = GetGameObject()) NotifyCanvasGroupChanged(go);
}

namespace {
// Visits active groups from the object upwards until the visitor returns false.
template <typename F>
void WalkGroups(const GameObject* object, F&& visit) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsActive()) continue;
            if (!visit(*g)) return;
            // The stop takes effect only after the other groups on the same object have been
            // visited; an inactive group cannot stop the walk.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

// Alphas multiply: two nested groups at 0.5 give 0.25, and no group at all gives 1.
float CanvasGroup::CombinedAlpha(const GameObject* object) {
    float a = 1;
    WalkGroups(object, [&](const CanvasGroup& g) {
        a *= g.Alpha();
        return true;
    });
    return a;
}

// One refusing group decides the answer, so the walk ends there; without groups interaction is
// allowed.
bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        if (!g.Interactable()) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        if (!g.BlocksRaycasts()) allowed = false;
        return allowed;
    });
    return allowed;
}

}  // namespace Korv::UI
