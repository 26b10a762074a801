#pragma once
// What a store product is for, read from its "game_category" property;
// product consumers and the shop pick their products by it.
#include <optional>
#include <string_view>

namespace Korv {

enum class StoreProductCategory {
    Unknown = 0,
    Shop = 1,
    ShopSale = 2,
    CraneOffer = 3,
    Cranes = 4,
    StarterDeal = 5,
    Chest = 6,
    ChestOTO = 7,
    Landmark = 8,
    FlyingStartDeal = 9,
    CraneBuy = 10,
    VIP = 11,
    GoldProfitBuilding = 12,
    TemporaryGoldSubscription = 13,
    ShopBonusKeys = 14,
    ShopSaleBonusKeys = 15,
    ChestBonusLandmarkChance = 16,
    ChestSaleBonusLandmarkChance = 17,
    BuildingPack = 18,
};

// The category a "game_category" text names (case-sensitive); none for an
// unknown text.
std::optional<StoreProductCategory> StoreProductCategoryFromText(std::string_view text);

}  // namespace Korv
