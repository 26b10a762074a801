#pragma once
// The ongoing quests: one ladder per balancing entry, made once per session
// in balancing order and kept across days.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "quests/Quest.h"
#include "quests/types/QuestType.h"

namespace Korv {

class OngoingQuestsManagerProperties;
class QuestFactory;

class OngoingQuestsManager {
public:
    static constexpr const char* OngoingQuestsKey = "OngoingQuests";

    // Outside a session: no quests.
    OngoingQuestsManager() = default;
    OngoingQuestsManager(StorageDictionary storage, const OngoingQuestsManagerProperties& properties,
                         QuestFactory& questFactory);
    ~OngoingQuestsManager();
    OngoingQuestsManager(const OngoingQuestsManager&) = delete;
    OngoingQuestsManager& operator=(const OngoingQuestsManager&) = delete;

    const std::vector<std::unique_ptr<Quest>>& OngoingQuests() const { return _ongoingQuests; }
    bool HadUncollectedQuestAtStart() const { return _hadUncollectedQuestAtStart; }
    std::int32_t OngoingQuestsAchievedCount() const;
    Korv::UncollectedQuestsTutorialType UncollectedQuestsTutorialType() const;
    bool UncollectedQuestsPulse() const;

    // With the SortList way of pointing out waiting quests: most progressed
    // first, then shorter identifiers, then the identifiers in the current
    // language's collation order.
    void TrySortQuests();

    StorageDictionary Serialize() const;
    // Every quest stops following its statistic (the session's end).
    void Release();

    // The count of achieved quests, on every state change of any quest.
    Event<std::int32_t> AchievedQuestCountChangedEvent;
    Event<> QuestCollectedEvent;

private:
    const OngoingQuestsManagerProperties* _properties = nullptr;
    std::vector<std::unique_ptr<Quest>> _ongoingQuests;
    bool _hadUncollectedQuestAtStart = false;
};

}  // namespace Korv
