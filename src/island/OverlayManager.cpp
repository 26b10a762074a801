/*
 * Builds overlays from templates under one canvas and gates taps on them. Creating one finds or
 * adds the link component on the target object, gives that link a container if it has none, and
 * lets the template build inside the container, so later overlays of the same object share it.
 * Requests to disable interaction collect in a list of sources, and the raycaster and the change
 * event are switched back on when that list is empty.
 */
#include "island/OverlayManager.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "island/OverlayLink.h"

namespace Korv {

Overlay* OverlayManager::CreateOverlay(GameObject* linkedTo, const OverlayTemplate& overlayTemplate) {
    if (!linkedTo || !overlayTemplate) {
        Log::Error("Cannot create overlay '" + overlayTemplate.name + "': no linked object or no template.");
        return nullptr;
    }
    auto* link = linkedTo->GetComponent<OverlayLink>();
    if (!link) {
        link = linkedTo->AddComponent<OverlayLink>();
    }
    // Also true when an earlier container has been destroyed, since the link holds it weakly; a
    // fresh one is then made.
    if (!link->OverlayParent()) {
        GameObject* container = GameObject::Create("Overlay(" + linkedTo->Name() + ")", GetGameObject());
        UI::RectTransform* rect = UI::RectTransform::Of(container);
        rect->SetParent(GetGameObject(), false);
        link->SetOverlayParent(container);
        // The link's enable and disable handlers do nothing while it has no container, so the
        // current state is copied here. The position is set now too, as later updates wait for a
        // transform change or an enable.
        container->SetActive(link->IsActiveAndEnabled());
        link->UpdatePosition();
    }
    GameObject* container = link->OverlayParent();
    Overlay* overlay = overlayTemplate.build(container);
    if (!overlay) {
        Log::Error("Overlay template '" + overlayTemplate.name + "' built no overlay.");
        return nullptr;
    }
    GameObject* object = overlay->GetGameObject();
    if (object->Parent() != container) object->SetParent(container, false);
    // Takes out the container's own rotation so that the overlay turns with the linked object:
    // with the object at 30 degrees and the container at 10 about one axis, the local angle
    // becomes 20.
    object->SetLocalEulerAngles(linkedTo->WorldEulerAngles() - container->WorldEulerAngles());
    if (!object->GetComponent<UI::RectTransform>()) {
        Log::Error("Overlay template '" + overlayTemplate.name + "' lacks a RectTransform; the overlay is destroyed.");
        GameObject::Destroy(object);
        return nullptr;
    }
    return overlay;
}

void OverlayManager::DisableInteractionRequest(const void* source) {
    SetRaycasterEnabled(false);
    FireInteractionEnabledChangedEvent(false);
    _disableInteractionRequestSources.push_back(source);
}

// A source that asked twice must release twice: with A, A and B listed, releasing A leaves A and
// B, and taps stay off until both are gone. A source that is not listed removes nothing, yet with
// an empty list the call still switches on and fires the event.
void OverlayManager::EnableInteractionRequest(const void* source) {
    auto it = std::find(_disableInteractionRequestSources.begin(), _disableInteractionRequestSources.end(), source);
    if (it != _disableInteractionRequestSources.end()) _disableInteractionRequestSources.erase(it);
    if (!_disableInteractionRequestSources.empty()) return;
    SetRaycasterEnabled(true);
    FireInteractionEnabledChangedEvent(true);
}

void OverlayManager::SetRaycasterEnabled(bool enabled) {
    if (auto* raycaster = _raycaster.Get()) raycaster->SetEnabled(enabled);
}

OverlayManager* OverlayManager::CreateCanvas(GameObject* parent, const std::string& sortingLayerName) {
    GameObject* object = GameObject::Create("OverlayCanvas", parent);
    UI::RectTransform::Of(object);
    auto* canvas = object->AddComponent<UI::Canvas>();
    canvas->SetRenderMode(UI::RenderMode::WorldSpace);
    canvas->SetSortingLayerName(sortingLayerName);
    auto* raycaster = object->AddComponent<UI::GraphicRaycaster>();
    auto* manager = object->AddComponent<OverlayManager>();
    manager->SetRaycaster(raycaster);
    return manager;
}

}  // namespace Korv
