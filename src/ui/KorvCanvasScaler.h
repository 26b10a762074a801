#pragma once
// Scales a root canvas to the device. The default mode scales with the
// screen size against a reference resolution, then shrinks the UI a little
// on physically large screens (tablets), so buttons there do not grow in
// proportion to the screen.
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv {

class KorvCanvasScaler : public UI::UIBehaviour {
public:
    enum class ScaleMode {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2,
        ScaleWithDPIScreenSize = 99,
    };
    static constexpr float LogBase = 2;

    UI::Canvas* Canvas() const { return _canvas.Get(); }
    void SetCanvas(UI::Canvas* canvas) { _canvas = canvas; }
    ScaleMode UIScaleMode() const { return _uiScaleMode; }
    void SetUIScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 value) { _referenceResolution = value; }
    float ReferenceDPI() const { return _referenceDPI; }
    void SetReferenceDPI(float value) { _referenceDPI = value; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { _matchWidthOrHeight = value; }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float value) { _scaleFactor = value; }
    float LargeScreenMatchWidthOrHeight() const { return _largeScreenMatchWidthOrHeight; }
    void SetLargeScreenMatchWidthOrHeight(float value) { _largeScreenMatchWidthOrHeight = value; }
    float LargeScreenThresholdInches() const { return _largeScreenThresholdInches; }
    void SetLargeScreenThresholdInches(float value) { _largeScreenThresholdInches = value; }
    float LargeScreenDampeningFactor() const { return _largeScreenDampeningFactor; }
    void SetLargeScreenDampeningFactor(float value) { _largeScreenDampeningFactor = value; }
    float MinimumCanvasScale() const { return _minimumCanvasScale; }
    void SetMinimumCanvasScale(float value) { _minimumCanvasScale = value; }

    // The canvas's current scale factor (1 without a canvas).
    float CanvasScaleFactor() const;

    // Works the scale out for the current screen and hands it to the canvas.
    void Handle();

protected:
    void Awake() override;
    void OnEnable() override { Handle(); }
    void OnDisable() override;
    void Update() override { Handle(); }

private:
    float ScreenSizeScale() const;
    void SetScaleFactorOnCanvas(float scaleFactor);
    void SetReferencePixelsPerUnitOnCanvas(float referencePixelsPerUnit);

    WeakRef<UI::Canvas> _canvas;
    ScaleMode _uiScaleMode = ScaleMode::ScaleWithDPIScreenSize;
    float _referencePixelsPerUnit = 100;
    Vector2 _referenceResolution{1280, 720};
    float _referenceDPI = 96;
    float _matchWidthOrHeight = 1;
    float _scaleFactor = 1;
    float _largeScreenMatchWidthOrHeight = 1;
    float _largeScreenThresholdInches = 2.69f;
    float _largeScreenDampeningFactor = 0.025f;
    float _minimumCanvasScale = 0.25f;
    float _prevScaleFactor = 1;
    float _prevReferencePixelsPerUnit = 100;
};

}  // namespace Korv
