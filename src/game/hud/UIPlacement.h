#pragma once
// Moving an object that may be a UI rectangle: a rectangle's position lives
// in its anchored position, so it must be moved through it, or its next
// refresh puts it back.
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Korv::HUDPlacement {

inline void SetWorldPosition(GameObject* object, Vector3 world) {
    if (auto* rect = object->GetComponent<UI::RectTransform>())
        rect->SetWorldPosition(world);
    else
        object->SetWorldPosition(world);
}

inline void SetLocalPosition(GameObject* object, Vector3 local) {
    if (auto* rect = object->GetComponent<UI::RectTransform>())
        rect->SetLocalPosition(local);
    else
        object->SetLocalPosition(local);
}

}  // namespace Korv::HUDPlacement
