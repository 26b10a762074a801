/*
 * Holds the metadata map and registers its clearing with GlobalState.
 */
#include "analytics/LogMetadata.h"

#include "core/GlobalState.h"

namespace Korv {

std::map<std::string, std::string>& LogMetadata::Entries() {
    // Created on first use, so it works even during static initialization.
    static std::map<std::string, std::string> entries;
    return entries;
}

namespace {
const bool registeredReset = GlobalState::Register("LogMetadata", [] { LogMetadata::Clear(); });
}  // namespace

}  // namespace Korv
