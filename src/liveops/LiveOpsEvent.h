#pragma once
// A live-ops event, as far as features read one so far; the event's
// schedule, title and save come with the live-ops features.
#include <memory>

namespace Korv {

class LiveOpsEvent {
public:
    virtual ~LiveOpsEvent() = default;
};

using LiveOpsEventPtr = std::shared_ptr<LiveOpsEvent>;

}  // namespace Korv
