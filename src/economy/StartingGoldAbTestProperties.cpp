/*
 * Converts the gold test's 64-bit amounts to text and back for its base class.
 */
#include "economy/StartingGoldAbTestProperties.h"

#include <utility>

#include "core/InvariantNumber.h"

namespace Korv {

StartingGoldAbTestProperties::StartingGoldAbTestProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : LocalAbTestProperties<std::int64_t>(propsDict, std::move(baseKey)) {}

std::string StartingGoldAbTestProperties::ValueToString(const std::int64_t& value) const {
    return std::to_string(value);
}

std::int64_t StartingGoldAbTestProperties::StringToValue(const std::string& text) const {
    std::int64_t value = 0;
    // Text such as "250" gives 250 and "abc" gives 0, so callers cannot tell bad text from a real
    // 0.
    if (!InvariantNumber::TryParseInt64(text, value)) return 0;
    return value;
}

}  // namespace Korv
