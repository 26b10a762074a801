#pragma once
// What a store product grants; product consumers pick their products by it.

namespace Korv {

enum class StoreProductCategory {
    Unknown = 0,
    Cranes = 4,
    Chest = 6,
    ChestOTO = 7,
    Landmark = 8,
    CraneBuy = 10,
    ChestBonusLandmarkChance = 16,
    ChestSaleBonusLandmarkChance = 17,
};

}  // namespace Korv
