/*
 * Finds which rectangles must be laid out again, queues them, and computes the sizes their groups
 * work with. A change climbs to the topmost rectangle joined to it by active groups, and one
 * rebuilder per such root waits in a shared map until the canvas update runs it. A run gathers
 * sizes from the children up and then applies them from the parents down, for the horizontal axis
 * and then the vertical. The size queries merge the values of all active layout elements on one
 * object by priority.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <vector>

namespace Korv::UI {

namespace {

bool HasActiveGroup(const RectTransform* rect) {
    for (const ComponentEntry& e : rect->Components())
        if (e.group && e.Active()) return true;
    return false;
}

bool HasActiveController(const RectTransform* rect) {
    for (const ComponentEntry& e : rect->Components())
        if (e.controller && e.Active()) return true;
    return false;
}

// Owns the rebuilders, one per layout root. The canvas registry is handed plain pointers to them,
// so an entry must stay until LayoutComplete.
std::unordered_map<const RectTransform*, std::unique_ptr<LayoutRebuilder>>& Pending() {
    static std::unordered_map<const RectTransform*, std::unique_ptr<LayoutRebuilder>> map;
    return map;
}

// Above zero while a forced rebuild runs, so marks raised by the layout's own changes are ignored.
// It is a count so that a nested forced rebuild does not end the outer one's protection.
int forcing = 0;

enum class Pass { Horizontal, Vertical };

// Children are calculated before their parent, whose own sizes may be built from theirs. Inactive
// objects are skipped with everything below them.
void PerformLayoutCalculation(RectTransform* rect, Pass pass) {
    GameObject* go = rect->GetGameObject();
    if (!go || !go->ActiveInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    for (const ComponentEntry& e : rect->Components())
        if (e.element && e.Active()) elements.push_back(e.element);
    // An object without layout elements is nobody's concern here; anything
    // below it that lays itself out is a root of its own.
    if (elements.empty()) return;
    for (std::size_t i = 0; i < go->ChildCount(); ++i)
        if (auto* child = go->Child(i)->GetComponent<RectTransform>()) PerformLayoutCalculation(child, pass);
    for (auto* e : elements) {
        if (pass == Pass::Horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// Goes the other way from the calculation: a parent sets its children's rectangles before they
// arrange their own contents. The descent stops at an object without an active controller.
void PerformLayoutControl(RectTransform* rect, Pass pass) {
    GameObject* go = rect->GetGameObject();
    if (!go || !go->ActiveInHierarchy()) return;
    std::vector<const ComponentEntry*> controllers;
    for (const ComponentEntry& e : rect->Components())
        if (e.controller && e.Active()) controllers.push_back(&e);
    if (controllers.empty()) return;
    auto apply = [pass](ILayoutController* c) {
        if (pass == Pass::Horizontal)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    // Self controllers size the rectangle before the groups fill it. (Copied
    // out first: a controller may add components and so rescan the list.)
    std::vector<std::pair<ILayoutController*, bool>> run;
    for (const ComponentEntry* e : controllers) run.emplace_back(e->controller, e->selfController);
    for (auto& [c, self] : run)
        if (self) apply(c);
    for (auto& [c, self] : run)
        if (!self) apply(c);
    for (std::size_t i = 0; i < go->ChildCount(); ++i)
        if (auto* child = go->Child(i)->GetComponent<RectTransform>()) PerformLayoutControl(child, pass);
}

}  // namespace

// ---------------------------------------------------------------- LayoutElement

bool LayoutElement::IgnoreLayout() const { return ignoreLayout_; }

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout_ == value) return;
    ignoreLayout_ = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int v) {
    if (layoutPriority_ == v) return;
    layoutPriority_ = v;
    SetDirty();
}

// Writes through the reference to whichever float is passed, and asks for a rebuild only if the
// value differs.
void LayoutElement::Change(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform()); }

// ---------------------------------------------------------------- LayoutUtility

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, float (ILayoutElement::*property)() const,
                                       float fallback) {
    // Without a rectangle or object the answer is 0, not the fallback.
    if (!rect || !rect->GetGameObject()) return 0;
    float value = fallback;
    int maxPriority = INT_MIN;
    for (const ComponentEntry& entry : rect->Components()) {
        ILayoutElement* e = entry.element;
        if (!e || !entry.Active()) continue;
        int priority = e->LayoutPriority();
        // The highest priority wins and the larger value breaks a tie. Elements offering 50 and 80
        // at priority 1 and 200 at priority 0 give 80.
        if (priority < maxPriority) continue;
        float v = (e->*property)();
        // A negative value means the element has no opinion. It is skipped before its priority
        // counts, so a lower-priority element can still supply the value.
        if (v < 0) continue;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinWidth(const RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::MinWidth, 0);
}
// The preferred size is raised to the minimum, so a minimum of 120 with a preferred 80 gives 120.
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
    return std::max(GetLayoutProperty(rect, &ILayoutElement::MinWidth, 0),
                    GetLayoutProperty(rect, &ILayoutElement::PreferredWidth, 0));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::FlexibleWidth, 0);
}
float LayoutUtility::GetMinHeight(const RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::MinHeight, 0);
}
float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
    return std::max(GetLayoutProperty(rect, &ILayoutElement::MinHeight, 0),
                    GetLayoutProperty(rect, &ILayoutElement::PreferredHeight, 0));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::FlexibleHeight, 0);
}
float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

// Fetches all three sizes in one walk over the components, with the same results as the separate
// getters. A missing rectangle gives zeros.
void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
    min = preferred = flexible = 0;
    if (!rect || !rect->GetGameObject()) return;
    struct Best {
        float value = 0;
        int priority = INT_MIN;
        // Follows the same rules as GetLayoutProperty, so the two must be changed together. Each
        // size keeps its own priority, because the element that decides the minimum may have no
        // preferred size.
        void Offer(float v, int p) {
            if (p < priority || v < 0) return;
            if (p > priority) {
                value = v;
                priority = p;
            } else if (v > value) {
                value = v;
            }
        }
    } mn, pref, flex;
    for (const ComponentEntry& entry : rect->Components()) {
        ILayoutElement* e = entry.element;
        if (!e || !entry.Active()) continue;
        int p = e->LayoutPriority();
        if (axis == 0) {
            mn.Offer(e->MinWidth(), p);
            pref.Offer(e->PreferredWidth(), p);
            flex.Offer(e->FlexibleWidth(), p);
        } else {
            mn.Offer(e->MinHeight(), p);
            pref.Offer(e->PreferredHeight(), p);
            flex.Offer(e->FlexibleHeight(), p);
        }
    }
    min = mn.value;
    preferred = std::max(mn.value, pref.value);
    flexible = flex.value;
}

// One active component that asks to be ignored is enough, whatever the others say.
bool LayoutUtility::IgnoresLayout(const GameObject* object) {
    const std::vector<ComponentEntry>* entries = RectTransform::ComponentsOf(object);
    if (!entries) return false;
    for (const ComponentEntry& e : *entries)
        if (e.ignorer && e.Active() && e.ignorer->IgnoreLayout()) return true;
    return false;
}

// ---------------------------------------------------------------- LayoutRebuilder

LayoutRebuilder::LayoutRebuilder(RectTransform* root) : root_(root) {}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    // Marks made during a layout pass are dropped, as setting sizes in the pass would otherwise
    // queue more layout.
    if (!rect || !rect->GetGameObject() || forcing > 0 || CanvasUpdateRegistry::IsRebuildingLayout()) return;
    RectTransform* layoutRoot = rect;
    // Climbs while the parent has an active group, since a changed child can alter each of those
    // groups. For an item in a row inside a column, the column becomes the root. A parent without
    // a group ends the climb.
    while (true) {
        RectTransform* parent = layoutRoot->ParentRect();
        if (!parent || !HasActiveGroup(parent)) break;
        layoutRoot = parent;
    }
    // With no group above and no controller of its own, nothing would respond to the change.
    if (layoutRoot == rect && !HasActiveController(rect)) return;
    auto& pending = Pending();
    // Later marks under the same root reuse its waiting rebuilder.
    auto it = pending.find(layoutRoot);
    if (it == pending.end()) {
        auto rebuilder = std::unique_ptr<LayoutRebuilder>(new LayoutRebuilder(layoutRoot));
        it = pending.emplace(layoutRoot, std::move(rebuilder)).first;
    } else if (it->second->root_.Get() != layoutRoot) {
        it->second->root_ = layoutRoot;  // a new rectangle where a destroyed one was
    }
    CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(it->second.get());
}

// Lays out at once, without going through the registry. A rebuild already waiting for this root is
// not removed.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    ++forcing;
    Run(layoutRoot);
    --forcing;
}

// Widths are applied before heights are calculated because a height can depend on the final width,
// as with wrapped text. Swapping the axes would measure such heights against old widths.
void LayoutRebuilder::Run(RectTransform* root) {
    PerformLayoutCalculation(root, Pass::Horizontal);
    PerformLayoutControl(root, Pass::Horizontal);
    PerformLayoutCalculation(root, Pass::Vertical);
    PerformLayoutControl(root, Pass::Vertical);
}

void LayoutRebuilder::Rebuild(CanvasUpdate stage) {
    // The registry may call this for several stages, but layout work belongs to one.
    if (stage != CanvasUpdate::Layout) return;
    // The root is held weakly, so one destroyed while waiting is skipped.
    if (RectTransform* root = root_.Get()) Run(root);
}

GameObject* LayoutRebuilder::ElementObject() const {
    RectTransform* root = root_.Get();
    return root ? root->GetGameObject() : nullptr;
}

bool LayoutRebuilder::IsDestroyed() const { return root_.Get() == nullptr; }

void LayoutRebuilder::LayoutComplete() {
    // Done: forget the rebuilder (the registry drops its pointer right after).
    auto& pending = Pending();
    // Searches by rebuilder rather than by key, since the root may be gone and can no longer
    // supply the key.
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (it->second.get() == this) {
            // Taking ownership first keeps this object alive while its map entry is erased.
            auto owned = std::move(it->second);
            pending.erase(it);
            return;  // `owned` deletes this rebuilder; nothing touches it after

        }
    }
}

}  // namespace Korv::UI
