/*
 * Answers a press on the dock with one of three popups. The lock is tested before the offer, so a
 * locked trader leads to the level notice even if an offer exists; an unlocked one leads to the
 * trade popup or, without an offer, to a notice that none is open.
 */
#include "economy/trader/CurrenciesTraderBuilding.h"

#include <memory>

#include "content/localization/Localization.h"
#include "economy/CurrenciesTrader.h"
#include "economy/CurrenciesTraderPopup.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

void CurrenciesTraderBuilding::OnPressed() {
    GridTile::OnPressed();
    // The base class handles the press first, so a dock without trader or popup manager still
    // reacts as a plain tile.
    if (!_currenciesTrader || !_popupManager) return;
    if (!_currenciesTrader->IsUnlocked()) {
        _popupManager->RequestSinglePopup(std::make_shared<CurrenciesTraderUnavailablePopupRequest>(
            Localization::Key("almost_there_dots"),
            Localization::Format(Localization::Key("currenciesTrader.lockedBody"),
                                 Localization::Integer(_currenciesTrader->UnlockAtLevel()))));
    } else if (_currenciesTrader->CurrentOffer()) {
        _popupManager->RequestSinglePopup(
            std::make_shared<CurrenciesTraderPopupRequest>(_currenciesTrader, _currenciesTrader->GetGameState()));
    } else {
        _popupManager->RequestSinglePopup(std::make_shared<CurrenciesTraderUnavailablePopupRequest>(
            Localization::Key("be_right_back"), Localization::Key("currenciesTrader.noOfferBody")));
    }
}

}  // namespace Korv
