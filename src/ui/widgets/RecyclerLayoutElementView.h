#pragma once
// Base of the item views of recycling lists: the list sizes each view along
// its axis through the view's layout element.
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/Layout.h"

namespace Korv {

class RecyclerLayoutElementView : public Component {
public:
    void SetWidth(float width);
    void SetHeight(float height);

    // Design data; when unset, the layout element on the view's own object.
    UI::LayoutElement* LayoutElement() const;
    void SetLayoutElement(UI::LayoutElement* layoutElement) { _layoutElement = layoutElement; }

private:
    WeakRef<UI::LayoutElement> _layoutElement;
};

}  // namespace Korv
