#include "core/OrderedMap.h"

#include <atomic>

namespace Korv {

namespace {
// One counter for the whole program, so a stamp names one order of keys
// whichever map (or copy) holds it.
constinit std::atomic<std::uint64_t> lastLayoutStamp{0};
}  // namespace

std::uint64_t NewOrderedMapLayoutStamp() noexcept {
    return lastLayoutStamp.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace Korv
