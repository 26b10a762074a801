#pragma once
// The player's progression record. Only what the island calls is here so
// far: spending a priced list of currencies and the five global city totals.
#include <cstdint>
#include <utility>
#include <vector>

#include "economy/Currency.h"
#include "economy/CurrenciesSpentReason.h"
#include "economy/PurchaseCallback.h"

namespace Korv {

class GameState {
public:
    explicit GameState(CurrenciesPtr balance = nullptr);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    const CurrenciesPtr& Balance() const { return _balance; }

    // Spends the listed amounts with their reasons when the balance holds
    // them all and calls the callback with the whole spend; false otherwise.
    bool SpendCurrencies(const std::vector<std::pair<CurrenciesSpentReason, CurrenciesPtr>>& currencies,
                         int maxGoldPrice, bool allowShopPopup, PurchaseCallback purchaseCallback,
                         StorePurchasePtr purchase);

    int GlobalHappiness() const { return _globalHappiness; }
    int GlobalPopulation() const { return _globalPopulation; }
    int GlobalHousing() const { return _globalHousing; }
    int GlobalEmployees() const { return _globalEmployees; }
    int GlobalJobs() const { return _globalJobs; }
    void AddGlobalPopulation(int delta) { _globalPopulation += delta; }
    void AddGlobalHousing(int delta) { _globalHousing += delta; }
    void AddGlobalHappiness(int delta) { _globalHappiness += delta; }
    void AddGlobalEmployees(int delta) { _globalEmployees += delta; }
    void AddGlobalJobs(int delta) { _globalJobs += delta; }

private:
    CurrenciesPtr _balance;
    int _globalHappiness = 0;
    int _globalPopulation = 0;
    int _globalHousing = 0;
    int _globalEmployees = 0;
    int _globalJobs = 0;
};

}  // namespace Korv
