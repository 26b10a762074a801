#pragma once
// The live-ops events that concern buildings, as far as the building popup
// and the building shop read them: building sales (per building type and
// cost type), upgrade sales and key to success. Least forms on the event
// base: the schedule does not build them yet, and they store nothing of
// their own.
#include <set>
#include <string>

#include "buildings/types/BuildingRarity.h"
#include "buildings/types/BuildingType.h"
#include "core/Decimal.h"
#include "economy/money/Currency.h"
#include "liveops/IDiscountEvent.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/LiveOpsEventsUtility.h"

namespace Korv {


// Which prices a building sale lowers.
enum class BuildingDiscountType : std::int32_t { PurchasePrice = 0, InstantPrice = 1, PurchaseAndInstantPrice = 2 };

class BuildingLiveOpsEvent : public LiveOpsEvent, public IDiscountEvent {
public:
    BuildingLiveOpsEvent(BuildingDiscountType discountType, Decimal discountMultiplier,
                         const LiveOpsEventTiming& timing = {}, const LiveOpsEventServices& services = {})
        : LiveOpsEvent(timing, services), _discountType(discountType), _discountMultiplier(discountMultiplier) {}

    BuildingDiscountType ActiveDiscountType() const { return _discountType; }
    bool DiscountsPurchasePrice() const { return _discountType != BuildingDiscountType::InstantPrice; }
    bool DiscountsInstantPrice() const { return _discountType != BuildingDiscountType::PurchasePrice; }
    // What prices are multiplied by: 0.7 for 30 % off.
    Decimal DiscountMultiplier() const override { return _discountMultiplier; }
    // The price times the multiplier, rounded to nearest, at least 1. Only a
    // real price is discounted: an invalid or free one stays as it is, so a
    // free placement never costs 1 during a sale.
    Currency GetDiscountedCurrency(const Currency& currency) const;
    // The whole percentage taken off (30 for a multiplier of 0.7).
    int DiscountPercentage() const;

private:
    BuildingDiscountType _discountType;
    Decimal _discountMultiplier;
};

class BuildingSaleEvent : public BuildingLiveOpsEvent {
public:
    // Which rarity a sale's cost type reaches: cash sales the common kinds,
    // gold sales the rare ones, cash-and-gold sales every kind.
    enum class SaleCostType : std::int32_t { Cash = 0, Gold = 1, CashAndGold = 2 };

    BuildingSaleEvent(Korv::BuildingType buildingType, SaleCostType costType, BuildingDiscountType discountType,
                      Decimal discountMultiplier, const LiveOpsEventTiming& timing = {},
                      const LiveOpsEventServices& services = {})
        : BuildingLiveOpsEvent(discountType, discountMultiplier, timing, services),
          _buildingType(buildingType),
          _costType(costType) {}
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::Building; }

    Korv::BuildingType BuildingType() const { return _buildingType; }
    // A building of this type and rarity.
    bool IsRelevantForBuilding(Korv::BuildingType buildingType, Korv::BuildingRarity buildingRarity) const;

private:
    Korv::BuildingType _buildingType;
    SaleCostType _costType;
};

class UpgradeSaleEvent : public BuildingLiveOpsEvent {
public:
    // An empty list of kinds covers every kind.
    UpgradeSaleEvent(std::set<std::string> baseKeys, BuildingDiscountType discountType, Decimal discountMultiplier,
                     const LiveOpsEventTiming& timing = {}, const LiveOpsEventServices& services = {})
        : BuildingLiveOpsEvent(discountType, discountMultiplier, timing, services), _baseKeys(std::move(baseKeys)) {}
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::Upgrade; }
    // A building of this base key.
    bool IsRelevantForBuilding(const std::string& baseKey) const;

private:
    std::set<std::string> _baseKeys;
};

class KeyToSuccessLiveOpsEvent : public LiveOpsEvent {
public:
    explicit KeyToSuccessLiveOpsEvent(const LiveOpsEventTiming& timing = {}, const LiveOpsEventServices& services = {})
        : LiveOpsEvent(timing, services) {}
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::KeyToSuccess; }
    bool ShouldGetRewards() const { return _shouldGetRewards; }
    void SetShouldGetRewards(bool value) { _shouldGetRewards = value; }

private:
    bool _shouldGetRewards = true;
};


}  // namespace Korv
