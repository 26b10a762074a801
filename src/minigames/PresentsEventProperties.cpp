/*
 * Reads the event's balancing lines into a dictionary and builds typed properties from it, with
 * defaults for absent values. Milestones are separate entries, found by their type and sorted once
 * here, so readers get them in ascending order.
 */
#include "minigames/PresentsEventProperties.h"

#include <algorithm>

#include "content/properties/PropertiesParser.h"
#include "core/Log.h"

namespace Korv {

PresentsEventMilestoneProperties::PresentsEventMilestoneProperties(const PropertiesDictionary& propsDict,
                                                                   std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _milestone(GetProperty<std::int32_t>(MilestoneKey, 0)),
      _reward(GetProperty<Currency>(RewardKey, Currency::Invalid)) {}

// The base is initialised before _propsDict, so the dictionary is dereferenced before the pointer
// is moved from.
PresentsEventProperties::PresentsEventProperties(std::shared_ptr<PropertiesDictionary> propsDict)
    : BaseProperties(*propsDict, PropertiesBaseKey), _propsDict(std::move(propsDict)) {
    _notificationDaysBeforeEvent = GetProperty<std::int32_t>(NotificationDaysBeforeEventKey, 7);
    _notificationDaysBeforeEventEnd = GetProperty<std::int32_t>(NotificationDaysBeforeEventEndKey, 1);
    _ticketToGoldPrice = GetProperty<Decimal>(TicketToGoldPriceKey, Decimal::One);
    for (const std::string& key : _propsDict->GetBaseKeysByKeyValue("type", PresentsEventMilestoneProperties::TypeKey))
        _milestoneProperties.push_back(std::make_shared<PresentsEventMilestoneProperties>(*_propsDict, key));
    // Milestones 50, 10, 50 become 10, 50, 50, with the two 50s in the order the key lookup gave
    // them.
    std::stable_sort(_milestoneProperties.begin(), _milestoneProperties.end(),
                     [](const auto& a, const auto& b) { return a->Milestone() < b->Milestone(); });
}

std::shared_ptr<const PresentsEventProperties> PresentsEventProperties::ParseProperties(
    const std::vector<std::string>& lines) {
    // Covers building the properties as well as parsing, so an exception from either ends in null,
    // which callers must expect.
    try {
        auto dictionary = std::make_shared<PropertiesDictionary>(PropertiesParser::ParsePropertyFileFormat(lines));
        return std::make_shared<const PresentsEventProperties>(std::move(dictionary));
    } catch (const std::exception& e) {
        Log::Error(std::string("Failed to parse PresentsEventProperties properties:\n") + e.what());
        return nullptr;
    }
}

}  // namespace Korv
