#pragma once
// The shop's gold or cash tab: a strip of packs built from the shop
// manager's four bundles of the currency, in look A (value badge, added
// value, strike-through amounts on a sale) or look B (title, "x" amount,
// percentage badge), as the feature switch says. On the gold tab the thirty
// days of gold take the last slot, and the two cheapest packs then share the
// first one at half size. Bundle 0 is the reference of the value ratios.
// Buying goes through the purchase handler; the buttons stay locked while a
// purchase is in flight. A change of the bundles rebuilds the strip at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "core/Event.h"
#include "economy/types/CurrencyType.h"
#include "engine/Component.h"
#include "ui/FrameGradientType.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class AnimatedBannerWithTimerAndVIPIcon;
class FlutteringDrift;
class CurrencyIapShopItemProperties;
class DateTimeTimerView;
class FrameGradient;
class LiveOpsEventQueryManager;
class Timing;
class VIPGameManager;
class CurrencyShopProductBundle;
class FeatureFlagProperties;
class GameTuneManager;
class GameObject;
class GameStats;
class Korv5StoreProduct;
class KorvButton;
class PopupManager;
class PopupSequence;
class PopupViewModel;
class PurchaseHandler;
class SaleBadgeB;
class ShopManager;
class TemporaryGoldSubscriptionManager;
namespace Kit {
class Label;
}
namespace UI {
class Image;
}

class CurrencyShopContent : public Component {
public:
    static constexpr int Packs = 4;
    // Look B: how far a pack's amount steps down on a sale.
    static constexpr float IconOffsetSale = 15;
    // The ribbon look B's pack titles stand on.
    static constexpr const char* TitleRibbonArt = "Shop/PackTitleRibbon";

    // One place of the strip: a pack, two packs at half size, or the
    // subscription.
    struct Slot {
        enum class Kind { Single, Double, Subscription };
        Kind kind = Kind::Single;
        int first = -1;   // bundle index; -1 for the subscription
        int second = -1;  // the double slot's second bundle
        bool operator==(const Slot&) const = default;
    };
    // With the subscription: [0 | 1], 2, 3, …, subscription; without: 0, 1, 2, 3, ….
    static std::vector<Slot> StripSlots(int bundleCount, bool subscription);

    // The first currency's amount per price rounded to whole money (half to
    // even: 0.99 is 1, 4.99 is 5); 0 for a price that rounds to 0.
    static Decimal GetAmountPerPrice(const Korv5StoreProduct& product);
    // Look A's value: the amount per price over the lowest (1 when either is not above 0).
    static Decimal RatioA(const Decimal& amountPerPrice, const Decimal& lowest);
    // Look B's: what the pack gives beyond the lowest, as a fraction of it
    // (1 unless it is above the lowest).
    static Decimal RatioB(const Decimal& amountPerPrice, const Decimal& lowest);
    // The part of a pack's amount above what the reference pack's value
    // would give, down to steps of 50 gold or 500,000 of another currency.
    static std::int64_t ExtraValueAmount(std::int64_t value, const Decimal& valuePercentage, CurrencyType currency);

    // "Gold" or "Cash", as the shop manager names its bundles.
    void Initialize(PopupViewModel* popupViewModel, std::string currency);
    // Shown in the shop's popup sequence, in which the subscription's question mark opens its popup.
    void Show(std::shared_ptr<PopupSequence> activePopupSequence = nullptr);
    void Hide();
    void OnQuestionMarkClicked();
    void Buy(int pack);
    void BuySubscription();
    void UpdateIAPItems();

    const std::vector<Slot>& Slots() const { return _slots; }
    bool IsLookB() const { return _lookB; }
    // By bundle index; none for a pack the strip does not show.
    KorvButton* BuyButton(int pack) const;
    Kit::Label* AmountText(int pack) const;
    Kit::Label* PriceText(int pack) const;
    // Look A's value badge or look B's percentage badge text; none while hidden.
    Kit::Label* ValueBadgeText(int pack) const;
    // "Best value" or "Popular choice"; none while hidden.
    Kit::Label* ExtraLabel(int pack) const;
    // Look A's added value ("+50"); none while hidden.
    Kit::Label* ExtraValueText(int pack) const;
    // The normal amount struck through during a sale; none while hidden.
    Kit::Label* StrikeThroughText(int pack) const;
    // Look A's sale amount; none while hidden.
    Kit::Label* SaleAmountText(int pack) const;
    Kit::Label* TitleText(int pack) const;
    // Look B's title ribbon; none while hidden.
    UI::Image* TitleRibbon(int pack) const;
    bool IsHalfSize(int pack) const;
    // Look A's sale effects: the countdown to the sale's end (none while
    // hidden), the turning rays, the currency drifting over the pack (empty
    // while none does), the inner gradient, the sale badge and the currency
    // icons beside the sale and bonus amounts.
    DateTimeTimerView* SaleTimer(int pack) const;
    bool RaysPlaying(int pack) const;
    std::string FlutteringCurrency(int pack) const;
    FrameGradientType InnerGradient(int pack) const;
    bool SaleBadgeShown(int pack) const;
    bool CurrencyIconsShown(int pack) const;
    // The banners over the strip's foot; none while hidden: look A's and
    // look B's bonus keys (with the VIP icon), look B's sale countdown.
    AnimatedBannerWithTimerAndVIPIcon* KeyToSuccessBannerA() const;
    AnimatedBannerWithTimerAndVIPIcon* KeyToSuccessBannerB() const;
    DateTimeTimerView* SaleBannerTimerB() const;
    KorvButton* SubscriptionBuyButton() const { return _subscription.buy.Get(); }
    KorvButton* SubscriptionQuestionMark() const { return _subscription.questionMark.Get(); }
    Kit::Label* SubscriptionTitle() const { return _subscription.title.Get(); }
    const std::vector<Kit::Label*> SubscriptionTexts() const;

