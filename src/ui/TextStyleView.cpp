/*
 * Applies a style to a text, either looked up by type in the shared collection or passed in
 * directly. The colour goes straight to the text, while the effects go through TextStyleEffects,
 * with this view keeping the weak references that let a later style update or remove them. Start
 * applies the initial style.
 */
#include "ui/TextStyleView.h"

#include "engine/GameObject.h"
#include "ui/TextStyleAssetCollection.h"
#include "ui/TextStyleEffects.h"

namespace Korv {

// Falls back to a text on the view's own object; the result isn't stored, so the search is
// repeated on each call.
UI::Text* TextStyleView::GetText() const {
    if (UI::Text* text = _text.Get()) return text;
    GameObject* go = GetGameObject();
    return go ? go->GetComponent<UI::Text>() : nullptr;
}

// Replaces a look applied before Start, unless the initial style is None or cannot be found.
void TextStyleView::Start() { ApplyStyle(_initialTextStyle); }

void TextStyleView::ApplyStyle(TextStyleType textStyleType) {
    // None leaves the present look as it is and does not clear it.
    if (textStyleType == TextStyleType::None) return;
    TextStyleAssetCollection* collection = TextStyleAssetCollection::Instance();
    if (!collection) return;
    if (TextStyleSettingsPtr style = collection->GetAsset(textStyleType)) ApplyStyle(*style);
}

void TextStyleView::ApplyStyle(const TextStyleSettings& style) {
    if (UI::Text* text = GetText()) text->SetColor(style.TextColor());
    if (style.HasShadow()) {
        AddShadow(style.ShadowColor(), style.ShadowSize());
    } else {
        // Effects are removed as well as added, so going from a shadowed style to a plain one
        // leaves no shadow behind.
        RemoveShadow();
    }
    if (style.HasOutline()) {
        AddOutline(style.OutlineColor(), style.OutlineSize());
    } else {
        RemoveOutline();
    }
    if (style.HasGradient()) {
        AddGradient(style.GradientTopColor(), style.GradientBottomColor(), style.GradientColorFadeOffset());
    } else {
        RemoveGradient();
    }
}

void TextStyleView::AddShadow(const Color& effectColor, Vector2 effectDistance) {
    if (UI::Text* text = GetText()) TextStyleEffects::AddShadow(*text, _shadow, effectColor, effectDistance);
}
void TextStyleView::RemoveShadow() {
    // Without a text nothing happens, and the reference stays held for a later call.
    if (UI::Text* text = GetText()) TextStyleEffects::Remove(*text, _shadow);
}
void TextStyleView::AddOutline(const Color& effectColor, Vector2 effectDistance) {
    if (UI::Text* text = GetText()) TextStyleEffects::AddOutline(*text, _outline, effectColor, effectDistance);
}
void TextStyleView::RemoveOutline() {
    if (UI::Text* text = GetText()) TextStyleEffects::Remove(*text, _outline);
}
void TextStyleView::AddGradient(const Color& topColor, const Color& bottomColor, float colorFadeOffset) {
    if (UI::Text* text = GetText()) TextStyleEffects::AddGradient(*text, _gradient, topColor, bottomColor, colorFadeOffset);
}
void TextStyleView::RemoveGradient() {
    if (UI::Text* text = GetText()) TextStyleEffects::Remove(*text, _gradient);
}

}  // namespace Korv
