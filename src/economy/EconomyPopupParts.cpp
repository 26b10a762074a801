#include "economy/EconomyPopupParts.h"

#include <utility>

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "economy/Currency.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/BannerGradient.h"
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
    GameObject* object = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(object)->SetAnchoredPosition(position);
    return object;
}

KorvText* Text(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, TextStyleType style,
               int fontSize, Translation::ILocalizedStringPtr text) {
    // Inactive while it is set up: the text records its alignment when it
    // first wakes, and must record the centred one.
    GameObject* object = Object(parent, name, size, position);
    object->SetActive(false);
    auto* label = object->AddComponent<KorvText>();
    label->ApplyStyle(style);
    label->SetFontSize(fontSize);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->SetResizeTextForBestFit(true);
    if (text) label->SetLocalizedString(std::move(text));
    object->SetActive(true);
    return label;
}

KorvButton* Button(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, ButtonStyleType style,
                   Translation::ILocalizedStringPtr label, int fontSize) {
    GameObject* object = Object(parent, name, size, position);
    auto* face = object->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    auto* button = object->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    button->SetButtonImage(face);
    KorvText* text = Text(object, "Label", {size.x - 24, size.y - 12}, {0, 2}, TextStyleType::WhiteHeaderSh, fontSize,
                          std::move(label));
    button->SetTexts({text});
    button->SetInteractableStyle(style);
    button->SetUninteractableStyle(ButtonStyleType::RectangleGrey);
    return button;
}

UI::Image* Icon(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, SpritePtr sprite) {
    auto* image = Object(parent, name, size, position)->AddComponent<UI::Image>();
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    if (sprite) image->SetSprite(std::move(sprite));
    return image;
}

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
    UI::RectTransform::Of(root)->Stretch();
    root->AddComponent<UI::CanvasGroup>();
    return root;
}

GameObject* Window(GameObject* root, Vector2 size, KorvText** title) {
    UI::Image* rim = Panel(root, "Window", size, {0, 0}, RimColor);
    rim->SetRaycastTarget(true);
    GameObject* window = rim->GetGameObject();
    Panel(window, "Face", {size.x - 12, size.y - 12}, {0, 0}, WindowColor);
    GameObject* banner = Object(window, "Banner", {size.x + 24, BannerHeight}, {0, size.y / 2 - 8});
    banner->AddComponent<UI::Image>()->SetSprite(UI::Controls::Resources::Default().panel);
    banner->GetComponent<UI::Image>()->SetType(UI::Image::Type::Sliced);
    banner->AddComponent<BannerGradient>()->ApplyStyle(BannerGradientType::Blue);
    KorvText* text = Text(banner, "Title", {size.x - 60, BannerHeight - 14}, {0, 2}, TextStyleType::WhiteHeaderSh, 38,
                          nullptr);
    if (title) *title = text;
    return window;
}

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
    if (popup) popup->SetOpenTweener(tweener);
    return tweener;
}

SpritePtr CurrencySprite(const std::string& currencyName, int size) {
    CurrencySpriteAssetCollection* collection = CurrencySpriteAssetCollection::Instance();
    if (!collection) return nullptr;
    const Currency currency(currencyName, 1);
    return collection->GetCurrencySprite(currency.ToCurrencyType(), static_cast<CurrencySpriteSize>(size));
}

}  // namespace Korv::EconomyPopupParts
