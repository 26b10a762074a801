/*
 * Flips the horizontal anchored position of remembered rectangles by the current culture's reading
 * direction; Add captures x once, and Apply works from that capture.
 */
#include "ui/RightToLeftMirror.h"

#include "engine/GameObject.h"
#include "ui/LocalizedTextRules.h"

namespace Korv {

RightToLeftMirror* RightToLeftMirror::OfChildren(GameObject* object) {
    auto* mirror = object->AddComponent<RightToLeftMirror>();
    for (GameObject* child : object->Children())
        if (auto* rect = child->GetComponent<UI::RectTransform>()) mirror->Add(rect);
    mirror->Apply();
    return mirror;
}

void RightToLeftMirror::Add(UI::RectTransform* rect) { _authored.emplace_back(rect, rect->AnchoredPosition().x); }

void RightToLeftMirror::Apply() {
    _mirrored = LocalizedTextRules::IsCurrentCultureRightToLeft();
    for (auto& [rect, x] : _authored)
        if (UI::RectTransform* r = rect.Get()) {
            Vector2 at = r->AnchoredPosition();
            // Starts from the stored x, so repeated calls don't flip back: 120 gives -120 on each
            // right-to-left pass.
            at.x = _mirrored ? -x : x;
            r->SetAnchoredPosition(at);
        }
}

}  // namespace Korv
