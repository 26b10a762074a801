#pragma once
// Builds quests from their balancing data. Until the quests exist it builds
// none.

namespace Korv {

class QuestFactory {
public:
};

}  // namespace Korv
