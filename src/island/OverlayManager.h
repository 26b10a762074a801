#pragma once
// The island view's overlay canvas: makes overlays from templates, hangs
// them on one container per linked object (kept on the object's bounds by
// its OverlayLink), and switches tapping on all overlays off while any
// source asks (the road builder, full-screen minigames), telling the icon
// holders about it.
#include <vector>

#include "content/assets/OverlayAssetCollection.h"
#include "content/assets/OverlayType.h"
#include "core/Event.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/EventSystem.h"
#include "island/FeatureOverlayTemplates.h"
#include "island/Overlay.h"

namespace Korv {

class OverlayManager : public Component {
public:
    using InteractionEnabledChangedEventHandler = Event<bool>::Handler;

    // Design data: the overlay canvas's raycaster; overlays take taps only
    // while it is enabled.
    void SetRaycaster(UI::GraphicRaycaster* raycaster) { _raycaster = raycaster; }
    UI::GraphicRaycaster* Raycaster() const { return _raycaster.Get(); }

    // Null when the template builds nothing or builds no rectangle (the
    // instance is then destroyed).
    Overlay* CreateOverlay(GameObject* linkedTo, const OverlayTemplate& overlayTemplate);
    // The T of the new overlay; an overlay without one is destroyed (so that
    // nothing unreachable stays on the canvas) and null returned.
    template <typename T>
    T* CreateOverlay(GameObject* linkedTo, const OverlayTemplate& overlayTemplate) {
        Overlay* overlay = CreateOverlay(linkedTo, overlayTemplate);
        if (!overlay) return nullptr;
        T* typed = dynamic_cast<T*>(overlay);
        if (!typed) typed = overlay->GetGameObject()->GetComponent<T>();
        if (!typed) {
            Log::Error("Overlay template '" + overlayTemplate.name + "' lacks the requested component " +
                       PlainTypeName<T>() + "; the overlay is destroyed.");
            GameObject::Destroy(overlay->GetGameObject());
            return nullptr;
        }
        return typed;
    }
    // With the template the overlay collection holds for the type.
    template <typename T>
    T* CreateOverlay(GameObject* linkedTo, OverlayType overlayType) {
        OverlayAssetCollection* collection = OverlayAssetCollection::Instance();
        OverlayTemplate overlayTemplate = collection ? collection->GetAsset(overlayType) : OverlayTemplate{};
        if (!overlayTemplate) overlayTemplate = FeatureOverlayTemplates::OverlayFor(overlayType);
        if (!overlayTemplate) {
            Log::Error("No overlay template for " + EnumNames<OverlayType>::Name(overlayType));
            return nullptr;
        }
        return CreateOverlay<T>(linkedTo, overlayTemplate);
    }

    bool InteractionDisabled() const { return !_disableInteractionRequestSources.empty(); }
    // Every request switches off and announces it, also when already off.
    void DisableInteractionRequest(const void* source);
    // Removes one occurrence; the last one switches on and announces it.
    void EnableInteractionRequest(const void* source);

    Event<bool> InteractionEnabledChangedEvent;
    void FireInteractionEnabledChangedEvent(bool enabled) { InteractionEnabledChangedEvent.Fire(enabled); }

    // The canvas object, a world-space canvas with a graphic raycaster, for
    // the island camera to draw above the tiles. Used by the island view.
    static OverlayManager* CreateCanvas(GameObject* parent, const std::string& sortingLayerName = "Overlay");

private:
    void SetRaycasterEnabled(bool enabled);

    WeakRef<UI::GraphicRaycaster> _raycaster;
    std::vector<const void*> _disableInteractionRequestSources;
};

}  // namespace Korv
