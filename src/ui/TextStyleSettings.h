/*
 * Holds the values of one text style, fixed at construction because there are only getters. Each
 * optional effect has a flag beside its values, and TextStyleView reads the flag to decide between
 * adding and removing the effect. Sharing goes through a pointer to const, so one text cannot
 * alter the look of another.
 */
#pragma once
// One named text look: a colour plus an optional vertical gradient, outline
// and drop shadow. Authored once as data and shared by every text that
// shows the style.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace Korv {

class TextStyleSettings {
public:
    TextStyleSettings() = default;
    // Each flag comes just before the values it governs. The two gradient colours are neighbours
    // of the same type, so swapping top and bottom still compiles.
    TextStyleSettings(Color textColor, bool hasShadow, Color shadowColor, Vector2 shadowSize, bool hasOutline,
                      Color outlineColor, Vector2 outlineSize, bool hasGradient, Color gradientTopColor,
                      Color gradientBottomColor, float gradientColorFadeOffset)
        : _textColor(textColor),
          _hasShadow(hasShadow),
          _shadowColor(shadowColor),
          _shadowSize(shadowSize),
          _hasOutline(hasOutline),
          _outlineColor(outlineColor),
          _outlineSize(outlineSize),
          _hasGradient(hasGradient),
          _gradientTopColor(gradientTopColor),
          _gradientBottomColor(gradientBottomColor),
          _gradientColorFadeOffset(gradientColorFadeOffset) {}

    const Color& TextColor() const { return _textColor; }
    // The flag alone switches the effect; the colour and size getters return their stored values
    // even when it is false.
    bool HasShadow() const { return _hasShadow; }
    const Color& ShadowColor() const { return _shadowColor; }
    Vector2 ShadowSize() const { return _shadowSize; }
    bool HasOutline() const { return _hasOutline; }
    const Color& OutlineColor() const { return _outlineColor; }
    Vector2 OutlineSize() const { return _outlineSize; }
    bool HasGradient() const { return _hasGradient; }
    const Color& GradientTopColor() const { return _gradientTopColor; }
    const Color& GradientBottomColor() const { return _gradientBottomColor; }
    float GradientColorFadeOffset() const { return _gradientColorFadeOffset; }

    // Compares every field, also those of effects that are off: two styles without an outline but
    // with different outline colours are unequal.
    friend bool operator==(const TextStyleSettings&, const TextStyleSettings&) = default;

private:
    // A default style is plain white text without effects; the values below matter only once their
    // flag is set.
    Color _textColor = Color::White();
    bool _hasShadow = false;
    Color _shadowColor = Color::Black();
    Vector2 _shadowSize{1, -1};
    bool _hasOutline = false;
    Color _outlineColor = Color::Black();
    Vector2 _outlineSize{1, -1};
    bool _hasGradient = false;
    Color _gradientTopColor = Color::White();
    Color _gradientBottomColor = Color::White();
    float _gradientColorFadeOffset = 0;
};

using TextStyleSettingsPtr = std::shared_ptr<const TextStyleSettings>;

}  // namespace Korv
