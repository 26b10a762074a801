#pragma once
// Where live model instances would be registered for comparison with the
// expected counts of ModelHierarchy. The system counts none: the call has no
// effect and exists so that models can keep their registration points.
#include <string>

namespace Korv {

class ModelCounter {
public:
    template <typename T>
    static void RegisterInstance(const T& /*instance*/, const std::string& /*overrideId*/ = {}) {}
};

}  // namespace Korv
