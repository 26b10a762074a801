#pragma once
// A frame gradient preset: the two colours, where the blend lies, the colour
// of the rays behind the frame and the text style that goes with it.
#include "engine/render/Color.h"
#include "ui/types/TextStyleType.h"

namespace Korv {

class GradientSettings {
public:
    GradientSettings() = default;
    GradientSettings(Color topColor, Color bottomColor, float colorFadeOffset, Color raysColor,
                     Korv::TextStyleType textStyleType)
        : _topColor(topColor),
          _bottomColor(bottomColor),
          _colorFadeOffset(colorFadeOffset),
          _raysColor(raysColor),
          _textStyleType(textStyleType) {}

    const Color& TopColor() const { return _topColor; }
    const Color& BottomColor() const { return _bottomColor; }
    // -1 to 1.
    float ColorFadeOffset() const { return _colorFadeOffset; }
    const Color& RaysColor() const { return _raysColor; }
    Korv::TextStyleType TextStyleType() const { return _textStyleType; }

    friend bool operator==(const GradientSettings&, const GradientSettings&) = default;

private:
    Color _topColor = Color::Black();
    Color _bottomColor = Color::White();
    float _colorFadeOffset = 0;
    Color _raysColor = Color::White();
    Korv::TextStyleType _textStyleType = Korv::TextStyleType::None;
};

}  // namespace Korv
