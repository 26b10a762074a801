#pragma once
// What a store product grants; product consumers pick their products by it.

namespace Korv {

enum class StoreProductCategory {
    Unknown = 0,
    Shop = 1,
    ShopSale = 2,
    Cranes = 4,
    Chest = 6,
    ChestOTO = 7,
    Landmark = 8,
    CraneBuy = 10,
    GoldProfitBuilding = 12,
    ChestBonusLandmarkChance = 16,
    ChestSaleBonusLandmarkChance = 17,
    BuildingPack = 18,
};

}  // namespace Korv
