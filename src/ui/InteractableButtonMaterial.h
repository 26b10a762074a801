/*
 * Holds two materials and hands the graphic the one that matches the state callback, doing nothing
 * when the weakly held graphic is gone.
 */
#pragma once
// Swaps a graphic's material by the button's interactable state.
#include "engine/ui/Graphic.h"
#include "ui/InteractableButtonComponent.h"

namespace Korv {

class InteractableButtonMaterial : public InteractableButtonComponent {
public:
    void SetGraphic(UI::Graphic* graphic) { _graphic = graphic; }
    // Stores the pair without touching the graphic, which takes its material in the next
    // OnInteractable or OnNonInteractable call.
    void SetMaterials(MaterialPtr enabled, MaterialPtr disabled) {
        _enabledMaterial = std::move(enabled);
        _disabledMaterial = std::move(disabled);
    }

    void OnInteractable() override {
        if (UI::Graphic* graphic = _graphic.Get()) graphic->SetMaterial(_enabledMaterial);
    }
    void OnNonInteractable() override {
        if (UI::Graphic* graphic = _graphic.Get()) graphic->SetMaterial(_disabledMaterial);
    }

private:
    WeakRef<UI::Graphic> _graphic;
    MaterialPtr _enabledMaterial;
    MaterialPtr _disabledMaterial;
};

}  // namespace Korv
