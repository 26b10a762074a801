#include "shop/CurrencyShopContent.h"

#include "content/localization/Localization.h"
#include "economy/money/Currency.h"
#include "engine/GameObject.h"
#include "shop/PurchaseHandler.h"
#include "shop/ShopManager.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

void CurrencyShopContent::Initialize(PopupViewModel* popupViewModel, std::string currency) {
    _currency = std::move(currency);
    _shopManager = popupViewModel ? popupViewModel->Get<ShopManager>() : nullptr;
    _purchaseHandler = popupViewModel ? popupViewModel->Get<PurchaseHandler>() : nullptr;
}

void CurrencyShopContent::Show() {
    GetGameObject()->SetActive(true);
    if (_shopManager)
        _bundlesChanged = _shopManager->ShopProductBundlesChangedEvent.Subscribe([this] { Refresh(); });
    SetButtonsInteractable(!_purchaseHandler || !_purchaseHandler->IsPurchaseInFlight());
    Refresh();
}

void CurrencyShopContent::Hide() {
    _bundlesChanged.Reset();
    GetGameObject()->SetActive(false);
}

void CurrencyShopContent::Refresh() {
    const ShopManager::Bundles* bundles = _shopManager ? _shopManager->GetShopBundles(_currency) : nullptr;
    for (int i = 0; i < Packs; ++i) {
        Card& card = _cards[i];
        const bool shown = bundles && i < static_cast<int>(bundles->size()) && (*bundles)[i]->ActiveProduct();
        if (GameObject* root = card.root.Get()) root->SetActive(shown);
        if (!shown) continue;
        const auto& bundle = (*bundles)[i];
        const auto& product = bundle->ActiveProduct();
        if (GameObject* amount = card.amount.Get() ? card.amount.Get()->GetGameObject()->Parent() : nullptr)
            if (auto* view = amount->GetComponent<CurrencyView>())
                view->Initialize(Currency(_currency, product->CurrencyAmount(_currency == "Gold" ? CurrencyType::Gold
                                                                                                : CurrencyType::Cash)));
        if (Kit::Label* keys = card.keys.Get()) {
            const std::int64_t bonus = bundle->BonusKeysAmount();
            keys->GetGameObject()->SetActive(bonus > 0);
            if (bonus > 0)
                keys->SetLocalizedString(Localization::Concat({Localization::Literal("+" + std::to_string(bonus) + " "),
                                                                Localization::PluralKey("diamond_key", bonus)}));
        }
        if (Kit::Label* price = card.price.Get()) price->SetLocalizedString(Localization::Literal(product->FormattedPrice()));
    }
}

void CurrencyShopContent::SetButtonsInteractable(bool interactable) {
    for (Card& card : _cards)
        if (KorvButton* buy = card.buy.Get()) buy->SetInteractable(interactable);
}

void CurrencyShopContent::Buy(int pack) {
    const ShopManager::Bundles* bundles = _shopManager ? _shopManager->GetShopBundles(_currency) : nullptr;
    if (!_purchaseHandler || !bundles || pack < 0 || pack >= static_cast<int>(bundles->size())) return;
    const auto& product = (*bundles)[pack]->ActiveProduct();
    if (!product) return;
    SetButtonsInteractable(false);
    WeakRef<CurrencyShopContent> self(this);
    const auto unlock = [self] {
        if (CurrencyShopContent* content = self.Get()) content->SetButtonsInteractable(true);
    };
    _purchaseHandler->InitiatePurchase(product, unlock, unlock);
}

void CurrencyShopContent::OnDestroy() {
    _bundlesChanged.Reset();
    Component::OnDestroy();
}

CurrencyShopContent* CurrencyShopContent::Create(GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* root = Kit::Node("CurrencyShopContent", parent, size, position);
    auto* content = root->AddComponent<CurrencyShopContent>();
    const float cardWidth = (size.x - 30) / Packs;
    for (int i = 0; i < Packs; ++i) {
        Card& card = content->_cards[i];
        const float x = -size.x / 2 + 15 + cardWidth * (static_cast<float>(i) + 0.5f);
        GameObject* frame =
            Kit::Frame(root, "Pack" + std::to_string(i + 1), {cardWidth - 14, size.y - 40}, {x, 0}, FrameGradientType::QuestInner)
                ->GetGameObject();
        card.root = frame;
        GameObject* amount = Kit::Node("Amount", frame, {cardWidth - 24, 120}, {0, 80});
        auto* view = amount->AddComponent<CurrencyView>();
        view->SetIcon(Kit::Icon(amount, "Icon", {90, 90}, {0, 20}));
        Kit::Label* amountText = Kit::Text(amount, "Text", {cardWidth - 30, 50}, {0, -50}, TextStyleType::BlueDarkDefault,
                                           FontSize::Size40);
        view->SetAmountText(amountText);
        card.amount = amountText;
        card.keys = Kit::Text(frame, "BonusKeys", {cardWidth - 30, 36}, {0, -30}, TextStyleType::GreenDefault,
                              FontSize::Size30);
        card.price = Kit::Text(frame, "Price", {cardWidth - 30, 44}, {0, -75}, TextStyleType::BlueDarkDefault,
                               FontSize::Size30);
        KorvButton* buy = Kit::Button(frame, "BuyButton", {cardWidth - 40, 70}, {0, -145}, ButtonStyleType::RectangleGreen,
                                      Localization::Key("buy"));
        buy->OnClick.Add([content, i] { content->Buy(i); }, content);
        card.buy = buy;
    }
    return content;
}

}  // namespace Korv
