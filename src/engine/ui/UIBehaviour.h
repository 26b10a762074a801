#pragma once
// Base of every UI component: a scene component that also hears about the
// changes the UI cares for (its rectangle's size, the canvas groups above it,
// its object moving to another parent or its children changing).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"

namespace Korv::UI {

class RectTransform;

class UIBehaviour : public Component {
public:
    // Enabled and its object active in the hierarchy.
    bool IsActive() const { return IsActiveAndEnabled(); }
    RectTransform* GetRectTransform() const;

    // Hooks, called by RectTransform and CanvasGroup.
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnCanvasGroupChanged() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    // Looked up once: an object keeps its rectangle for life.
    mutable WeakRef<RectTransform> rect_;
};

// Tells every UI behaviour on the object (and, with `recursive`, below it).
void NotifyCanvasGroupChanged(GameObject* object);

}  // namespace Korv::UI
