#pragma once
// The kinds of live-ops event, as far as features name them so far.
#include <cstdint>

namespace Korv {

enum class LiveOpsEventType : std::int32_t {
    Expansion = 2,
};

}  // namespace Korv
