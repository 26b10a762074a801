/*
 * Reads the target and reward lists of a quest, then trims the targets so that there are never
 * more of them than rewards. The trimming keeps the order of the targets that stay.
 */
#include "quests/SingleQuestProperties.h"

#include <utility>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

SingleQuestProperties::SingleQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : QuestProperties(propsDict, std::move(baseKey)),
      _randomTargets(GetProperty<std::vector<float>>(RandomTargetsKey)),
      _randomRewards(GetProperty<std::vector<Currency>>(RandomRewardsKey)),
      _randomTargetsMinimum(GetProperty<std::int64_t>(RandomTargetsMinimumKey, 1, true)) {
    // Needs both lists to be read already. Afterwards an index into the targets is also valid in
    // the rewards.
    ValidateTargetsCount(_randomRewards, "Random rewards");
}

void SingleQuestProperties::ValidateTargetsCount(std::size_t otherCount, const std::string& name) {
    const std::size_t targets = _randomTargets.size();
    // Equal counts pass, and so does a longer other list: nothing is trimmed or logged.
    if (otherCount >= targets) return;
    if (otherCount < 1) {
        _randomTargets.clear();
    } else {
        // The first count - 1 stay, and the last: the largest target keeps
        // its place at the top of the list.
        _randomTargets.erase(_randomTargets.begin() + static_cast<std::ptrdiff_t>(otherCount - 1),
                             _randomTargets.end() - 1);
    }
    // Reports the target count taken before the trimming. With targets 10, 20, 30, 40 and two
    // rewards, 10 and 40 remain and the log gives 2 and 4; with one reward only 40 would remain.
    Log::Error(Fmt("{0} count ({1}) does not equal random targets count ({2}) for object `{3}`!", name, otherCount,
                   targets, BaseKey()));
}

}  // namespace Korv
