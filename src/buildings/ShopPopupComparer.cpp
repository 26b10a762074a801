/*
 * Compares two shop entries by a chain of keys in which the first difference decides and later
 * keys are not looked at. Compare gives the three-way result, and operator() turns it into the
 * strict "goes before" that sorting needs, so equal entries give false both ways round.
 */
#include "buildings/ShopPopupComparer.h"

#include "buildings/BuildingNameCollation.h"
#include "island/BuildingProperties.h"
#include "economy/GameState.h"

namespace Korv {

namespace {

int Order(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }
// A kind without unlock levels counts as 0 and so goes before one that unlocks at level 1.
int FirstUnlockLevel(const BuildingProperties& p) { return p.UnlockLevels().empty() ? 0 : p.UnlockLevels().front(); }

}  // namespace

int ShopPopupComparer::Compare(const BuildingShopItemElement& a, const BuildingShopItemElement& b) const {
    if (a.IsLocked != b.IsLocked) return a.IsLocked ? 1 : -1;
    const BuildingProperties& pa = *a.BuildingProperties;
    const BuildingProperties& pb = *b.BuildingProperties;
    if (a.IsLocked) {
        // Without a game state the level counts as 0.
        const int level = _gameState ? _gameState->Level() : 0;
        if (int c = Order(pa.GetNextUnlockLevel(level), pb.GetNextUnlockLevel(level))) return c;
    } else {
        const bool saleA = a.BuildingSaleEvent != nullptr, saleB = b.BuildingSaleEvent != nullptr;
        if (saleA != saleB) return saleA ? -1 : 1;
        if (_buildingType == BuildingType::Decoration) {
            const SurfaceType sa = pa.SurfaceType(), sb = pb.SurfaceType();
            if (sa != sb) {
                // The grounds differ here, so at most one is AnyTypeOfLand; it is handled before
                // the enum values are compared.
                if (sa == SurfaceType::AnyTypeOfLand) return 1;
                if (sb == SurfaceType::AnyTypeOfLand) return -1;
                return Order(static_cast<int>(sa), static_cast<int>(sb));
            }
        } else if (int c = Order(FirstUnlockLevel(pa), FirstUnlockLevel(pb))) {
            return c;
        }
    }
    const int c = BuildingNameCollation::SortKey(pa).compare(BuildingNameCollation::SortKey(pb));
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool ShopPopupComparer::operator()(const BuildingShopItemElement& a, const BuildingShopItemElement& b) const {
    return Compare(a, b) < 0;
}

}  // namespace Korv
