#pragma once
// Balancing data of the wheel of fortune (base key "wheelOfFortune").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class WheelOfFortuneStreakProperties;

class WheelOfFortuneProperties : public BaseProperties {
public:
    WheelOfFortuneProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                             std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> streaks,
                             std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> presentEventStreaks);

    const std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>>& Streaks() const { return _streaks; }
    const std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>>& PresentEventStreaks() const {
        return _presentEventStreaks;
    }

private:
    std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> _streaks;
    std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> _presentEventStreaks;
};

}  // namespace Korv
