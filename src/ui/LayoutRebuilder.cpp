/*
 * Takes part in the canvas layout pass while enabled and remembers that the pass got through, so
 * EnsureLayout forces an update only when needed.
 */
#include "ui/LayoutRebuilder.h"

namespace Korv {

// The registry holds a plain pointer to this object, so it must be withdrawn before the object
// goes.
LayoutRebuilder::~LayoutRebuilder() { UI::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

void LayoutRebuilder::Enable() { UI::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this); }

void LayoutRebuilder::Disable() {
    UI::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    // Forgotten so that the next Enable waits for a fresh pass.
    _hasRebuiltLayout = false;
}

void LayoutRebuilder::Rebuild(UI::CanvasUpdate stage) {
    // Earlier stages do not count, as positions may still change during them.
    if (stage == UI::CanvasUpdate::PostLayout) _hasRebuiltLayout = true;
}

GameObject* LayoutRebuilder::ElementObject() const {
    UI::RectTransform* rect = transform.Get();
    return rect ? rect->GetGameObject() : nullptr;
}

void LayoutRebuilder::EnsureLayout() {
    // Inside a running rebuild, forcing the canvases would start a layout pass within a layout
    // pass.
    if (_hasRebuiltLayout || UI::CanvasUpdateRegistry::IsRebuildingLayout()) return;
    UI::Canvas::ForceUpdateCanvases();
}

}  // namespace Korv
