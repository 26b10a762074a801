#pragma once
// The balancing of one presents event. It arrives from the schedule as lines
// of the balancing format with the event and is read into a dictionary of
// its own, never into the game's balancing.
#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "core/Decimal.h"
#include "economy/money/Currency.h"

namespace Korv {

class PresentsEventMilestoneProperties : public BaseProperties {
public:
    static constexpr const char* TypeKey = "presentsEventMilestone";
    static constexpr const char* MilestoneKey = "milestone";
    static constexpr const char* RewardKey = "reward";

    PresentsEventMilestoneProperties(const PropertiesDictionary& propsDict, std::string baseKey);
    std::int32_t Milestone() const { return _milestone; }
    const Currency& Reward() const { return _reward; }

private:
    std::int32_t _milestone = 0;
    Currency _reward;
};

class PresentsEventProperties : public BaseProperties {
public:
    static constexpr const char* PropertiesBaseKey = "presentsEvent";
    static constexpr const char* NotificationDaysBeforeEventKey = "notificationDaysBeforeEvent";
    static constexpr const char* NotificationDaysBeforeEventEndKey = "notificationDaysBeforeEventEnd";
    static constexpr const char* TicketToGoldPriceKey = "ticketToGoldPrice";

    // None, with "Failed to parse PresentsEventProperties properties" and
    // the error logged, when the lines do not parse.
    static std::shared_ptr<const PresentsEventProperties> ParseProperties(const std::vector<std::string>& lines);
    explicit PresentsEventProperties(std::shared_ptr<PropertiesDictionary> propsDict);

    std::int32_t NotificationDaysBeforeEvent() const { return _notificationDaysBeforeEvent; }
    std::int32_t NotificationDaysBeforeEventEnd() const { return _notificationDaysBeforeEventEnd; }
    const Decimal& TicketToGoldPrice() const { return _ticketToGoldPrice; }
    // Ascending by milestone; equal milestones keep the order of the lines.
    const std::vector<std::shared_ptr<PresentsEventMilestoneProperties>>& MilestoneProperties() const {
        return _milestoneProperties;
    }

private:
    std::shared_ptr<PropertiesDictionary> _propsDict;
    std::int32_t _notificationDaysBeforeEvent = 7;
    std::int32_t _notificationDaysBeforeEventEnd = 1;
    Decimal _ticketToGoldPrice = Decimal::One;
    std::vector<std::shared_ptr<PresentsEventMilestoneProperties>> _milestoneProperties;
};

using PresentsEventPropertiesPtr = std::shared_ptr<const PresentsEventProperties>;

}  // namespace Korv
