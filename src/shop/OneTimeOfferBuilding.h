#pragma once
// The one-time offers after a level-up. The building offer sells a gold
// building the player cannot afford yet at a discount that rises with each
// refusal and falls with each purchase; a refused or bought building stays
// out of the offers for a while, and no building is offered during the
// cooldown after the last one.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/PurchaseCallback.h"

namespace Korv {

class BuildingProperties;
class BuildingWarehouseManager;
class BuildingsManager;
class GameState;
class GameStats;
class OneTimeOfferBaseProperties;
class OneTimeOfferBuildingProperties;
class Properties;
template <typename Model>
class StoredFields;

class OneTimeOfferBase {
public:
    virtual ~OneTimeOfferBase() = default;

    // The purchase record is the store purchase that paid for it, or null.
    Event<OneTimeOfferBase&, StorePurchasePtr> OfferPurchasedEvent;

    bool OfferEnabled() const;
    std::int64_t DiscountedPrice() { return GetDiscountedPrice(NormalPrice()); }
    // The price times (1 - discount), the float discount taken as a decimal,
    // rounded to the nearest, halves to even.
    std::int64_t GetDiscountedPrice(std::int64_t normalPrice);

    virtual float CurrentDiscountPercentage() = 0;
    virtual void SetCurrentDiscountPercentage(float value) = 0;
    virtual std::int64_t NormalPrice() = 0;
    virtual void IgnoreOffer() = 0;
    virtual bool CanDealBeOffered(int level) = 0;
    virtual bool IsOfferAvailable() = 0;
    virtual void OnOfferShown() = 0;

protected:
    explicit OneTimeOfferBase(const OneTimeOfferBaseProperties& properties) : _baseProperties(&properties) {}

private:
    const OneTimeOfferBaseProperties* _baseProperties;
};

class OneTimeOfferBuilding : public OneTimeOfferBase {
public:
    static constexpr const char* ShownOffersKey = "ShownOffers";
    static constexpr const char* LastShownKey = "LastShown";
    static constexpr const char* CurrentDiscountKey = "CurrentDiscount";

    OneTimeOfferBuilding(StorageDictionary storage, BuildingWarehouseManager& warehouse, GameState& gameState,
                         GameStats& gameStats, BuildingsManager& buildingsManager,
                         const OneTimeOfferBuildingProperties& properties, const Properties& allProperties);

    float CurrentDiscountPercentage() override;
    void SetCurrentDiscountPercentage(float value) override;
    std::int64_t NormalPrice() override;
    void IgnoreOffer() override;
    bool CanDealBeOffered(int level) override;
    bool IsOfferAvailable() override;
    void OnOfferShown() override;

    // Spends the discounted gold (the more-cash-or-gold popup makes up what is
    // missing); on success the building goes to the warehouse.
    void Purchase(std::function<void()> onSuccess, std::function<void()> onPurchaseCanceled);

    // The building offered now (selected on first ask), or null.
    const std::shared_ptr<const Korv::BuildingProperties>& BuildingProperties() const { return _building; }
    const std::map<std::string, double>& ShownOffers() const { return _shownOffers; }
    double LastShown() const { return _lastShown; }

    void Serialize() const;

private:
    // "LastShown" and "CurrentDiscount" ("ShownOffers" is read beside it).
    static const StoredFields<OneTimeOfferBuilding>& Fields();
    bool HasOrSelectsBuilding();
    void Forget() { _building.reset(); }

    StorageDictionary _storage;
    BuildingWarehouseManager* _warehouse;
    GameState* _gameState;
    GameStats* _gameStats;
    BuildingsManager* _buildingsManager;
    const OneTimeOfferBuildingProperties* _properties;
    const Properties* _allProperties;
    std::map<std::string, double> _shownOffers;
    double _lastShown = 0;
    std::optional<float> _currentDiscount;
    std::shared_ptr<const Korv::BuildingProperties> _building;
};

}  // namespace Korv
