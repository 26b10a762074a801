#pragma once
// Base of the balancing classes of quests with a single target: the targets
// one is drawn from and the reward paired with each.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/money/Currency.h"
#include "quests/QuestProperties.h"

namespace Korv {

class SingleQuestProperties : public QuestProperties {
public:
    static constexpr const char* RandomTargetsKey = "randomTargets";
    static constexpr const char* RandomRewardsKey = "randomRewards";
    static constexpr const char* RandomTargetsMinimumKey = "randomTargetsMinimum";

    const std::vector<float>& RandomTargets() const { return _randomTargets; }
    const std::vector<Currency>& RandomRewards() const { return _randomRewards; }
    std::int64_t RandomTargetsMinimum() const { return _randomTargetsMinimum; }

protected:
    SingleQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    // Trims the targets to the other list's length, keeping the first
    // count - 1 and the last target, and logs the mismatch.
    template <typename T>
    void ValidateTargetsCount(const std::vector<T>& otherList, const std::string& name) {
        ValidateTargetsCount(otherList.size(), name);
    }
    void ValidateTargetsCount(std::size_t otherCount, const std::string& name);

private:
    std::vector<float> _randomTargets;
    std::vector<Currency> _randomRewards;
    std::int64_t _randomTargetsMinimum;
};

}  // namespace Korv
