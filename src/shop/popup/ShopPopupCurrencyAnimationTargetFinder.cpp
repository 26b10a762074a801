/*
 * Key currencies get no landing target while the key flag is off, even when their bars are
 * registered; other types go straight to lookup.
 */
#include "shop/popup/ShopPopupCurrencyAnimationTargetFinder.h"

namespace Korv {

CurrencyAnimationTarget* ShopPopupCurrencyAnimationTargetFinder::FindCurrencyAnimationTarget(const Currency& currency) {
    const CurrencyType type = currency.ToCurrencyType();
    if (!_keyTargets && (type == CurrencyType::SilverKey || type == CurrencyType::GoldKey || type == CurrencyType::DiamondKey))
        return nullptr;
    return FindInEntries(_targets, type);
}

}  // namespace Korv
