#pragma once
// A fixed balancing object's slot in Properties: a tag type the object's
// feature declares (in namespace Korv::Slots), naming what the slot holds, so
// the balancing root knows no feature's class. Read with
// properties.Fixed<Slots::TheSlot>().
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Korv {

template <typename T>
struct FixedSlot {
    using Value = std::shared_ptr<T>;
};

template <typename T>
struct FixedListSlot {
    using Value = std::vector<std::shared_ptr<T>>;
};

}  // namespace Korv
