/*
 * Computes a root canvas's scale from a fixed factor, the screen size or the DPI, by the chosen
 * mode. Handle runs on enable and on each update, and a usable result goes through two setters
 * that remember the last value, so an unchanged one causes no canvas call. OnDisable sends scale 1
 * and 100 pixels per unit through the same setters.
 */
#include "ui/KorvCanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "game/constants/KorvGameConstants.h"

namespace Korv {

void KorvCanvasScaler::Awake() {
    UI::UIBehaviour::Awake();
    // A canvas set before Awake is kept; otherwise the one on the same object is used.
    if (!_canvas.Get())
        if (GameObject* go = GetGameObject()) _canvas = go->GetComponent<UI::Canvas>();
}

float KorvCanvasScaler::CanvasScaleFactor() const {
    UI::Canvas* canvas = _canvas.Get();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

float KorvCanvasScaler::ScreenSizeScale() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // Blending in log space lets double one way and half the other cancel out at match 0.5. For
    // 2560x720 against 1280x720, a is 1 and b is 0: match 0.5 gives 2^0.5, about 1.41, and match 1
    // gives 1.
    const float a = std::log2(w / _referenceResolution.x);
    const float b = std::log2(h / _referenceResolution.y);
    return std::pow(LogBase, a + (b - a) * _matchWidthOrHeight);
}

void KorvCanvasScaler::Handle() {
    UI::Canvas* canvas = _canvas.Get();
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == UI::RenderMode::WorldSpace) return;
    float scale = 0;
    switch (_uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            scale = _scaleFactor;
            break;
        case ScaleMode::ScaleWithScreenSize:
            scale = ScreenSizeScale();
            break;
        case ScaleMode::ConstantPhysicalSize:
            scale = KorvGameConstants::CurrentDPI() / _referenceDPI * _scaleFactor;
            break;
        case ScaleMode::ScaleWithDPIScreenSize: {
            const float w = static_cast<float>(Screen::Width());
            const float h = static_cast<float>(Screen::Height());
            const float side = w + (h - w) * _matchWidthOrHeight;
            const float inches = side / KorvGameConstants::CurrentDPI();
            // With threshold 2.69 and factor 0.025, a side of 6.69 inches is 4 over, giving 1 - 4
            // * 0.025 = 0.9.
            const float dampening = inches <= _largeScreenThresholdInches
                                        ? 1.0f
                                        : 1.0f - (inches - _largeScreenThresholdInches) * _largeScreenDampeningFactor;
            // A DPI of zero makes inches infinite and this value minus infinity, which std::max
            // alone would turn into the minimum.
            const float damped = ScreenSizeScale() * dampening;
            // The minimum must not hide a scale that could not be worked out.
            scale = std::isfinite(damped) ? std::max(_minimumCanvasScale, damped) : damped;
            break;
        }
        default:
            return;
    }
    // A reference size or DPI of zero gives no usable scale; the canvas keeps
    // the last good one.
    if (!std::isfinite(scale) || scale <= 0) return;
    SetScaleFactorOnCanvas(scale);
    SetReferencePixelsPerUnitOnCanvas(_referencePixelsPerUnit);
}

void KorvCanvasScaler::OnDisable() {
    SetScaleFactorOnCanvas(1);
    SetReferencePixelsPerUnitOnCanvas(100);
}

void KorvCanvasScaler::SetScaleFactorOnCanvas(float scaleFactor) {
    if (scaleFactor == _prevScaleFactor) return;
    if (UI::Canvas* canvas = _canvas.Get()) canvas->SetScaleFactor(scaleFactor);
    _prevScaleFactor = scaleFactor;
}

void KorvCanvasScaler::SetReferencePixelsPerUnitOnCanvas(float referencePixelsPerUnit) {
    if (referencePixelsPerUnit == _prevReferencePixelsPerUnit) return;
    if (UI::Canvas* canvas = _canvas.Get()) canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
    _prevReferencePixelsPerUnit = referencePixelsPerUnit;
}

}  // namespace Korv
