#pragma once
// A live-ops event, as far as features read one so far; the event's
// schedule, title and save come with the live-ops features.
#include <memory>

#include "core/Decimal.h"

namespace Korv {

class LiveOpsEvent {
public:
    virtual ~LiveOpsEvent() = default;
    // What an extra-XP event multiplies XP earnings by; 1 for other kinds.
    virtual Decimal XPMultiplier() const { return Decimal::One; }
};

using LiveOpsEventPtr = std::shared_ptr<LiveOpsEvent>;

}  // namespace Korv
