#pragma once
// Balancing data of a timed quest (base key "fishingQuest" for the fishing
// event): how long it runs once started and what starting it costs.
#include <string>

#include "economy/money/Currency.h"
#include "quests/SingleQuestProperties.h"

namespace Korv {

class Properties;

class TimedQuestProperties : public SingleQuestProperties {
public:
    static constexpr const char* DurationSecondsKey = "durationSeconds";
    static constexpr const char* StartCostKey = "startCost";

    TimedQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);

    float DurationSeconds() const { return _durationSeconds; }
    const CurrenciesPtr& StartCost() const { return _startCost; }

private:
    float _durationSeconds;
    CurrenciesPtr _startCost;
};

}  // namespace Korv
