#pragma once
// For every quest kind: the statistic its progressor follows and how its
// sentence reads. One table, read by the factory, the content check and
// the tests.
#include <cstdint>
#include <span>

#include "economy/TrackedProperty.h"
#include "economy/money/Currency.h"
#include "quests/types/QuestType.h"

namespace Korv {

class GameState;
class GameStats;

// The statistic a quest follows: exactly one of the three is set; a
// currency statistic names the currency counted.
struct QuestStatistic {
    const TrackedPropertyReadOnly<std::int32_t>* intProperty = nullptr;
    const TrackedPropertyReadOnly<std::int64_t>* longProperty = nullptr;
    const TrackedPropertyReadOnly<CurrenciesPtr>* currenciesProperty = nullptr;
    const char* currency = nullptr;
};

struct QuestTypeRow {
    QuestType type;
    const char* descriptionKey;
    bool plural;
    // The text key of parameter 1 (the surface kinds), or null.
    const char* parameterKey;
    // BuildSpecificBuilding's statistic needs the building's base key.
    QuestStatistic (*statistic)(GameState& gameState, GameStats& gameStats, const std::string& buildingName);
};

std::span<const QuestTypeRow> QuestTypeTable();
// The row of a kind; null for Unknown and for values that are no kind.
const QuestTypeRow* FindQuestType(QuestType type);

}  // namespace Korv
