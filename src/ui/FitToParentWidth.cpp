#include "ui/FitToParentWidth.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

void FitToParentWidth::Fit() {
    GameObject* object = GetGameObject();
    UI::RectTransform* rect = object ? UI::RectTransform::Of(object) : nullptr;
    UI::RectTransform* area = rect ? rect->ParentRect() : nullptr;
    if (!area) return;
    const float half = area->Rect().width / 2;
    const float reach = rect->SizeDelta().x / 2;
    if (half <= 0 || reach <= 0) return;
    const float scale = std::clamp((half - _margin - std::abs(rect->AnchoredPosition().x)) / reach, 0.1f, 1.0f);
    if (std::abs(object->LocalScale().x - scale) > 1e-4f) object->SetLocalScale({scale, scale, 1});
}

}  // namespace Korv
