#pragma once
// What a store product grants; product consumers pick their products by it.

namespace Korv {

enum class StoreProductCategory {
    Cranes = 4,
    Landmark = 8,
    CraneBuy = 10,
};

}  // namespace Korv
