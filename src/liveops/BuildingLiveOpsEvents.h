#pragma once
// The live-ops events that concern buildings: building sales (per building
// type and cost type), upgrade sales (per rarity) and key to success (VIP
// subscribers earn doubled gold keys on instant upgrades and bonus diamond
// keys on listed store products).
#include <cstdint>
#include <string>
#include <vector>

#include "buildings/types/BuildingRarity.h"
#include "buildings/types/BuildingType.h"
#include "core/Decimal.h"
#include "core/EnumNames.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "liveops/IDiscountEvent.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/LiveOpsEventsUtility.h"

namespace Korv {

class GameState;
class Korv5StoreProduct;
class VIPGameManager;

// Which prices a building sale lowers.
enum class BuildingDiscountType : std::int32_t { PurchasePrice = 0, InstantPrice = 1, PurchaseAndInstantPrice = 2 };
KORV_ENUM_NAMES(BuildingDiscountType, {BuildingDiscountType::PurchasePrice, "PurchasePrice"},
                {BuildingDiscountType::InstantPrice, "InstantPrice"},
                {BuildingDiscountType::PurchaseAndInstantPrice, "PurchaseAndInstantPrice"})

class BuildingLiveOpsEvent : public LiveOpsEvent, public IDiscountEvent {
public:
    using DiscountType = BuildingDiscountType;
    static constexpr const char* ActiveDiscountTypeKey = "ActiveDiscountType";
    static constexpr const char* DiscountMultiplierKey = "DiscountMultiplier";

    // A new sale: the multiplier is kept within 0.1 to 1.
    BuildingLiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                         DiscountType discountType, Decimal discountMultiplier);
    // A restored sale, as stored.
    BuildingLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services);

    DiscountType ActiveDiscountType() const { return _discountType; }
    bool DiscountsPurchasePrice() const { return _discountType != DiscountType::InstantPrice; }
    bool DiscountsInstantPrice() const { return _discountType != DiscountType::PurchasePrice; }
    // What prices are multiplied by: 0.7 for 30 % off.
    Decimal DiscountMultiplier() const override { return _discountMultiplier; }
    // The price times the multiplier, rounded to nearest, at least 1. Only a
    // real price is discounted: an invalid or free one stays as it is, so a
    // free placement never costs 1 during a sale.
    Currency GetDiscountedCurrency(const Currency& currency) const;
    // The whole percentage taken off (30 for a multiplier of 0.7).
    int DiscountPercentage() const;
    virtual std::string ScreenViewAnnouncement() const = 0;

    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    static const StoredFields<BuildingLiveOpsEvent>& Fields();
    DiscountType _discountType = DiscountType::PurchasePrice;
    Decimal _discountMultiplier = Decimal::One;
};

class BuildingSaleEvent : public BuildingLiveOpsEvent {
public:
    // Which rarity a sale's cost type reaches: cash sales the common kinds,
    // gold sales the rare ones, cash-and-gold sales every kind.
    enum class BuildingCostType : std::int32_t { Cash = 0, Gold = 1, CashAndGold = 2 };
    KORV_ENUM_NAMES_FRIEND(BuildingCostType, {BuildingCostType::Cash, "Cash"}, {BuildingCostType::Gold, "Gold"},
                           {BuildingCostType::CashAndGold, "CashAndGold"})
    static constexpr const char* ActiveBuildingCostTypeKey = "ActiveBuildingCostType";
    static constexpr const char* ActiveBuildingTypeKey = "ActiveBuildingType";

    BuildingSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                      DiscountType discountType, Decimal discountMultiplier, BuildingCostType buildingCostType,
                      Korv::BuildingType buildingType);
    BuildingSaleEvent(StorageDictionary storage, const LiveOpsEventServices& services);
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::Building; }

    Korv::BuildingType ActiveBuildingType() const { return _buildingType; }
    Korv::BuildingType BuildingType() const { return _buildingType; }
    BuildingCostType ActiveBuildingCostType() const { return _costType; }
    // A building of this type and rarity.
    bool IsRelevantForBuilding(Korv::BuildingType buildingType, BuildingRarity buildingRarity) const;
    static bool MatchCostType(BuildingCostType costType, BuildingRarity rarity);
    std::string ScreenViewAnnouncement() const override { return "building_sale_event_announcement"; }

    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    static const StoredFields<BuildingSaleEvent>& Fields();
    BuildingCostType _costType = BuildingCostType::Cash;
    Korv::BuildingType _buildingType = Korv::BuildingType::Residential;
};

