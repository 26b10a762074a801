/*
 * Reads a timed quest's duration and start cost on top of the targets and rewards read by the
 * base.
 */
#include "quests/TimedQuestProperties.h"

#include <memory>
#include <utility>

namespace Korv {

TimedQuestProperties::TimedQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                           Properties& /*properties*/)
    : SingleQuestProperties(propsDict, std::move(baseKey)),
      _durationSeconds(GetProperty<float>(DurationSecondsKey, 0.0f)),
      _startCost(GetProperty<CurrenciesPtr>(StartCostKey, std::make_shared<Currencies>())) {
    // Replaces a null cost with an empty set, so StartCost() never returns null.
    if (!_startCost) _startCost = std::make_shared<Currencies>();
}

}  // namespace Korv
