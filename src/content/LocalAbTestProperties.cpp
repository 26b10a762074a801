#include "content/LocalAbTestProperties.h"

#include "core/AntiCheatDateTime.h"

namespace Korv::LocalAbTestPeriod {

DateTime UtcNow() { return AntiCheatDateTime::UtcNow(); }

bool Contains(DateTime start, DateTime end, DateTime utcNow) {
    // The parser reads a zoned date as device local time; comparing its
    // clock value with UTC would shift the period by the device's offset.
    auto asUtc = [](DateTime bound) { return bound.Kind() == DateTimeKind::Local ? bound.ToUniversalTime() : bound; };
    return utcNow >= asUtc(start) && utcNow < asUtc(end);
}

}  // namespace Korv::LocalAbTestPeriod