class UpgradeSaleEvent : public BuildingLiveOpsEvent {
public:
    // The rarities an upgrade sale reaches, as bit flags: cash the common
    // kinds, gold the rare ones, landmark the legendary ones.
    enum class BuildingType : std::int32_t {
        Invalid = 0,
        Cash = 1,
        Gold = 2,
        CashAndGold = 3,
        Landmark = 4,
        CashAndLandmark = 5,
        GoldAndLandmark = 6,
        CashAndGoldAndLandmark = 7,
    };
    KORV_ENUM_NAMES_FRIEND(BuildingType, {BuildingType::Invalid, "Invalid"}, {BuildingType::Cash, "Cash"},
                           {BuildingType::Gold, "Gold"}, {BuildingType::CashAndGold, "CashAndGold"},
                           {BuildingType::Landmark, "Landmark"}, {BuildingType::CashAndLandmark, "CashAndLandmark"},
                           {BuildingType::GoldAndLandmark, "GoldAndLandmark"},
                           {BuildingType::CashAndGoldAndLandmark, "CashAndGoldAndLandmark"})
    static constexpr const char* ActiveBuildingTypeKey = "ActiveBuildingType";

    UpgradeSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                     DiscountType discountType, Decimal discountMultiplier, BuildingType buildingType);
    UpgradeSaleEvent(StorageDictionary storage, const LiveOpsEventServices& services);
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::Upgrade; }

    BuildingType ActiveBuildingType() const { return _buildingType; }
    // A building of this rarity (its building type is not looked at).
    bool IsRelevantForBuilding(BuildingRarity rarity) const { return MatchBuildingType(_buildingType, rarity); }
    static bool MatchBuildingType(BuildingType buildingTypes, BuildingRarity rarity);
    static bool Contains(BuildingType buildingTypes, BuildingType buildingType);
    std::string ScreenViewAnnouncement() const override { return "upgrade_sale_event_announcement"; }

    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;

private:
    static const StoredFields<UpgradeSaleEvent>& Fields();
    BuildingType _buildingType = BuildingType::Cash;
};

class KeyToSuccessLiveOpsEvent : public LiveOpsEvent {
public:
    static constexpr const char* BonusDiamondKeyStoreProductsKey = "BonusDiamondKeyStoreProducts";
    // The factor on the gold keys of an instant upgrade.
    static const Decimal InstantUpgradeMultiplier;

    KeyToSuccessLiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                             VIPGameManager& vipGameManager, GameState& gameState,
                             std::vector<std::string> bonusDiamondKeyStoreProducts);
    KeyToSuccessLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services,
                             VIPGameManager& vipGameManager, GameState& gameState);
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::KeyToSuccess; }

    // Shown only where the VIP feature is offered.
    bool IsValid() const override;
    // A store subscriber (a trial does not count).
    bool ShouldGetRewards() const;
    bool CanGetDiamondKeys() const;
    bool StoreProductGetsBonusDiamondKeys(const Korv5StoreProduct& storeProduct) const;
    const std::vector<std::string>& BonusDiamondKeyStoreProducts() const { return _bonusDiamondKeyStoreProducts; }

    void Release() override;
    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;

    // Raised on every change of the player's VIP state.
    Event<> ShouldGetRewardsChangedEvent;
    void FireShouldGetRewardsChangedEvent() { ShouldGetRewardsChangedEvent.Fire(); }

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    static const StoredFields<KeyToSuccessLiveOpsEvent>& Fields();
    void Subscribe();
    VIPGameManager& _vipGameManager;
    GameState& _gameState;
    std::vector<std::string> _bonusDiamondKeyStoreProducts;
    Subscription _vipChanged;
};

}  // namespace Korv
