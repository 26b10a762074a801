// The one-time offers. The building offer reads the city's buildings and
// stores into the warehouse, which the shop's own folder may not include.
#include <algorithm>
#include <vector>

#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "content/properties/Properties.h"
#include "core/Decimal.h"
#include "core/Random.h"
#include "core/services/Timing.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "island/BuildingProperties.h"
#include "shop/OneTimeOfferBuilding.h"
#include "shop/OneTimeOfferBuildingProperties.h"

namespace Korv {

bool OneTimeOfferBase::OfferEnabled() const { return _baseProperties->Enabled(); }

std::int64_t OneTimeOfferBase::GetDiscountedPrice(std::int64_t normalPrice) {
    return Currency::Multiply(normalPrice, Decimal::One - Decimal::FromFloat(CurrentDiscountPercentage()),
                              RoundingMethod::Nearest);
}

OneTimeOfferBuilding::OneTimeOfferBuilding(StorageDictionary storage, BuildingWarehouseManager& warehouse,
                                           GameState& gameState, GameStats& gameStats,
                                           BuildingsManager& buildingsManager,
                                           const OneTimeOfferBuildingProperties& properties,
                                           const Properties& allProperties)
    : OneTimeOfferBase(properties),
      _storage(std::move(storage)),
      _warehouse(&warehouse),
      _gameState(&gameState),
      _gameStats(&gameStats),
      _buildingsManager(&buildingsManager),
      _properties(&properties),
      _allProperties(&allProperties) {
    for (const auto& [key, time] : _storage.GetDictionary<double>(ShownOffersKey)) _shownOffers[key] = time;
    _lastShown = _storage.Get<double>(LastShownKey, 0.0);
    _currentDiscount = _storage.GetIfPresent<float>(CurrentDiscountKey);
}

float OneTimeOfferBuilding::CurrentDiscountPercentage() {
    if (!_currentDiscount) _currentDiscount = _properties->InitialDiscount();
    return *_currentDiscount;
}

void OneTimeOfferBuilding::SetCurrentDiscountPercentage(float value) {
    _currentDiscount = std::clamp(value, _properties->MinimumDiscount(), _properties->MaximumDiscount());
}

std::int64_t OneTimeOfferBuilding::NormalPrice() {
    return _building ? _buildingsManager->GetConstructionCost(*_building).Value : 0;
}

bool OneTimeOfferBuilding::CanDealBeOffered(int level) {
    return OfferEnabled() && level >= _properties->MinimumLevelRequired() &&
           Timing::UtcNow() - _lastShown >= _properties->CooldownSeconds() && HasOrSelectsBuilding();
}

bool OneTimeOfferBuilding::IsOfferAvailable() { return HasOrSelectsBuilding(); }

bool OneTimeOfferBuilding::HasOrSelectsBuilding() {
    if (_building) return true;
    const double now = Timing::UtcNow();
    std::erase_if(_shownOffers,
                  [&](const auto& entry) { return entry.second < now - _properties->ExpirationSeconds(); });
    const std::int64_t gold = _gameState->Balance()->GetValue("Gold");
    const int level = _gameState->Level();
    std::vector<std::shared_ptr<const Korv::BuildingProperties>> unlocked, locked;
    for (const auto& building : _allProperties->Fixed<Slots::AllBuildingProperties>()) {
        if (!building->ShowInShop() || _shownOffers.contains(building->BaseKey())) continue;
        const Currency cost = _buildingsManager->GetConstructionCost(*building);
        if (!cost.IsMatchingName("Gold") || GetDiscountedPrice(cost.Value) <= gold) continue;
        (building->IsUnlocked(level) ? unlocked : locked).push_back(building);
    }
    const auto& candidates = unlocked.empty() ? locked : unlocked;
    if (candidates.empty()) return false;
    _building = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    return true;
}

void OneTimeOfferBuilding::OnOfferShown() {
    const double now = Timing::UtcNow();
    if (_building) _shownOffers[_building->BaseKey()] = now;
    _lastShown = now;
}

void OneTimeOfferBuilding::IgnoreOffer() {
    SetCurrentDiscountPercentage(CurrentDiscountPercentage() + _properties->DiscountIncrement());
    OnOfferShown();
    Forget();
}

void OneTimeOfferBuilding::Purchase(std::function<void()> onSuccess, std::function<void()> onPurchaseCanceled) {
    if (!_building) {
        if (onPurchaseCanceled) onPurchaseCanceled();
        return;
    }
    const Currency price = Currency::GoldCurrency(DiscountedPrice());
    const auto building = _building;
    _gameState->SpendCurrencies(
        price, 0, false, CurrenciesSpentReason::OneTimeOffer,
        [this, building, price, onSuccess = std::move(onSuccess), onPurchaseCanceled = std::move(onPurchaseCanceled)](
            bool success, const CurrenciesPtr&, const StorePurchasePtr& purchase) {
            // A purchase answered after the offer moved on buys what was shown.
            if (!success) {
                if (onPurchaseCanceled) onPurchaseCanceled();
                return;
            }
            _warehouse->SaveBuilding(building, 0, false, true, WarehouseSource::OneTimeOffer);
            SetCurrentDiscountPercentage(CurrentDiscountPercentage() - _properties->DiscountDecrement());
            _gameStats->OneTimeOfferBuildingPurchased(building->BaseKey(), price);
            _building = building;
            OnOfferShown();
            OfferPurchasedEvent.Fire(*this, purchase);
            if (onSuccess) onSuccess();
            Forget();
        });
}

void OneTimeOfferBuilding::Serialize() const {
    _storage.Set(ShownOffersKey, _shownOffers);
    _storage.Set(LastShownKey, _lastShown);
    if (_currentDiscount) {
        _storage.Set(CurrentDiscountKey, *_currentDiscount);
    } else {
        _storage.Remove(CurrentDiscountKey);
    }
}

}  // namespace Korv
