#pragma once
// Which currency conversions the commercial buildings offer: the catalogue
// chosen once when the game is built, from the player's level on, and the
// presents event's conversion while that event runs.
#include <memory>
#include <vector>

namespace Korv {

class CurrencyConversionProperties;
class CurrencyConversionsProperties;
class FeatureFlagProperties;
class GameState;
class LegacyFeatureFlags;
class PresentsEventManager;

class CurrencyConversionManager {
public:
    using ConversionList = std::vector<std::shared_ptr<const CurrencyConversionProperties>>;

    // The presents event manager may be null (no event).
    CurrencyConversionManager(const GameState& gameState, std::shared_ptr<const CurrencyConversionsProperties> properties,
                              const PresentsEventManager* presentsEventManager,
                              const FeatureFlagProperties& featureFlagProperties,
                              const LegacyFeatureFlags& legacyFeatureFlags);

    bool FeatureEnabled() const;
    bool Unlocked() const;
    const std::shared_ptr<const CurrencyConversionProperties>& PresentConversionProperties() const {
        return _presentConversionProperties;
    }
    // A new list: the catalogue once unlocked, then the presents conversion
    // while the presents event is enabled (also below the unlock level).
    ConversionList GetCurrencyConversions() const;

private:
    const GameState& _gameState;
    const PresentsEventManager* _presentsEventManager;
    std::shared_ptr<const CurrencyConversionsProperties> _properties;
    ConversionList _conversionProperties;
    std::shared_ptr<const CurrencyConversionProperties> _presentConversionProperties;
};

}  // namespace Korv
