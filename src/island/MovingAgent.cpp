/*
 * Advances an agent by the game time since its last update and announces its removal when the
 * subclass reports that it cannot go on.
 */
#include "island/MovingAgent.h"

#include "core/services/Timing.h"

namespace Korv {

MovingAgent::MovingAgent(const Timing* timing) : _timing(timing), _lastPositionUpdateTime(Now()) {}

double MovingAgent::Now() const { return _timing ? _timing->GameTime() : 0.0; }

void MovingAgent::Update(float speed) {
    // A removal drops the owner's reference while this call still runs.
    const std::shared_ptr<MovingAgent> keepAlive = weak_from_this().lock();
    const double now = Now();
    const double deltaTime = now - _lastPositionUpdateTime;
    // With no time passed the subclass is not asked, so a paused clock can never remove an agent.
    if (deltaTime > 0.0 && !UpdatePositionAndAngle(speed, deltaTime)) FireRemovedEvent();
    _lastPositionUpdateTime = now;
}

void MovingAgent::FireRemovedEvent() {
    const std::shared_ptr<MovingAgent> keepAlive = weak_from_this().lock();
    OnRemoving();
    RemovedEvent.Fire(this);
}

}  // namespace Korv
