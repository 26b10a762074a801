#pragma once
// The local A/B test of the gold a new player starts with (base key
// "startingGoldAbTest"). Values are whole amounts of gold.
#include <cstdint>
#include <string>

#include "content/LocalAbTestProperties.h"

namespace Korv {

class StartingGoldAbTestProperties : public LocalAbTestProperties<std::int64_t> {
public:
    StartingGoldAbTestProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    // Decimal text in the invariant culture.
    std::string ValueToString(const std::int64_t& value) const override;
    // 0 when the text is not a decimal integer.
    std::int64_t StringToValue(const std::string& text) const override;
};

}  // namespace Korv
