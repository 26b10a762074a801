/*
 * Settles the list of offered conversions once, in the constructor, and later only decides how
 * much of it to hand out. The constructor copies one of two catalogues, moves the presents
 * conversion into its own field and may drop a diamond key conversion. GetCurrencyConversions then
 * checks the player's level and the event state on each call, so those two may change during play.
 * It does not consult FeatureEnabled, which callers have to ask separately.
 */
#include "economy/CurrencyConversionManager.h"

#include <algorithm>
#include <utility>

#include "content/FeatureFlagProperties.h"
#include "content/LegacyFeatureFlags.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/CurrencyConversionsProperties.h"
#include "economy/GameState.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

// The game state is held by reference and the event manager as a plain pointer, so both must
// outlive this object. The two flag objects are read only here.
CurrencyConversionManager::CurrencyConversionManager(const GameState& gameState,
                                                     std::shared_ptr<const CurrencyConversionsProperties> properties,
                                                     const PresentsEventManager* presentsEventManager,
                                                     const FeatureFlagProperties& featureFlagProperties,
                                                     const LegacyFeatureFlags& legacyFeatureFlags)
    : _gameState(gameState), _presentsEventManager(presentsEventManager), _properties(std::move(properties)) {
    // Saves begun before diamond keys existed keep the regular catalogue.
    const bool alternative =
        featureFlagProperties.AlternativeCurrencyConversionsEnabled() && !legacyFeatureFlags.HasPlayedWithoutDiamondKeys();
    const auto& source = alternative ? _properties->CurrencyConversionAlternativeProperties()
                                     : _properties->CurrencyConversionProperties();
    // Copied element by element because the source holds pointers to non-const properties and this
    // list pointers to const ones. The erasures below therefore leave the shared catalogue
    // untouched.
    _conversionProperties.assign(source.begin(), source.end());

    // Only the first conversion paid in presents is taken out; a further one would stay in the
    // regular list and follow the level rule.
    auto present = std::find_if(_conversionProperties.begin(), _conversionProperties.end(), [](const auto& c) {
        return c->FromCurrency().IsMatchingName(GameState::PresentCurrency);
    });
    if (present != _conversionProperties.end()) {
        // The pointer must be copied before the erase, which invalidates the iterator.
        _presentConversionProperties = *present;
        _conversionProperties.erase(present);
    }

    if (!_gameState.DiamondKeysEnabled()) {
        // Only the first conversion naming diamond keys goes.
        auto diamond = std::find_if(_conversionProperties.begin(), _conversionProperties.end(), [](const auto& c) {
            return c->FromCurrency().IsMatchingName(GameState::DiamondKeyCurrency) ||
                   c->ToCurrency().IsMatchingName(GameState::DiamondKeyCurrency);
        });
        if (diamond != _conversionProperties.end()) _conversionProperties.erase(diamond);
    }
}

bool CurrencyConversionManager::FeatureEnabled() const { return _properties->Enabled(); }

// The unlock level itself counts: with 15, level 14 is locked and level 15 is open.
bool CurrencyConversionManager::Unlocked() const { return _gameState.Level() >= _properties->UnlockLevel(); }

CurrencyConversionManager::ConversionList CurrencyConversionManager::GetCurrencyConversions() const {
    ConversionList conversions;
    // A copy, so the push_back below never grows the stored catalogue.
    if (Unlocked()) conversions = _conversionProperties;
    if (_presentConversionProperties && _presentsEventManager &&
        _presentsEventManager->CurrentState() == PresentsEvent::State::Enabled) {
        conversions.push_back(_presentConversionProperties);
    }
    return conversions;
}

}  // namespace Korv
