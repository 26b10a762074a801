#pragma once
// The mark on a model member that holds owned sub-models: how many live
// instances of that sub-model the system expects. The marks are kept per
// model type in ModelTypeRegistry (C++ has no member attributes).
#include <optional>
#include <string>

namespace Korv {

class ModelCounterAttribute {
public:
    explicit ModelCounterAttribute(int expectedCount, std::optional<std::string> overrideType = std::nullopt,
                                   std::optional<std::string> overrideId = std::nullopt)
        : ModelCounterAttribute(expectedCount, expectedCount, std::move(overrideType), std::move(overrideId)) {}
    // Without an id, a given override type names the node.
    ModelCounterAttribute(int minExpectedCount, int maxExpectedCount, std::optional<std::string> overrideType,
                          std::optional<std::string> overrideId)
        : MinExpectedCount(minExpectedCount),
          MaxExpectedCount(maxExpectedCount),
          OverrideType(std::move(overrideType)),
          OverrideId(overrideId ? std::move(overrideId) : OverrideType) {}

    int MinExpectedCount;
    int MaxExpectedCount;
    // The model type to descend into, when the member's own type is a
    // container or a base type.
    std::optional<std::string> OverrideType;
    // The node's name, when the type's name does not tell instances apart.
    std::optional<std::string> OverrideId;
};

}  // namespace Korv
