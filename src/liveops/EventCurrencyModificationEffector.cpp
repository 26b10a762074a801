/*
 * Ranks a price modifier by the time its active event has left, measured on the anti-cheat clock.
 */
#include "liveops/EventCurrencyModificationEffector.h"

#include <algorithm>

#include "core/services/AntiCheatDateTime.h"

namespace Korv {

float EventCurrencyModificationEffector::Priority() const {
    const auto& active = _query->ActiveEvent();
    if (!active) return 0.0f;
    const double daysLeft = (active->EndDateTime() - AntiCheatDateTime::UtcNow()).TotalDays();
    // 2.5 days left gives 97.5, and 100 days or more give 0. There is no upper limit: a day past
    // the end gives 101.
    return std::max(0.0f, static_cast<float>(100.0 - daysLeft));
}

}  // namespace Korv