    static CurrencyShopContent* Create(GameObject* parent, Vector2 size, Vector2 position);

protected:
    void OnDestroy() override;

private:
    struct Card {
        int bundle = -1;
        bool halfSize = false;
        Decimal valuePercentage = Decimal::One;
        Decimal saleValuePercentage = Decimal::One;
        std::int64_t extra = 0;
        WeakRef<GameObject> root;
        WeakRef<Kit::Label> title;
        WeakRef<UI::Image> titleRibbon;
        Vector2 amountAt;
        WeakRef<Kit::Label> amount;
        WeakRef<Kit::Label> strike;
        WeakRef<Kit::Label> saleAmount;
        WeakRef<Kit::Label> extraValue;
        WeakRef<Kit::Label> keys;
        WeakRef<Kit::Label> price;
        WeakRef<Kit::Label> label;
        WeakRef<Kit::Label> badgeText;
        WeakRef<GameObject> badge;
        WeakRef<SaleBadgeB> saleBadge;
        WeakRef<KorvButton> buy;
        // Look A's sale effects.
        WeakRef<FrameGradient> frame;
        WeakRef<GameObject> rays;
        WeakRef<::Tweening::Tweener> raysTweener;
        WeakRef<FlutteringDrift> fluttering;
        WeakRef<DateTimeTimerView> saleTimer;
        WeakRef<GameObject> saleBadgeA;
        WeakRef<UI::Image> saleIcon, extraIcon;
        // A half-size pack has no room for the countdown beside the bonus keys.
        bool hideSaleTimerDuringKeyToSuccess = false;
    };
    struct SubscriptionCard {
        WeakRef<GameObject> root;
        WeakRef<KorvButton> buy;
        WeakRef<KorvButton> questionMark;
        WeakRef<Kit::Label> title;
        std::vector<WeakRef<Kit::Label>> texts;
    };
    bool ShowsSubscription() const;
    // The look-A options: the offer-decision service's shop style when it
    // decides, else the balancing's.
    bool ShowAddedValue() const;
    bool ShowSaleBadge() const;
    bool ShowBannerCurrencyIcon() const;
    bool StyleFlag(int flag, bool balancing) const;
    void RefreshSaleEffects(Card& card);
    void BuildBanners(GameObject* root);
    void UpdateEventBanners(bool visible, bool wasAlreadyOpen);
    bool AsksShopStyle() const;
    void Purchase(const std::shared_ptr<Korv5StoreProduct>& product);
    void Bought(const std::shared_ptr<Korv5StoreProduct>& product);
    CurrencyType Currency() const;
    const Card* CardOf(int pack) const;
    Kit::Label* IfShown(const WeakRef<Kit::Label>& label) const;
    void BuildCard(Card& card, GameObject* parent, Vector2 size, Vector2 position, const Decimal& lowest);
    void BuildSubscriptionCard(GameObject* parent, Vector2 size, Vector2 position);
    void Refresh();
    void RefreshCard(Card& card);
    void RefreshSubscription();
    void SetButtonsInteractable(bool interactable);

    ShopManager* _shopManager = nullptr;
    PurchaseHandler* _purchaseHandler = nullptr;
    const FeatureFlagProperties* _flags = nullptr;
    const CurrencyIapShopItemProperties* _itemProperties = nullptr;
    GameStats* _gameStats = nullptr;
    TemporaryGoldSubscriptionManager* _subscriptionManager = nullptr;
    PopupManager* _popupManager = nullptr;
    std::shared_ptr<PopupSequence> _activePopupSequence;
    GameTuneManager* _gameTune = nullptr;
    Timing* _timing = nullptr;
    VIPGameManager* _vipGameManager = nullptr;
    LiveOpsEventQueryManager* _queries = nullptr;
    WeakRef<AnimatedBannerWithTimerAndVIPIcon> _keyToSuccessBannerA, _keyToSuccessBannerB;
    WeakRef<GameObject> _saleBannerB;
    WeakRef<DateTimeTimerView> _saleBannerTimerB;
    bool _shouldUpdate = false;
    Subscription _subscriptionAnswered;
    std::string _currency;
    bool _lookB = false;
    bool _visible = false;
    Vector2 _size;
    WeakRef<GameObject> _strip;
    std::vector<Slot> _slots;
    std::vector<Card> _cards;
    SubscriptionCard _subscription;
    Subscription _bundlesChanged;
};

}  // namespace Korv
