#pragma once
// Enlarges the touch area of a small control to 48 density-independent
// pixels (48/160 of an inch) in canvas units, bounded below by the visible
// target's size and above by a maximum. Sized once, when its popup is set up.
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv {

class KorvCanvasScaler;

class DPTarget : public UI::UIBehaviour {
public:
    static constexpr float ReferenceScreenDPI = 160;
    static constexpr float MinimumDP = 48;
    static constexpr float Multiplier = 0.3f;  // MinimumDP / ReferenceScreenDPI

    void Initialize(const KorvCanvasScaler* canvasScaler);

    // Design data.
    void SetSelfTransform(UI::RectTransform* rect) { _selfTransform = rect; }
    void SetTargetTransform(UI::RectTransform* rect) { _targetTransform = rect; }
    void SetMaxSize(Vector2 maxSize) { _maxSize = maxSize; }
    Vector2 MaxSize() const { return _maxSize; }

    // The touch area for a canvas scale factor (canvas units).
    static Vector2 TouchAreaSize(float dpi, float scaleFactor, Vector2 targetSize, Vector2 maxSize);

private:
    void SetSize(float scaleFactor);

    WeakRef<UI::RectTransform> _selfTransform;
    WeakRef<UI::RectTransform> _targetTransform;
    Vector2 _maxSize{80, 80};
};

}  // namespace Korv
