/*
 * Builds the ongoing quests from the balancing list, relays their events and sorts them for
 * display. Each quest's state change is turned into a fresh count of achieved quests, and each
 * collected reward into one shared event. Saving writes the quests by identifier, and the
 * constructor looks them up by that same key, so sorting the list does not affect what is
 * restored.
 */
#include "quests/OngoingQuestsManager.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <string>

#include "content/localization/Localization.h"
#include "quests/OngoingQuestProperties.h"
#include "quests/OngoingQuestsManagerProperties.h"
#include "quests/QuestFactory.h"

namespace Korv {

OngoingQuestsManager::OngoingQuestsManager(StorageDictionary storage,
                                           const OngoingQuestsManagerProperties& properties,
                                           QuestFactory& questFactory)
    : _properties(&properties) {
    StorageDictionary quests = storage.GetStorageDict(OngoingQuestsKey);
    // Balancing, not storage, decides which quests exist: a stored quest without an entry is not
    // created and drops out of the next save.
    for (const auto& questProperties : properties.OngoingQuestProperties()) {
        if (!questProperties) continue;
        auto quest = questFactory.CreateQuest(quests.GetStorageDict(questProperties->Identifier()),
                                              questProperties.get());
        if (!quest) continue;
        // The handlers capture this and need no removal, since the manager owns the quests and
        // cannot be copied.
        quest->StateChangedEvent.Add(
            [this](QuestState, QuestState) { AchievedQuestCountChangedEvent.Fire(OngoingQuestsAchievedCount()); });
        quest->RewardCollectedEvent.Add([this] { QuestCollectedEvent.Fire(); });
        _ongoingQuests.push_back(std::move(quest));
    }
    // Taken once, after all quests are in the list; later collecting does not change it.
    _hadUncollectedQuestAtStart = OngoingQuestsAchievedCount() > 0;
}

OngoingQuestsManager::~OngoingQuestsManager() = default;

std::int32_t OngoingQuestsManager::OngoingQuestsAchievedCount() const {
    return static_cast<std::int32_t>(std::count_if(_ongoingQuests.begin(), _ongoingQuests.end(),
                                                   [](const auto& q) { return q->State() == QuestState::Achieved; }));
}

// Without properties, as in a default-constructed manager, the answer is Default, so TrySortQuests
// does nothing. Korv:: names the enum, which this method's name hides inside the class.
UncollectedQuestsTutorialType OngoingQuestsManager::UncollectedQuestsTutorialType() const {
    return _properties ? _properties->UncollectedQuestsTutorialType() : Korv::UncollectedQuestsTutorialType::Default;
}

bool OngoingQuestsManager::UncollectedQuestsPulse() const {
    return _properties && _properties->UncollectedQuestsPulse();
}

void OngoingQuestsManager::TrySortQuests() {
    if (UncollectedQuestsTutorialType() != Korv::UncollectedQuestsTutorialType::SortList) return;
    const auto culture = Translation::Localization::CurrentCulture();
    const std::string locale = culture ? culture->Info().Name() : std::string("en");
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::createCanonical(locale.c_str()), status));
    // Without a collator, compareText falls back to plain byte order, so sorting still works.
    if (U_FAILURE(status)) collator.reset();
    auto compareText = [&](const std::string& a, const std::string& b) {
        if (!collator) return a.compare(b);
        // A fresh status for each comparison, because ICU calls do nothing when handed one that
        // already holds a failure.
        UErrorCode s = U_ZERO_ERROR;
        return static_cast<int>(
            collator->compare(icu::UnicodeString::fromUTF8(a), icu::UnicodeString::fromUTF8(b), s));
    };
    // Progress of 1.0 comes before 0.5. At equal progress the length check puts "quest2" before
    // "quest10", which text order alone would reverse. Quests equal in all three keep their
    // previous order.
    std::stable_sort(_ongoingQuests.begin(), _ongoingQuests.end(), [&](const auto& a, const auto& b) {
        if (a->ProgressPercent() != b->ProgressPercent()) return a->ProgressPercent() > b->ProgressPercent();
        if (a->Identifier().size() != b->Identifier().size()) return a->Identifier().size() < b->Identifier().size();
        return compareText(a->Identifier(), b->Identifier()) < 0;
    });
}

void OngoingQuestsManager::Release() {
    for (const auto& quest : _ongoingQuests) quest->Release();
}

StorageDictionary OngoingQuestsManager::Serialize() const {
    StorageDictionary storage;
    StorageDictionary quests;
    for (const auto& quest : _ongoingQuests) quests.Set(quest->Identifier(), quest->Serialize());
    storage.Set(OngoingQuestsKey, quests);
    return storage;
}

}  // namespace Korv
