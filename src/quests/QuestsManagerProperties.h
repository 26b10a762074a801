#pragma once
// Not a balancing object of its own: the quest managers, gathered from their balancing objects.
// The registry builds it once.

#include "content/properties/FixedSlot.h"
#include <memory>
#include <vector>

namespace Korv {

class DailyQuestsManagerProperties;
class OngoingQuestsManagerProperties;

class QuestsManagerProperties {
public:
    QuestsManagerProperties(std::shared_ptr<Korv::OngoingQuestsManagerProperties> ongoingQuestsManagerProperties,
                            std::shared_ptr<Korv::DailyQuestsManagerProperties> dailyQuestsManagerProperties);

    const std::shared_ptr<Korv::OngoingQuestsManagerProperties>& OngoingQuestsManagerProperties() const {
        return _ongoingQuestsManagerProperties;
    }
    const std::shared_ptr<Korv::DailyQuestsManagerProperties>& DailyQuestsManagerProperties() const {
        return _dailyQuestsManagerProperties;
    }

private:
    std::shared_ptr<Korv::OngoingQuestsManagerProperties> _ongoingQuestsManagerProperties;
    std::shared_ptr<Korv::DailyQuestsManagerProperties> _dailyQuestsManagerProperties;
};

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct QuestsManagerProperties : FixedSlot<Korv::QuestsManagerProperties> {};
}  // namespace Slots

}  // namespace Korv
