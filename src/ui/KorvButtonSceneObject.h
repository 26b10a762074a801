#pragma once
// Shows its own object while the button is interactable (or, reversed,
// while it is not).
#include "engine/GameObject.h"
#include "ui/KorvButtonComponent.h"

namespace Korv {

class KorvButtonSceneObject : public KorvButtonComponent {
public:
    void SetShowWhenInteractable(bool value) { _showWhenInteractable = value; }

    void OnInteractable() override {
        if (GameObject* go = GetGameObject()) go->SetActive(_showWhenInteractable);
    }
    void OnNonInteractable() override {
        if (GameObject* go = GetGameObject()) go->SetActive(!_showWhenInteractable);
    }

private:
    bool _showWhenInteractable = true;
};

}  // namespace Korv
