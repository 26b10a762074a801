/*
 * Builds the loading overlay from engine objects when shown and destroys it when hidden.
 * ShowSpinner makes a root canvas with a dimmed backdrop and a ring of dots beneath it, and the
 * ring's own component turns it each frame. Just a weak reference to the root is kept, and it
 * decides whether an overlay is up.
 */
#include "platform/SpinnerOverlay.h"

#include <cmath>
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Korv::Platform {
namespace {

// Turns the ring on the unscaled clock, so a paused game still shows it moving.
class SpinnerRing final : public Component {
protected:
    void Update() override {
        GameObject* object = GetGameObject();
        float angle = object->LocalRotation() - 360.0f * SpinnerOverlay::TurnsPerSecond * Time::UnscaledDeltaTime();
        // A frame of 0.25 s turns the ring by 90 degrees. The remainder keeps the angle within one
        // turn, so it does not grow and lose float precision.
        object->SetLocalRotation(std::fmod(angle, 360.0f));
    }
};

}  // namespace

void SpinnerOverlay::ShowSpinner() {
    // Calls are not counted: a second show changes nothing, and a single hide removes the overlay.
    if (overlay_ || !Engine::Current()) return;
    GameObject* root = GameObject::Create(ObjectName);
    root->DontDestroyOnLoad();
    auto* canvas = root->AddComponent<UI::Canvas>();
    canvas->SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(SortingOrder);
    root->AddComponent<UI::GraphicRaycaster>();

    GameObject* backdrop = GameObject::Create("Backdrop", root);
    UI::RectTransform::Of(backdrop)->Stretch();
    auto* dim = backdrop->AddComponent<UI::Image>();
    dim->SetColor(Color(0, 0, 0, 0.5f));

    GameObject* ring = GameObject::Create("Ring", root);
    UI::RectTransform::Of(ring)->SetSizeDelta({96, 96});
    ring->AddComponent<SpinnerRing>();
    for (int i = 0; i < DotCount; ++i) {
        GameObject* dot = GameObject::Create("Dot" + std::to_string(i), ring);
        auto* rect = UI::RectTransform::Of(dot);
        // Eight dots stand 45 degrees apart at radius 36: dot 0 at (36, 0), dot 2 at (0, 36).
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / DotCount;
        rect->SetSizeDelta({14, 14});
        rect->SetAnchoredPosition({36.0f * std::cos(angle), 36.0f * std::sin(angle)});
        // Opacity rises from 0.2 at dot 0 to 1 at dot 7. Dividing by DotCount - 1 makes the last
        // dot reach 1, so at least two dots are needed.
        auto* image = dot->AddComponent<UI::Image>();
        // Fading tail: the leading dot is opaque.
        image->SetColor(Color(1, 1, 1, 0.2f + 0.8f * static_cast<float>(i) / (DotCount - 1)));
        image->SetRaycastTarget(false);
    }
    overlay_ = root;
}

void SpinnerOverlay::HideSpinner() {
    if (GameObject* root = overlay_.Get()) GameObject::Destroy(root);
    overlay_.Reset();
}

}  // namespace Korv::Platform
