#pragma once
// Balancing data of the ongoing quests (base key "ongoingQuestsManager").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class OngoingQuestProperties;

class OngoingQuestsManagerProperties : public BaseProperties {
public:
    OngoingQuestsManagerProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                   std::vector<std::shared_ptr<Korv::OngoingQuestProperties>> ongoingQuestProperties);

    const std::vector<std::shared_ptr<Korv::OngoingQuestProperties>>& OngoingQuestProperties() const {
        return _ongoingQuestProperties;
    }

private:
    std::vector<std::shared_ptr<Korv::OngoingQuestProperties>> _ongoingQuestProperties;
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
