/*
 * Builds a button for one currency option and keeps its labels and icons in step with that option.
 * Create makes the widgets and hooks up the click, SetData stores an option and redraws, and a
 * click passes the stored option to the option's own callback. Until SetData has run, a click does
 * nothing. The child widgets are held by weak references, so Redraw checks each one before
 * touching it.
 */
#include "shop/BuyMoreCurrencyButton.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"

namespace Korv {

using Translation::Localization;

void BuyMoreCurrencyButton::SetData(BuyMoreCurrency data) {
    _data = std::move(data);
    Redraw();
}

void BuyMoreCurrencyButton::OnPressed() {
    if (!_data || !_data->Callback) return;
    // A copy: the callback may close the popup, which destroys this button.
    const BuyMoreCurrency option = *_data;
    option.Callback(option);
}

void BuyMoreCurrencyButton::Redraw() {
    if (!_data || !_data->Currency) return;
    const Currencies& currencies = *_data->Currency;
    const bool gold = currencies.Contains(GameState::GoldCurrency);
    const bool cash = currencies.Contains(GameState::CashCurrency);
    const bool both = gold && cash;
    auto* sprites = CurrencySpriteAssetCollection::Instance();
    if (Kit::Label* label = _amount1.Get()) {
        // Cash takes the first slot whenever it is present: 500 cash with 20 gold shows 500 here
        // and 20 in the second slot, while 20 gold alone shows 20 here.
        const std::int64_t amount = currencies.GetValue(cash ? GameState::CashCurrency : GameState::GoldCurrency);
        std::vector<Translation::ILocalizedStringPtr> parts{Localization::Integer(amount)};
        if (_data->Price) parts.push_back(_data->Price);
        if (both) parts.push_back(Localization::Literal(" +"));
        label->SetLocalizedString(Localization::Concat(parts));
    }
    if (UI::Image* icon = _icon1.Get(); icon && sprites) {
        icon->SetSprite(sprites->GetCurrencySprite(cash ? CurrencyType::Cash : CurrencyType::Gold,
                                                   CurrencySpriteSize::Smallest));
        icon->SetNativeSize();
    }
    if (Kit::Label* label = _amount2.Get()) {
        // Switched on every redraw, not only when both are present, so a button given a
        // single-currency option after a double one drops the old second amount.
        label->GetGameObject()->SetActive(both);
        if (both) label->SetLocalizedString(Localization::Integer(currencies.GetValue(GameState::GoldCurrency)));
    }
    if (UI::Image* icon = _icon2.Get()) {
        icon->GetGameObject()->SetActive(both);
        if (both && sprites) {
            icon->SetSprite(sprites->GetCurrencySprite(CurrencyType::Gold, CurrencySpriteSize::Smallest));
            icon->SetNativeSize();
        }
    }
}

BuyMoreCurrencyButton* BuyMoreCurrencyButton::Create(GameObject* parent, const std::string& name, Vector2 size,
                                                     Vector2 position) {
    KorvButton* button = Kit::Button(parent, name, size, position, ButtonStyleType::RectangleGreen, nullptr);
    GameObject* face = button->GetGameObject();
    auto* view = face->AddComponent<BuyMoreCurrencyButton>();
    view->_button = button;
    // Amount 1 with its icon on the left half, amount 2 with its icon on the right.
    view->_icon1 = Kit::Icon(face, "Icon1", {32, 32}, {-size.x / 2 + 30, 0});
    // The size.x / 4 + 10 is half the label's own width, so with x as its centre the left edge
    // stays at -size.x / 2 + 60. For a width of 400 the label is 220 wide at x = -30.
    view->_amount1 = Kit::Text(face, "Amount1", {size.x / 2 + 20, size.y - 16}, {-size.x / 2 + 60 + size.x / 4 + 10, 0},
                               TextStyleType::WhiteHeaderSh, FontSize::Size30, UI::TextAnchor::MiddleLeft);
    view->_amount2 = Kit::Text(face, "Amount2", {size.x / 4, size.y - 16}, {size.x / 2 - 40 - size.x / 8, 0},
                               TextStyleType::WhiteHeaderSh, FontSize::Size30, UI::TextAnchor::MiddleRight);
    view->_icon2 = Kit::Icon(face, "Icon2", {32, 32}, {size.x / 2 - 24, 0});
    button->OnClick.Add([view] { view->OnPressed(); }, view);
    return view;
}

}  // namespace Korv
