/*
 * Builds the pieces of a popup as UI objects, mostly through the shared kit. A popup is put
 * together from the outside in: RootObject makes the inactive root, Window goes under it, and the
 * close button and reward strip are placed in the window. FadeIn relies on the CanvasGroup that
 * RootObject adds, and CloseButton on the size that Window gave its object. The pieces are
 * returned as plain pointers for the caller to fill or wire up.
 */
#include "economy/EconomyPopupParts.h"

#include <utility>

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "economy/money/Currency.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/BannerGradient.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/Popup.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv::EconomyPopupParts {

namespace {
const Color WindowColor{0.99f, 0.95f, 0.85f, 1};
const Color RimColor{0.55f, 0.38f, 0.22f, 1};
constexpr float BannerHeight = 74;
}  // namespace

GameObject* Object(GameObject* parent, const std::string& name, Vector2 size, Vector2 position) {
    return Kit::Node(name, parent, size, position);
}

// The alignment is always centred here; a text aligned otherwise has to call the kit directly.
KorvText* Text(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, TextStyleType style,
               int fontSize, Translation::ILocalizedStringPtr text) {
    return Kit::Text(parent, name, size, position, style, fontSize, UI::TextAnchor::MiddleCenter, std::move(text));
}

KorvButton* Button(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, ButtonStyleType style,
                   Translation::ILocalizedStringPtr label, int fontSize) {
    return Kit::Button(parent, name, size, position, style, std::move(label), fontSize);
}

UI::Image* Icon(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, SpritePtr sprite) {
    return Kit::Icon(parent, name, size, position, std::move(sprite));
}

// Sliced drawing keeps the corners of the shared panel sprite undistorted at any size. Raycasts
// are off, so a decorative panel does not catch clicks meant for what lies behind it.
UI::Image* Panel(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, Color color) {
    auto* image = Object(parent, name, size, position)->AddComponent<UI::Image>();
    image->SetSprite(UI::Controls::Resources::Default().panel);
    image->SetType(UI::Image::Type::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

GameObject* RootObject(GameObject* parent, const std::string& name) {
    GameObject* root = UI::Controls::CreateUIObject(name, parent);
    // Built inactive, so every part records its authored look when it first shows.
    root->SetActive(false);
    // Fills the parent, so the root follows its size.
    UI::RectTransform::Of(root)->Stretch();
    // FadeIn looks this group up to animate the alpha of the whole popup at once.
    root->AddComponent<UI::CanvasGroup>();
    return root;
}

// The returned object is the rim; face and banner are its children, so whatever is added to the
// window later is drawn over them.
GameObject* Window(GameObject* root, Vector2 size, KorvText** title) {
    UI::Image* rim = Panel(root, "Window", size, {0, 0}, RimColor);
    // Panel switched raycasts off; the window needs them so that a click on its surface stops here
    // instead of reaching what is behind.
    rim->SetRaycastTarget(true);
    GameObject* window = rim->GetGameObject();
    // Twelve units smaller and centred, which leaves a rim of 6 on each side: an 800 by 600 window
    // gets a face of 788 by 588.
    Panel(window, "Face", {size.x - 12, size.y - 12}, {0, 0}, WindowColor);
    // Wider than the window by 12 on each side and placed 8 below its top edge. For 800 by 600
    // that is a width of 824 at y 292.
    GameObject* banner = Object(window, "Banner", {size.x + 24, BannerHeight}, {0, size.y / 2 - 8});
    banner->AddComponent<UI::Image>()->SetSprite(UI::Controls::Resources::Default().panel);
    banner->GetComponent<UI::Image>()->SetType(UI::Image::Type::Sliced);
    banner->AddComponent<BannerGradient>()->ApplyStyle(BannerGradientType::Blue);
    KorvText* text = Text(banner, "Title", {size.x - 60, BannerHeight - 14}, {0, 2}, TextStyleType::WhiteHeaderSh, 38,
                          nullptr);
    // The title starts without a string, so the caller sets it through this pointer; null is
    // accepted when it is not needed.
    if (title) *title = text;
    return window;
}

// The position is derived from the window's size delta, which equals its size only while its
// anchors coincide. An 800 by 600 window puts the button at 394, 294, so it overlaps the corner.
KorvButton* CloseButton(GameObject* window, std::function<void()> onClick, const void* owner) {
    auto* rect = UI::RectTransform::Of(window);
    const Vector2 size = rect->SizeDelta();
    KorvButton* close = Button(window, "CloseButton", {64, 64}, {size.x / 2 - 6, size.y / 2 - 6}, ButtonStyleType::Close01,
                               nullptr);
    close->OnClick.Add(std::move(onClick), owner);
    return close;
}

::Tweening::Tweener* FadeIn(GameObject* root, Popup* popup) {
    auto* fade = root->AddComponent<::Tweening::CanvasGroupAlphaTweenerTrack>();
    fade->Setup(root->GetComponent<UI::CanvasGroup>(), 0.0f, 1.0f, 0.0f, 0.15f);
    auto* tweener = root->AddComponent<::Tweening::Tweener>();
    tweener->AddTrack(fade);
    // Without a popup nothing is registered, and the caller has only the returned tweener.
    if (popup) popup->SetOpenTweener(tweener);
    return tweener;
}

StripParts MaskedStripObjects(GameObject* window, Vector2 size, Vector2 position) {
    StripParts parts;
    parts.mask = Object(window, "Strip", size, position);
    parts.mask->AddComponent<UI::Image>()->SetColor(Color(0.93f, 0.86f, 0.7f, 1));
    // Clips the content to the strip's rectangle, so a row longer than the strip does not spill
    // over the window.
    parts.mask->AddComponent<UI::RectMask2D>();
    GameObject* content = Object(parts.mask, "Content", size);
    parts.content = UI::RectTransform::Of(content);
    // Anchor and pivot both sit at the middle of the left edge. Position 0 then lines the row up
    // with the strip's left side, and a wider row grows to the right only.
    parts.content->SetAnchors({0, 0.5f}, {0, 0.5f});
    parts.content->SetPivot({0, 0.5f});
    parts.content->SetAnchoredPosition({0, 0});
    return parts;
}

SpritePtr CurrencySprite(const std::string& currencyName, int size) {
    CurrencySpriteAssetCollection* collection = CurrencySpriteAssetCollection::Instance();
    if (!collection) return nullptr;
    // The amount of 1 is a filler: the currency exists only to turn the name into a type, and the
    // sprite is looked up by type and size.
    const Currency currency(currencyName, 1);
    // The size is cast without a range check, so callers must pass the number of an existing
    // CurrencySpriteSize member.
    return collection->GetCurrencySprite(currency.ToCurrencyType(), static_cast<CurrencySpriteSize>(size));
}

}  // namespace Korv::EconomyPopupParts
