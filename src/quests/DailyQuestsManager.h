#pragma once
// The day's quests: up to three drawn from the day's quest group (the groups
// in balancing order, one a day, the last repeating), and the quest for
// collecting them all. Replaced at every lapse of the day.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "quests/Quest.h"
#include "quests/types/QuestType.h"

namespace Korv {

class DailyQuestProperties;
class DailyQuestsManagerProperties;
class GameStats;
class QuestFactory;

class DailyQuestsManager {
public:
    static constexpr std::int32_t MaxDailyQuests = 3;
    static constexpr const char* DailyQuestsKey = "DailyQuests";
    static constexpr const char* DailyQuestGroupIndexKey = "DailyQuestGroupIndex";
    static constexpr const char* AllDailyQuestsQuestKey = "AllDailyQuestsQuest";

    DailyQuestsManager(StorageDictionary storage, const DailyQuestsManagerProperties& properties,
                       QuestFactory& questFactory, GameStats& gameStats);
    ~DailyQuestsManager();
    DailyQuestsManager(const DailyQuestsManager&) = delete;
    DailyQuestsManager& operator=(const DailyQuestsManager&) = delete;

    const std::vector<std::unique_ptr<Quest>>& DailyQuests() const { return _dailyQuests; }
    Quest* AllDailyQuestsQuest() const { return _allDailyQuestsQuest.get(); }
    const std::optional<std::int32_t>& DailyQuestGroupIndex() const { return _dailyQuestGroupIndex; }
    // How many of the day's quests have been collected.
    std::int32_t DailyQuestsCompleted() const;

    void OnDayLapsed();
    StorageDictionary Serialize() const;
    // Every quest stops following its statistic (the session's end).
    void Release();

    Event<> DailyQuestsChangedEvent;

private:
    std::unique_ptr<Quest> CreateDailyQuest(StorageDictionary storage, const DailyQuestProperties* properties,
                                            QuestProgressOriginType origin);
    std::unique_ptr<Quest> CreateAllDailyQuestsQuest(StorageDictionary storage);
    const DailyQuestProperties* FindProperties(const std::string& identifier) const;
    void GenerateDailyQuests();
    void Discard(std::unique_ptr<Quest>& quest);
    void UpdateCompletedToday();

    const DailyQuestsManagerProperties* _properties;
    QuestFactory* _questFactory;
    GameStats* _gameStats;
    std::optional<std::int32_t> _dailyQuestGroupIndex;
    std::vector<std::unique_ptr<Quest>> _dailyQuests;
    std::unique_ptr<Quest> _allDailyQuestsQuest;
};

}  // namespace Korv
