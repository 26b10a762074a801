#include "privacy/ConsentManager.h"

#include "core/services/AntiCheatDateTime.h"

namespace Korv {

void ConsentManager::RequestConsent(bool forceAsk, const std::shared_ptr<PopupSequence>&,
                                    std::function<void(bool)> onComplete) {
    // Given already: no question. Otherwise (never answered, refused, taken
    // back, or forced) the question is asked again.
    if (forceAsk || !_consent.IsGiven) Record(_answer);
    if (onComplete) onComplete(_consent.IsGiven);
}

void ConsentManager::Withdraw() { Record(false); }

void ConsentManager::Record(bool given) {
    const bool changed = !_consent.IsAnswered || _consent.IsGiven != given;
    _consent = {true, given, AntiCheatDateTime::UtcNow()};
    if (changed) ConsentChangedEvent.Fire(given);
}

}  // namespace Korv
