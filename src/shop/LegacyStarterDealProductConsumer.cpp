/*
 * Grants the products of the starter deal category and words the message that tells the player
 * what came with them. The currencies go through the helper shared with other store products,
 * levels go to the game state, and cranes go out through the callbacks given at construction.
 */
#include "shop/LegacyStarterDealProductConsumer.h"

#include <string>

#include "content/localization/Localization.h"
#include "core/Decimal.h"
#include "economy/GameState.h"
#include "shop/StoreProductGrant.h"
#include "shop/types/Korv5StoreProduct.h"

namespace Korv {

using Translation::Localization;

bool LegacyStarterDealProductConsumer::CanConsumeProduct(const Korv5StoreProduct& product) const {
    return product.Category() == StoreProductCategory::StarterDeal;
}

// The text starts with the line for the received currencies; a line for cranes and one for levels
// follow only if the product has them, joined by line breaks.
Translation::ILocalizedStringPtr LegacyStarterDealProductConsumer::GetConsumeSuccessPopupBodyText(
    const Korv5StoreProduct& product) const {
    std::vector<Translation::ILocalizedStringPtr> lines{StoreProductReceivedText(product)};
    const int cranes = product.CraneCount();
    if (cranes == 1) {
        lines.push_back(Localization::Format(Localization::Key("crane_purchased"),
                                             {Localization::Literal(std::to_string(TotalCraneCount()))}));
    } else if (cranes > 1) {
        lines.push_back(Localization::Format(Localization::Key("cranes_purchased"),
                                             {Localization::Literal(std::to_string(cranes)),
                                              Localization::Literal(std::to_string(cranes + TotalCraneCount()))}));
    }
    if (product.LevelCount() >= 1)
        lines.push_back(Localization::Format(Localization::Key("levels_received"),
                                             {Localization::Literal(std::to_string(product.LevelCount()))}));
    return Localization::Join(Localization::LiteralNewLineString(), std::move(lines));
}

bool LegacyStarterDealProductConsumer::ConsumeProduct(const Korv5StoreProduct& product) {
    // The currencies go first because they alone can fail the grant: on failure neither levels nor
    // cranes have been handed out yet.
    if (!GrantStoreProductCurrencies(Given<GameState>(), product)) return false;
    if (product.LevelCount() > 0 && Given<GameState>()) Given<GameState>()->EarnLevels(Decimal(product.LevelCount()));
    if (product.CraneCount() > 0 && _cranes.add) _cranes.add(product.CraneCount());
    return true;
}

}  // namespace Korv
