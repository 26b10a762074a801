#pragma once
// The one-time chest offer: a paid chest sold through a cheaper store
// product of its own. The chest on offer goes Silver, Gold, Platinum and
// round again with each refusal or purchase; none is offered during the
// cooldown after the last one, nor for days after any store purchase.
#include <memory>
#include <optional>
#include <string>

#include "chests/types/TreasureChestType.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "shop/OneTimeOfferBuilding.h"

namespace Korv {

class IAPStore;
class OneTimeOfferTreasureChestProperties;
class TreasureChest;
class TreasureChestManager;
template <typename M>
class StoredFields;

class OneTimeOfferTreasureChest : public OneTimeOfferBase {
public:
    static constexpr const char* CurrentDiscountKey = "CurrentDiscountPercentageKey";
    static constexpr const char* CurrentChestTypeKey = "CurrentChestType";
    static constexpr const char* OfferLastShownKey = "OfferLastShown";
    static constexpr const char* LastIAPMadeKey = "LastIAPMade";
    static constexpr float DefaultDiscount = 0.5f;
    static constexpr TreasureChestType DefaultOfferedChest = TreasureChestType::Silver;

    using ProductPtr = std::shared_ptr<Korv5StoreProduct>;

    OneTimeOfferTreasureChest(StorageDictionary storage, TreasureChestManager& chests, IAPStore& store,
                              const OneTimeOfferTreasureChestProperties& properties, GameStats& gameStats,
                              GameState& gameState);
    ~OneTimeOfferTreasureChest() override;

    float CurrentDiscountPercentage() override { return _currentDiscount; }
    void SetCurrentDiscountPercentage(float value) override { _currentDiscount = value; }
    // The offer product's price, its cents cut off.
    std::int64_t NormalPrice() override;
    void IgnoreOffer() override { OnOfferShown(); }
    bool CanDealBeOffered(int level) override;
    bool IsOfferAvailable() override;
    void OnOfferShown() override;

    TreasureChestType ChestType() const { return _chestType; }
    // A wooden chest is never sold: it reads as silver.
    void SetChestType(TreasureChestType type);
    TreasureChest* OfferedChest() const { return _offeredChest; }
    ProductPtr OriginalChestIAP() const { return FindChestProduct(StoreProductCategory::Chest); }
    ProductPtr DiscountedChestIAP() const { return FindChestProduct(StoreProductCategory::ChestOTO); }
    std::string OriginalFormattedStorePrice() const;
    std::string DiscountedFormattedStorePrice() const;
    Currency KeyPrice() const;
    Currency DiscountedKeyPrice();
    double OfferLastShown() const { return _offerLastShown; }
    std::optional<double> LastIAPMade() const { return _lastIAPMade; }

    // The bought offer product: counted and announced; the chest itself is
    // granted by the chests as the product's consumer.
    void Purchase(const StorePurchasePtr& purchase);

    void Serialize() const;
    // Stops following the store's purchases.
    void Release() { _storePurchases.Reset(); }

    static const StoredFields<OneTimeOfferTreasureChest>& Fields();

private:
    ProductPtr FindChestProduct(StoreProductCategory category) const;

    StorageDictionary _storage;
    TreasureChestManager* _chests;
    IAPStore* _store;
    const OneTimeOfferTreasureChestProperties* _properties;
    GameStats* _gameStats;
    GameState* _gameState;
    float _currentDiscount = DefaultDiscount;
    TreasureChestType _chestType = DefaultOfferedChest;
    TreasureChest* _offeredChest = nullptr;
    double _offerLastShown = 0;
    std::optional<double> _lastIAPMade;
    Subscription _storePurchases;
};

}  // namespace Korv
