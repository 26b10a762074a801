/*
 * Computes a touch area from the screen's density and the canvas scale, then writes it to the
 * control's own rectangle.
 */
#include "ui/popups/DPTarget.h"

#include <algorithm>

#include "game/constants/KorvGameConstants.h"
#include "ui/KorvCanvasScaler.h"

namespace Korv {

namespace {

// The lower bound wins: a target larger than the maximum keeps its own size.
float ClampLowFirst(float value, float low, float high) { return std::max(std::min(value, high), low); }

}  // namespace

void DPTarget::Initialize(const KorvCanvasScaler* canvasScaler) {
    SetSize(canvasScaler ? canvasScaler->CanvasScaleFactor() : 1.0f);
}

Vector2 DPTarget::TouchAreaSize(float dpi, float scaleFactor, Vector2 targetSize, Vector2 maxSize) {
    // At 320 dpi and scale 2 this gives 320 * 0.3 / 2 = 48 units. A 60-unit target raises that to
    // 60, and a result of 144 is cut to a maximum of 80. A scale of zero or less counts as 1.
    const float size = dpi * Multiplier / (scaleFactor > 0 ? scaleFactor : 1.0f);
    return {ClampLowFirst(size, targetSize.x, maxSize.x), ClampLowFirst(size, targetSize.y, maxSize.y)};
}

void DPTarget::SetSize(float scaleFactor) {
    UI::RectTransform* self = _selfTransform.Get();
    if (!self) return;
    UI::RectTransform* target = _targetTransform.Get();
    const Vector2 targetSize = target ? target->Size() : Vector2{0, 0};
    self->SetSizeDelta(TouchAreaSize(KorvGameConstants::CurrentDPI(), scaleFactor, targetSize, _maxSize));
}

}  // namespace Korv
