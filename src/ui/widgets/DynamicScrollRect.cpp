/*
 * Compares content and viewport sizes after each base update and picks the movement type from the
 * result.
 */
#include "ui/widgets/DynamicScrollRect.h"

namespace Korv {

void DynamicScrollRect::LateUpdate() {
    UI::ScrollRect::LateUpdate();
    UI::RectTransform* content = Content();
    UI::RectTransform* view = ViewRect();
    if (!content || !view) return;
    // Only an axis that scrolls counts: content 500 wide in a 400 wide view does not overflow
    // while horizontal scrolling is off.
    const bool overflows = (Horizontal() && content->Width() > view->Width()) ||
                           (Vertical() && content->Height() > view->Height());
    const MovementType wanted = overflows ? MovementType::Elastic : MovementType::Clamped;
    if (GetMovementType() != wanted) SetMovementType(wanted);
    if (!overflows && content->AnchoredPosition().x != 0)
        content->SetAnchoredPosition({0, content->AnchoredPosition().y});
}

}  // namespace Korv
