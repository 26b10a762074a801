/*
 * Passes a view's preferred size on to a layout element that is looked up again on every call.
 */
#include "ui/widgets/RecyclerLayoutElementView.h"

#include "engine/GameObject.h"

namespace Korv {

UI::LayoutElement* RecyclerLayoutElementView::LayoutElement() const {
    if (UI::LayoutElement* element = _layoutElement.Get()) return element;
    // Reached when the weak reference yields null; the element found is not stored, so the next
    // call searches again.
    GameObject* object = GetGameObject();
    return object ? object->GetComponent<UI::LayoutElement>() : nullptr;
}

void RecyclerLayoutElementView::SetWidth(float width) {
    if (UI::LayoutElement* element = LayoutElement()) element->SetPreferredWidth(width);
}

void RecyclerLayoutElementView::SetHeight(float height) {
    if (UI::LayoutElement* element = LayoutElement()) element->SetPreferredHeight(height);
}

}  // namespace Korv
