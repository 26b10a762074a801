#pragma once
// Balancing data of the ongoing quests (base key "ongoingQuestsManager").
// Built by the balancing registry; the values its feature reads are added with that feature.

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

}  // namespace Korv
