#pragma once
// The shop's gold or cash tab: a card per pack (its amount, bonus keys, its
// price and a buy button), sold as the pack's bundle says now. Buying goes
// through the purchase handler; the buttons stay locked while a purchase is
// in flight.
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"

namespace Korv {

class CurrencyShopProductBundle;
class GameObject;
class KorvButton;
class PopupViewModel;
class PurchaseHandler;
class ShopManager;
namespace Kit {
class Label;
}

class CurrencyShopContent : public Component {
public:
    static constexpr int Packs = 4;

    // "Gold" or "Cash", as the shop manager names its bundles.
    void Initialize(PopupViewModel* popupViewModel, std::string currency);
    void Show();
    void Hide();
    void Buy(int pack);

    KorvButton* BuyButton(int pack) const { return _cards[pack].buy.Get(); }
    Kit::Label* AmountText(int pack) const { return _cards[pack].amount.Get(); }
    Kit::Label* PriceText(int pack) const { return _cards[pack].price.Get(); }
    static CurrencyShopContent* Create(GameObject* parent, Vector2 size, Vector2 position);

protected:
    void OnDestroy() override;

private:
    struct Card {
        WeakRef<GameObject> root;
        WeakRef<Kit::Label> amount;
        WeakRef<Kit::Label> keys;
        WeakRef<Kit::Label> price;
        WeakRef<KorvButton> buy;
    };
    void Refresh();
    void SetButtonsInteractable(bool interactable);

    ShopManager* _shopManager = nullptr;
    PurchaseHandler* _purchaseHandler = nullptr;
    std::string _currency;
    Card _cards[Packs];
    Subscription _bundlesChanged;
};

}  // namespace Korv
