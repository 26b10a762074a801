#pragma once
// The offer-decision service's question of which one-time offer follows a
// level-up: the chest, the building or none. It may be asked from its own
// level on, once its cooldown since the last use has passed, and only once
// the service has answered.
#include <cstdint>
#include <optional>

#include "analytics/OfferDecisionQuestion.h"
#include "core/services/Timing.h"

namespace Korv {

enum class OneTimeOfferOptions : std::int32_t { Chest = 0, Building = 1, None = 2 };

class OneTimeOfferQuestion : public OfferDecisionQuestion<OneTimeOfferOptions> {
public:
    static constexpr int DefaultMinimumLevelRequired = 10;
    static constexpr double DefaultCooldownSeconds = 28800;

    OneTimeOfferQuestion() : OfferDecisionQuestion(OneTimeOfferOptions::None) {}

    bool CanBeOffered(int level) const {
        return IsEnabled() && HasReceivedAnswer() && level >= DefaultMinimumLevelRequired &&
               (!_lastUsed || Timing::UtcNow() - *_lastUsed >= DefaultCooldownSeconds);
    }
    // Records the option applied and when, which starts the cooldown.
    void Use(OneTimeOfferOptions option) {
        OfferDecisionQuestion::Use(option);
        _lastUsed = Timing::UtcNow();
    }

private:
    std::optional<double> _lastUsed;
};

}  // namespace Korv
