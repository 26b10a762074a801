#pragma once
// A car on the roads, a pedestrian on the walkways or a boat on the rivers
// of an island. It follows the path of the tile it crosses and, at the
// tile's end, picks one of the next tile's onward paths at random, turning
// back only at a dead end. When the road ahead is gone it removes itself.
// It may carry a walker balloon.
#include <memory>
#include <vector>

#include "core/Event.h"
#include "island/types/IslandId.h"
#include "island/MovingAgent.h"
#include "island/RoadAgentPath.h"
#include "island/types/RoadType.h"
#include "island/types/WalkerType.h"

namespace Korv {

class IsometricGrid;
class Road;
class WalkerBalloon;
class WalkerProperties;

class RoadAgent : public MovingAgent {
public:
    // Movement after a long absence is capped at this many seconds.
    static constexpr double MaxDeltaTime = 300.0;

    RoadAgent(std::shared_ptr<const Korv::WalkerProperties> walkerProperties, const Timing* timing,
              IsometricGrid& isometricGrid, Korv::IslandId islandId, Korv::RoadType roadType, const Road& road);
    ~RoadAgent() override;

    const std::shared_ptr<const Korv::WalkerProperties>& WalkerProperties() const { return _walkerProperties; }
    Korv::WalkerType WalkerType() const { return _walkerType; }
    Korv::RoadType RoadType() const { return _roadType; }
    Korv::IslandId IslandId() const { return _islandId; }
    const std::shared_ptr<Korv::WalkerBalloon>& WalkerBalloon() const { return _walkerBalloon; }
    bool IsVisible() const { return _isVisible; }
    // The path of the tile being crossed, or null when none could be chosen.
    const RoadAgentPath* CurrentPath() const { return _path.get(); }

    // The spawner gives balloons only to agents that carry none.
    void SetWalkerBalloon(std::shared_ptr<Korv::WalkerBalloon> walkerBalloon);

    Event<const std::shared_ptr<Korv::WalkerBalloon>&> WalkerBalloonChangedEvent;

    // Empty: null. One path: that one, even a U-turn. Otherwise the list is
    // shuffled and the first path that does not turn back wins, or null.
    static RoadAgentPathPtr PickRandomPath(std::vector<RoadAgentPathPtr>& list);

protected:
    bool UpdatePositionAndAngle(float speed, double deltaTime) override;
    // A balloon on an agent that goes would otherwise stay among the
    // island's active balloons; never shown, it would never expire.
    void OnRemoving() override;

private:
    bool TryFindNextPath();
    RoadAgentPathPtr GetRandomPath(const Road& road);
    RoadAgentPathPtr GetRandomPathFromDirection(const Road& road, Direction entryDirection);
    bool IsVisibleOnRoad(const Road& road) const;
    void OnWalkerBalloonExpired();

    IsometricGrid* _isometricGrid;
    std::vector<RoadAgentPathPtr> _pathCache;
    RoadAgentPathPtr _path;
    float _amountTraveledInTile = 0.0f;
    std::shared_ptr<const Korv::WalkerProperties> _walkerProperties;
    Korv::WalkerType _walkerType;
    Korv::RoadType _roadType;
    Korv::IslandId _islandId;
    std::shared_ptr<Korv::WalkerBalloon> _walkerBalloon;
    Subscription _balloonExpired;
    bool _isVisible = true;
};

using RoadAgentPtr = std::shared_ptr<RoadAgent>;

}  // namespace Korv
