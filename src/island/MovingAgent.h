#pragma once
// Anything with a grid position and a heading that moves on the game clock.
// It moves only when its view calls Update, by the game time passed since
// the previous call.
#include <memory>

#include "core/Event.h"
#include "island/GridPoint.h"

namespace Korv {

class Timing;

class MovingAgent : public std::enable_shared_from_this<MovingAgent> {
public:
    virtual ~MovingAgent() = default;
    MovingAgent(const MovingAgent&) = delete;
    MovingAgent& operator=(const MovingAgent&) = delete;

    // speed in grid units per game-time second.
    void Update(float speed);
    // Tells every listener that the agent is gone.
    void Remove() { FireRemovedEvent(); }

    GridPoint Position() const { return _position; }
    float Angle() const { return _angle; }

    Event<MovingAgent*> RemovedEvent;

protected:
    // A null timing is a clock that never moves.
    explicit MovingAgent(const Timing* timing);

    // False: the agent cannot go on.
    virtual bool UpdatePositionAndAngle(float speed, double deltaTime) = 0;
    // Runs before the listeners hear of a removal.
    virtual void OnRemoving() {}
    void FireRemovedEvent();

    void SetPosition(GridPoint position) { _position = position; }
    void SetAngle(float angle) { _angle = angle; }

private:
    double Now() const;

    const Timing* _timing;
    double _lastPositionUpdateTime;
    GridPoint _position;
    float _angle = 0.0f;
};

}  // namespace Korv
