#pragma once
// Balancing data of the ongoing quests (base key "ongoingQuestsManager"):
// how achieved quests that wait are pointed out, and every ongoing quest.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "quests/types/QuestType.h"

namespace Korv {

class OngoingQuestProperties;

class OngoingQuestsManagerProperties : public BaseProperties {
public:
    static constexpr const char* UncollectedQuestsTutorialKey = "uncollectedQuestsTutorial";
    static constexpr const char* UncollectedQuestsPulseKey = "uncollectedQuestsPulse";

    OngoingQuestsManagerProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                   std::vector<std::shared_ptr<Korv::OngoingQuestProperties>> ongoingQuestProperties);

    const std::vector<std::shared_ptr<Korv::OngoingQuestProperties>>& OngoingQuestProperties() const {
        return _ongoingQuestProperties;
    }
    Korv::UncollectedQuestsTutorialType UncollectedQuestsTutorialType() const { return _uncollectedQuestsTutorialType; }
    bool UncollectedQuestsPulse() const { return _uncollectedQuestsPulse; }

private:
    std::vector<std::shared_ptr<Korv::OngoingQuestProperties>> _ongoingQuestProperties;
    Korv::UncollectedQuestsTutorialType _uncollectedQuestsTutorialType = Korv::UncollectedQuestsTutorialType::Default;
    bool _uncollectedQuestsPulse = false;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view OngoingQuestsManagerPropertiesBaseKey = "ongoingQuestsManager";
inline constexpr std::string_view OngoingQuestPropertiesTypeKey = "ongoingQuest";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct OngoingQuestsManagerProperties : FixedSlot<Korv::OngoingQuestsManagerProperties> {};
}  // namespace Slots

}  // namespace Korv
