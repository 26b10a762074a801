/*
 * Restores, replaces and saves the day's quests, and keeps the completed-today statistic in step
 * with them. Both the constructor and GenerateDailyQuests build quests through CreateDailyQuest,
 * which subscribes to state changes so that each one triggers a recount. In both paths the
 * statistic is updated before the quest for collecting them all is created, so that quest starts
 * from the current count. Old quests leave through Discard, which cuts the subscription before
 * anything else.
 */
#include "quests/DailyQuestsManager.h"

#include <algorithm>
#include <string>

#include "core/LumiLinq.h"
#include "core/Log.h"
#include "economy/GameStats.h"
#include "quests/DailyQuestProperties.h"
#include "quests/DailyQuestsManagerProperties.h"
#include "quests/QuestFactory.h"
#include "quests/QuestGroupProperties.h"

namespace Korv {

DailyQuestsManager::DailyQuestsManager(StorageDictionary storage, const DailyQuestsManagerProperties& properties,
                                       QuestFactory& questFactory, GameStats& gameStats)
    : _properties(&properties), _questFactory(&questFactory), _gameStats(&gameStats) {
    _dailyQuestGroupIndex = storage.GetIfPresent<std::int32_t>(DailyQuestGroupIndexKey);
    StorageDictionary quests = storage.GetStorageDict(DailyQuestsKey);
    std::vector<std::string> identifiers;
    // The keys are copied first, so the walk over the dictionary is finished before its entries
    // are fetched. They also set the order of the restored quests, which need not be the order
    // they were drawn in.
    for (const auto& entry : *quests.InternalDictionary()) identifiers.push_back(entry.first);
    for (const std::string& identifier : identifiers) {
        auto quest =
            CreateDailyQuest(quests.GetStorageDict(identifier), FindProperties(identifier), QuestProgressOriginType::Current);
        // A stored quest for which the factory returns nothing is dropped, and so is absent from
        // the next save.
        if (quest) _dailyQuests.push_back(std::move(quest));
    }
    UpdateCompletedToday();
    _allDailyQuestsQuest = CreateAllDailyQuestsQuest(storage.GetStorageDict(AllDailyQuestsQuestKey));
}

DailyQuestsManager::~DailyQuestsManager() = default;

// Skips null entries and returns the first match, or null when balancing has no such identifier;
// the result stays owned by the properties.
const DailyQuestProperties* DailyQuestsManager::FindProperties(const std::string& identifier) const {
    for (const auto& properties : _properties->DailyQuestProperties()) {
        if (properties && properties->Identifier() == identifier) return properties.get();
    }
    return nullptr;
}

std::unique_ptr<Quest> DailyQuestsManager::CreateDailyQuest(StorageDictionary storage,
                                                            const DailyQuestProperties* properties,
                                                            QuestProgressOriginType origin) {
    auto quest = _questFactory->CreateQuest(std::move(storage), properties, origin, VideoSource::DoubleDailyQuestReward);
    // Subscribed with this as owner, so that Discard can remove the handler by owner without
    // keeping a token.
    if (quest) quest->StateChangedEvent.Add([this](QuestState, QuestState) { UpdateCompletedToday(); }, this);
    return quest;
}

// Goes through the same creation, so its state changes trigger a recount too, but it is not in
// _dailyQuests and never counts itself.
std::unique_ptr<Quest> DailyQuestsManager::CreateAllDailyQuestsQuest(StorageDictionary storage) {
    return CreateDailyQuest(std::move(storage), _properties->AllDailyQuestsQuestTargetProperties().get(),
                            QuestProgressOriginType::Zero);
}

// An achieved quest whose reward still waits is not counted; its state has to be Completed.
std::int32_t DailyQuestsManager::DailyQuestsCompleted() const {
    return static_cast<std::int32_t>(std::count_if(_dailyQuests.begin(), _dailyQuests.end(),
                                                   [](const auto& q) { return q->State() == QuestState::Completed; }));
}

void DailyQuestsManager::UpdateCompletedToday() { _gameStats->DailyQuestsCompletedToday().UpdateValue(DailyQuestsCompleted()); }

void DailyQuestsManager::OnDayLapsed() { GenerateDailyQuests(); }

void DailyQuestsManager::Discard(std::unique_ptr<Quest>& quest) {
    if (!quest) return;
    // Must precede the reset: GenerateDailyQuests leaves null pointers in the list until it is
    // cleared, and a recount started by this quest would call State() on them.
    quest->StateChangedEvent.RemoveOwner(this);
    quest->Release();
    quest.reset();
}

void DailyQuestsManager::GenerateDailyQuests() {
    for (auto& quest : _dailyQuests) Discard(quest);
    _dailyQuests.clear();
    Discard(_allDailyQuestsQuest);

    const auto& groups = _properties->QuestGroupProperties();
    if (groups.empty()) {
        // Without a group there is no day to draw from: no daily quests,
        // rather than reading the group before the first.
        Log::Error("There is no questGroup: no daily quests today!");
        // Forgetting the index makes the next day that has groups start from the first one.
        _dailyQuestGroupIndex.reset();
    } else {
        const auto last = static_cast<std::int32_t>(groups.size()) - 1;
        // The next group, the last repeating; a stored index out of range reads as the nearest group.
        _dailyQuestGroupIndex = std::clamp(_dailyQuestGroupIndex ? *_dailyQuestGroupIndex + 1 : 0, 0, last);
        // A local copy is shuffled, so the order in the balancing data stays as it was.
        std::vector<std::string> identifiers = groups[static_cast<std::size_t>(*_dailyQuestGroupIndex)]->Identifiers();
        LumiLinq::Shuffle(identifiers);
        // A group of five identifiers yields three draws, a group of two only two.
        const std::size_t count = std::min<std::size_t>(MaxDailyQuests, identifiers.size());
        for (std::size_t i = 0; i < count; ++i) {
            // A quest that cannot be made still uses its place.
            auto quest = CreateDailyQuest(StorageDictionary(), FindProperties(identifiers[i]),
                                          QuestProgressOriginType::Current);
            if (!quest) continue;
            _gameStats->QuestAccepted(quest->Identifier());
            _dailyQuests.push_back(std::move(quest));
        }
    }
    // Needed even when no quest was made, since the statistic would otherwise keep the previous
    // day's count.
    UpdateCompletedToday();
    _allDailyQuestsQuest = CreateAllDailyQuestsQuest(StorageDictionary());
    if (_allDailyQuestsQuest) _gameStats->QuestAccepted(_allDailyQuestsQuest->Identifier());
    // Fired last, so listeners find the complete new set, including the quest for collecting them
    // all.
    DailyQuestsChangedEvent.Fire();
}

void DailyQuestsManager::Release() {
    for (const auto& quest : _dailyQuests) quest->Release();
    if (_allDailyQuestsQuest) _allDailyQuestsQuest->Release();
}

// Each quest is stored under its identifier, the key the constructor later uses to find its
// properties.
StorageDictionary DailyQuestsManager::Serialize() const {
    StorageDictionary storage;
    if (_allDailyQuestsQuest) storage.Set(AllDailyQuestsQuestKey, _allDailyQuestsQuest->Serialize());
    StorageDictionary quests;
    for (const auto& quest : _dailyQuests) quests.Set(quest->Identifier(), quest->Serialize());
    storage.Set(DailyQuestsKey, quests);
    storage.SetOrRemove(DailyQuestGroupIndexKey, _dailyQuestGroupIndex);
    return storage;
}

}  // namespace Korv
