#pragma once
// The loading spinner drawn by the game: a persistent screen-space canvas
// above every other canvas with a dimmed backdrop that takes the touches
// meant for the screen below, and a ring of dots turning in real time.
// Needs a running engine; without one both calls do nothing.
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "platform/LoadingSpinner.h"

namespace Korv::Platform {

class SpinnerOverlay final : public ILoadingSpinner {
public:
    static constexpr const char* ObjectName = "SpinnerOverlay";
    static constexpr int SortingOrder = 32000;
    static constexpr int DotCount = 8;
    // Turns per second of the ring.
    static constexpr float TurnsPerSecond = 1.0f;

    void ShowSpinner() override;
    void HideSpinner() override;

    // The overlay's root object while it is shown (tests, screenshots).
    GameObject* Overlay() const { return overlay_.Get(); }

private:
    WeakRef<GameObject> overlay_;
};

}  // namespace Korv::Platform
