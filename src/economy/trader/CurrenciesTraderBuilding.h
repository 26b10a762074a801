#pragma once
// The currencies trader's dock on an island. A tap opens the trade popup
// while an offer is open, else a note that the trader is away or locked.
#include <memory>

#include "economy/trader/CurrenciesTraderBuildingProperties.h"
#include "island/GridTile.h"

namespace Korv {

class CurrenciesTrader;
class PopupManager;

class CurrenciesTraderBuilding : public GridTile {
public:
    CurrenciesTraderBuilding(StorageDictionary storage, std::shared_ptr<const CurrenciesTraderBuildingProperties> properties,
                             IsometricGrid& isometricGrid, GridIndex index, CurrenciesTrader* currenciesTrader,
                             PopupManager* popupManager)
        : GridTile(std::move(storage), std::move(properties), isometricGrid, index),
          _currenciesTrader(currenciesTrader),
          _popupManager(popupManager) {}

    void OnPressed() override;
    CurrenciesTrader* GetCurrenciesTrader() const { return _currenciesTrader; }

private:
    CurrenciesTrader* _currenciesTrader;
    PopupManager* _popupManager;
};

}  // namespace Korv
