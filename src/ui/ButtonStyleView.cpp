/*
 * Resolves a style type to its settings through the shared collection, then hands the sprite to
 * the image and the text style to the texts. A missing collection or style leaves the view as it
 * was.
 */
#include "ui/ButtonStyleView.h"

#include "ui/ButtonStyleAssetCollection.h"

namespace Korv {

void ButtonStyleView::ApplyStyle(ButtonStyleType styleType) {
    if (styleType == ButtonStyleType::None) return;
    ButtonStyleAssetCollection* collection = ButtonStyleAssetCollection::Instance();
    if (!collection) return;
    if (ButtonStyleSettingsPtr style = collection->GetAsset(styleType)) ApplyStyle(*style);
}

void ButtonStyleView::ApplyStyle(const ButtonStyleSettings& style) {
    // A reference that yields null is skipped, and the remaining targets still get the style.
    if (UI::Image* image = _buttonImage.Get()) image->SetSprite(style.ButtonImage());
    for (const auto& ref : _texts)
        if (TextStyleView* text = ref.Get()) text->ApplyStyle(style.TextStyleType());
}

void ButtonStyleView::SetTexts(const std::vector<TextStyleView*>& texts) {
    _texts.clear();
    for (TextStyleView* text : texts) _texts.emplace_back(text);
}

}  // namespace Korv
