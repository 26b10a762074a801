/*
 * Restores or creates the two rewards, then decides at construction whether the gift is still to
 * be offered or is granted at once. Saved rewards win over the balancing values, and a gift
 * already collected ends the constructor early. Both the silent grant and a later collection go
 * through CollectAllCurrencies, whose flag keeps the gift from being paid twice.
 */
#include "economy/StartingCurrenciesManager.h"

#include <algorithm>
#include <utility>

#include "analytics/Analytics.h"
#include "analytics/LocalAbTestManager.h"
#include "content/LegacyFeatureFlags.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/StartingCurrenciesProperties.h"
#include "economy/StartingGoldAbTestProperties.h"
#include "platform/NativeBindings.h"

namespace Korv {

const Decimal StartingCurrenciesManager::Multiplier{2};

namespace {

// The configured amount comes as a function so that it is worked out only when nothing is saved.
// With a saved gold reward, the A/B test is not even asked for its value.
std::unique_ptr<VideoMultipliedReward> ReadOrMake(const StorageDictionary& storage, const char* key,
                                                  BaseVideoAdsManager& ads, GameEventSequenceManager* telemetry,
                                                  const std::function<Currency()>& configured) {
    if (storage.Contains(key))
        return std::make_unique<VideoMultipliedReward>(storage.GetStorageDict(key), ads, telemetry,
                                                       VideoSource::DoubleStartingCurrencies);
    return std::make_unique<VideoMultipliedReward>(ads, telemetry, configured(), StartingCurrenciesManager::Multiplier,
                                                   VideoSource::DoubleStartingCurrencies, false);
}

}  // namespace

StartingCurrenciesManager::StartingCurrenciesManager(StorageDictionary storage, GameState& gameState,
                                                     BaseVideoAdsManager& videoAdsManager,
                                                     GameEventSequenceManager* gameEventSequenceManager,
                                                     const StartingCurrenciesProperties& properties,
                                                     LocalAbTestManager& localAbTestManager,
                                                     const LegacyFeatureFlags& legacyFeatureFlags)
    : _storage(std::move(storage)), _gameState(gameState) {
    _startingCashReward = ReadOrMake(_storage, StartingCashKey, videoAdsManager, gameEventSequenceManager,
                                     [&] { return Currency::CashCurrency(properties.CashValue()); });
    _startingGoldReward = ReadOrMake(_storage, StartingGoldKey, videoAdsManager, gameEventSequenceManager, [&] {
        // Without an A/B test in the balancing, the gold half is created with an amount of 0.
        const auto& abTest = properties.StartingGoldAbTestProperties();
        return Currency::GoldCurrency(abTest ? localAbTestManager.GetValue(*abTest) : 0);
    });
    // A save that lacks this key takes its answer from the legacy flags, which decide whether such
    // a player still gets the gift.
    _hasCollectedAllCurrencies =
        _storage.Get<bool>(HasCollectedAllCurrenciesKey, legacyFeatureFlags.HasCollectedAllCurrenciesDefaultValue());
    if (_hasCollectedAllCurrencies) return;

    const std::vector<std::string>& countries = properties.DoubleWithVideoActiveInCountries();
    const std::string country = NativeBindings::Instance().CountryCode();
    // In a listed country the gift stays uncollected here, so that the player can first choose to
    // double it.
    if (std::find(countries.begin(), countries.end(), country) != countries.end()) return;

    // Both rewards must be multiplied before the collection, which pays whatever amounts they hold
    // at that moment.
    _startingCashReward->MultiplyWithoutVideo(false);
    _startingGoldReward->MultiplyWithoutVideo(false);
    // The awarded event fires inside the constructor here, before anyone can have subscribed to
    // it. Code that needs to know of a silent grant has to read HasCollectedAllCurrencies.
    CollectAllCurrencies();
}

void StartingCurrenciesManager::CollectAllCurrencies() {
    if (_hasCollectedAllCurrencies) return;
    auto gift = std::make_shared<Currencies>();
    for (const VideoMultipliedReward* reward : {_startingCashReward.get(), _startingGoldReward.get()}) {
        const Currency& c = reward->GetCurrency();
        // Amounts are added per currency name, so two rewards in the same currency would sum up
        // instead of the second replacing the first. An invalid currency is left out.
        if (c.IsValid()) gift->SetValue(*c.Name, gift->GetValue(*c.Name) + c.Value);
    }
    _gameState.EarnCurrencies(gift, CurrenciesEarnedReason::StartingCurrencies, FlyingCurrenciesData(nullptr, 1, 1.0f));
    // Set before the event, so a listener sees the gift as collected, and one that calls this
    // method again returns at the top.
    _hasCollectedAllCurrencies = true;
    FireAwardedAllCurrenciesEvent();
    Analytics::CollectedStartingCurrencies(_startingCashReward->IsMultiplied(), _startingGoldReward->IsMultiplied());
}

// Writing both rewards, even uncollected ones, is what fixes their amounts: the next start finds
// the keys and ReadOrMake skips the configured values.
StorageDictionary StartingCurrenciesManager::Serialize() const {
    _storage.Set(StartingCashKey, _startingCashReward->Serialize());
    _storage.Set(StartingGoldKey, _startingGoldReward->Serialize());
    _storage.Set(HasCollectedAllCurrenciesKey, _hasCollectedAllCurrencies);
    return _storage;
}

}  // namespace Korv
