#pragma once
// Styles a plain toolkit text by text style name, as KorvText does for
// itself: colour, then shadow, outline and gradient on the text's object.
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/Text.h"
#include "ui/TextStyleSettings.h"
#include "ui/types/TextStyleType.h"
#include "ui/UITextGradient.h"

namespace Korv {

class TextStyleView : public Component {
public:
    // None does nothing; the type is not remembered.
    void ApplyStyle(TextStyleType textStyleType);
    void ApplyStyle(const TextStyleSettings& style);

    void AddShadow(const Color& effectColor, Vector2 effectDistance);
    void RemoveShadow();
    void AddOutline(const Color& effectColor, Vector2 effectDistance);
    void RemoveOutline();
    void AddGradient(const Color& topColor, const Color& bottomColor, float colorFadeOffset);
    void RemoveGradient();
    UI::Shadow* GetShadow() const { return _shadow.Get(); }
    UI::Outline* GetOutline() const { return _outline.Get(); }
    UITextGradient* GetGradient() const { return _gradient.Get(); }

    // Authored settings.
    void SetInitialTextStyle(TextStyleType type) { _initialTextStyle = type; }
    TextStyleType InitialTextStyle() const { return _initialTextStyle; }
    // The text styled; the one on this object unless set.
    UI::Text* GetText() const;
    void SetText(UI::Text* text) { _text = text; }

protected:
    void Start() override;

private:
    TextStyleType _initialTextStyle = TextStyleType::None;
    WeakRef<UI::Text> _text;
    WeakRef<UI::Shadow> _shadow;
    WeakRef<UI::Outline> _outline;
    WeakRef<UITextGradient> _gradient;
};

}  // namespace Korv
