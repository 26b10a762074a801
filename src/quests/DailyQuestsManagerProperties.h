#pragma once
// Not a balancing object of its own: the daily quests, gathered from their balancing objects.
// The registry builds it once.

#include <string_view>
#include <memory>
#include <vector>

namespace Korv {

class DailyQuestProperties;
class QuestGroupProperties;

class DailyQuestsManagerProperties {
public:
    DailyQuestsManagerProperties(std::shared_ptr<Korv::DailyQuestProperties> allDailyQuestsQuestTargetProperties,
                                 std::vector<std::shared_ptr<Korv::DailyQuestProperties>> dailyQuestProperties,
                                 std::vector<std::shared_ptr<Korv::QuestGroupProperties>> questGroupProperties);

    const std::shared_ptr<Korv::DailyQuestProperties>& AllDailyQuestsQuestTargetProperties() const {
        return _allDailyQuestsQuestTargetProperties;
    }
    const std::vector<std::shared_ptr<Korv::DailyQuestProperties>>& DailyQuestProperties() const {
        return _dailyQuestProperties;
    }
    const std::vector<std::shared_ptr<Korv::QuestGroupProperties>>& QuestGroupProperties() const {
        return _questGroupProperties;
    }

private:
    std::shared_ptr<Korv::DailyQuestProperties> _allDailyQuestsQuestTargetProperties;
    std::vector<std::shared_ptr<Korv::DailyQuestProperties>> _dailyQuestProperties;
    std::vector<std::shared_ptr<Korv::QuestGroupProperties>> _questGroupProperties;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view AllDailyQuestsQuestBaseKey = "allDailyQuestsQuest";
inline constexpr std::string_view DailyQuestPropertiesTypeKey = "dailyQuest";
inline constexpr std::string_view QuestGroupPropertiesTypeKey = "questGroup";
}  // namespace BalancingKeys

}  // namespace Korv
