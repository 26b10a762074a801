#include "economy/GameState.h"

#include <memory>

#include "core/Log.h"

namespace Korv {

GameState::GameState(CurrenciesPtr balance)
    : _balance(balance ? std::move(balance) : std::make_shared<Currencies>()) {}

bool GameState::SpendCurrencies(const std::vector<std::pair<CurrenciesSpentReason, CurrenciesPtr>>& currencies,
                                int maxGoldPrice, bool allowShopPopup, PurchaseCallback purchaseCallback,
                                StorePurchasePtr purchase) {
    (void)maxGoldPrice;
    (void)allowShopPopup;
    auto total = std::make_shared<Currencies>();
    for (const auto& [reason, amounts] : currencies) {
        if (!amounts) continue;
        for (const std::string& name : amounts->Keys()) total->SetValue(name, total->GetValue(name) + amounts->GetValue(name));
    }
    for (const std::string& name : total->Keys()) {
        if (_balance->GetValue(name) < total->GetValue(name)) {
            Log::Info("[GameState] Not enough " + name + " for this purchase.");
            return false;
        }
    }
    auto balance = std::make_shared<Currencies>(*_balance);
    for (const std::string& name : total->Keys()) balance->SetValue(name, balance->GetValue(name) - total->GetValue(name));
    _balance = std::move(balance);
    if (purchaseCallback) purchaseCallback(true, total, std::move(purchase));
    return true;
}

}  // namespace Korv
