/*
 * Turns a frame style type into concrete looks and puts them on whichever parts are still there.
 * The type overload prefers the scene collection's entry and otherwise takes the built-in table in
 * ShopFrameStyles::Of, then hands the result to the style overload, which does the painting.
 * SetParts must come first, since unset parts are skipped silently.
 */
#include "shop/ShopFrameStyleView.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/FrameGradient.h"
#include "ui/KorvText.h"

namespace Korv {

ShopFrameStyle ShopFrameStyles::Of(ShopFrameStyleType type) {
    auto style = [](FrameGradientType gradient, Color header) {
        // No sprite here, so a built-in style recolours the frame but keeps its current picture.
        return ShopFrameStyle(nullptr, gradient, header, TextStyleType::WhiteHeaderSh, TextStyleType::WhiteHeaderSh);
    };
    switch (type) {
        case ShopFrameStyleType::None: break;
        case ShopFrameStyleType::Cash: return style(FrameGradientType::CashInner, Color(0.35f, 0.7f, 0.25f, 1));
        case ShopFrameStyleType::Gold: return style(FrameGradientType::GoldInner, Color(0.95f, 0.7f, 0.15f, 1));
        case ShopFrameStyleType::SilverKeys:
        case ShopFrameStyleType::GoldKeys:
        case ShopFrameStyleType::DiamondKeys: return style(FrameGradientType::ChestInner, Color(0.55f, 0.35f, 0.75f, 1));
        case ShopFrameStyleType::XP:
        case ShopFrameStyleType::Tokens: return style(FrameGradientType::QuestInner, Color(0.25f, 0.55f, 0.9f, 1));
        case ShopFrameStyleType::Cranes: return style(FrameGradientType::RareOuter, Color(0.9f, 0.45f, 0.15f, 1));
    }
    // None and values outside the enum end here with a default-built style.
    return ShopFrameStyle();
}

void ShopFrameStyleView::SetParts(const Parts& parts) {
    _frameImage = parts.frameImage;
    _headerImage = parts.headerImage;
    _headerText = parts.headerText;
    _subtitleText = parts.subtitleText;
}

void ShopFrameStyleView::ApplyStyle(ShopFrameStyleType type) {
    // Returning here matters because the other overload sets the header colour and text styles
    // unconditionally.
    if (type == ShopFrameStyleType::None) return;
    const ShopFrameStyleAssetCollection* styles =
        ShopFrameStyleAssetCollection::IsAvailable() ? ShopFrameStyleAssetCollection::Instance() : nullptr;
    const ShopFrameStyle* own = styles ? styles->FindAsset(type) : nullptr;
    ApplyStyle(own ? *own : ShopFrameStyles::Of(type));
}

void ShopFrameStyleView::ApplyStyle(const ShopFrameStyle& style) {
    if (UI::Image* frame = _frameImage.Get()) {
        if (style.FrameSprite()) frame->SetSprite(style.FrameSprite());
        // A None gradient leaves one from an earlier style in place. Reusing the component keeps
        // repeated calls from stacking gradients.
        if (style.FrameGradient() != FrameGradientType::None) {
            auto* gradient = frame->GetGameObject()->GetComponent<FrameGradient>();
            if (!gradient) gradient = frame->GetGameObject()->AddComponent<FrameGradient>();
            gradient->ApplyStyle(style.FrameGradient());
        }
    }
    if (UI::Image* header = _headerImage.Get()) header->SetColor(style.HeaderColor());
    if (KorvText* header = _headerText.Get()) header->ApplyStyle(style.HeaderTextStyle());
    if (KorvText* subtitle = _subtitleText.Get()) subtitle->ApplyStyle(style.SubtitleTextStyle());
}

}  // namespace Korv
