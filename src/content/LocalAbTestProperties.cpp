#include "content/LocalAbTestProperties.h"

#include "core/services/AntiCheatDateTime.h"

namespace Korv::LocalAbTestPeriod {

DateTime UtcNow() { return AntiCheatDateTime::UtcNow(); }

bool Contains(DateTime start, DateTime end, DateTime utcNow) {
    // Clock values as the parser read them, with no time-zone conversion:
    // a date written without a zone counts as UTC.
    return utcNow >= start && utcNow < end;
}

}  // namespace Korv::LocalAbTestPeriod
