#pragma once
// One building offered for keys in the current set of key deals, with its
// own price factor drawn once. A bought deal stays on the list, marked as
// bought, until the set is replaced.
#include <memory>
#include <string>

#include "chests/KeyDealsProperties.h"
#include "core/Decimal.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"

namespace Korv {

class BuildingProperties;
class BuildingWarehouseManager;
class BuildingsManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IslandsManager;
class Multipliers;
class Properties;

template <typename Model>
class StoredFields;

// What a deal needs of the session.
struct KeyDealServices {
    GameState* gameState = nullptr;
    GameStats* gameStats = nullptr;
    Multipliers* multipliers = nullptr;
    BuildingWarehouseManager* buildingWarehouseManager = nullptr;
    GameEventSequenceManager* gameEventSequenceManager = nullptr;
    IslandsManager* islandsManager = nullptr;
    BuildingsManager* buildingsManager = nullptr;
    int maxLevelsHigherCashBuilding = KeyDealsProperties::DefaultMaxLevelsHigherCashBuilding;
    int maxLevelsHigherGoldBuilding = KeyDealsProperties::DefaultMaxLevelsHigherGoldBuilding;
};

class KeyDeal : public IStorable, public std::enable_shared_from_this<KeyDeal> {
public:
    enum class KeyDealType { Invalid = 0, CashLocked = 1, CashUnlocked = 2, GoldLocked = 3, GoldUnlocked = 4 };

    static constexpr const char* BuildingNameKey = "BuildingName";
    static constexpr const char* PriceMultiplierKey = "PriceMultiplier";
    static constexpr const char* PurchasedKey = "Purchased";

    using BuildingPtr = std::shared_ptr<const Korv::BuildingProperties>;

    // Held by shared pointer: a payment answered later reaches the deal only while it lives.
    KeyDeal(BuildingPtr buildingProperties, KeyDealType type, Decimal priceMultiplier, const KeyDealServices& services);
    // A building name the balancing data does not know leaves the deal
    // without a building: Invalid.
    KeyDeal(const StorageDictionary& storage, Properties& properties, const KeyDealServices& services);

    // Draws the price factor; false (no deal) for a building that cannot be offered.
    static bool TryCreate(const KeyDealServices& services, const BuildingPtr& buildingProperties,
                          std::shared_ptr<KeyDeal>& keyDeal);
    static KeyDealType DetermineKeyDealType(const KeyDealServices& services, const Korv::BuildingProperties* building,
                                            bool ignoreSurfaceType);

    Event<KeyDeal*> KeyDealPurchasedEvent;

    // Recomputes the type (ignoring surfaces); true when it changed.
    bool UpdateType();
    Currency Price() const;
    Currency GoldKeyPrice() const;
    Currency SilverKeyPrice() const;
    Currency BuildingConstructionCost() const;
    const BuildingPtr& BuildingProperties() const { return _buildingProperties; }
    KeyDealType Type() const { return _type; }
    bool Purchased() const { return _purchased; }
    const Decimal& PriceMultiplier() const { return _priceMultiplier; }
    bool IsPaymentPending() const { return _paymentPending; }

    // Does nothing for a bought or invalid deal, or while a payment for it
    // waits: two quick taps must not buy twice.
    void Purchase();
    StorageDictionary Serialize() const override;

private:
    static const StoredFields<KeyDeal>& Fields();
    void OnPaid(const Currency& price);

    KeyDealServices _services;
    BuildingPtr _buildingProperties;
    std::string _buildingName;
    KeyDealType _type = KeyDealType::Invalid;
    Decimal _priceMultiplier;
    bool _purchased = false;
    bool _paymentPending = false;
};

using KeyDealPtr = std::shared_ptr<KeyDeal>;

}  // namespace Korv
