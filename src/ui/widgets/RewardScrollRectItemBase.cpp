/*
 * Reports an item's size as its layout element's preferred size, or 0 without one.
 */
#include "ui/widgets/RewardScrollRectItemBase.h"

namespace Korv {

float RewardScrollRectItemBase::Width() const {
    UI::LayoutElement* element = _layoutElement.Get();
    // In a horizontal strip, width 120 puts item 3 at content x -360; width 0 leaves every item at
    // 0.
    return element ? element->PreferredWidth() : 0.0f;
}

float RewardScrollRectItemBase::Height() const {
    UI::LayoutElement* element = _layoutElement.Get();
    return element ? element->PreferredHeight() : 0.0f;
}

}  // namespace Korv
