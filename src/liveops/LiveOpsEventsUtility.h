#pragma once
// Texts shown for events.
#include <string>
#include <vector>

#include "content/types/ILocalizedString.h"
#include "core/Decimal.h"

namespace Korv {

class LiveOpsEvent;

namespace LiveOpsEventsUtility {
// "-30%" for a sale whose multiplier is 0.7; the text "sale" for any other event.
Translation::ILocalizedStringPtr GetDiscountPercentageText(const LiveOpsEvent& liveOpsEvent);
// "x1.5" with up to the given number of decimals.
Translation::ILocalizedStringPtr GetMultiplierText(Decimal multiplier, int decimals);
// Same count and equal strings at every index.
bool CompareProperties(const std::vector<std::string>& a, const std::vector<std::string>& b);
}  // namespace LiveOpsEventsUtility

}  // namespace Korv
