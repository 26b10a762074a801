/*
 * Moves an agent along tile paths by distance and lets it carry a balloon. Each step adds the
 * distance covered to the offset in the current tile and hops from path to path until the
 * remainder fits; a false result means there is no path to follow. Road lookups fill one reused
 * list, from which a path is picked. Giving the agent a balloon and losing it by expiry fire the
 * same event, with null after an expiry.
 */
#include "island/RoadAgent.h"

#include <algorithm>

#include "core/EnumExtensions.h"
#include "core/LumiLinq.h"
#include "island/IslandEnumExtensions.h"
#include "island/IsometricGrid.h"
#include "island/Road.h"
#include "island/WalkerBalloon.h"

namespace Korv {

RoadAgent::RoadAgent(std::shared_ptr<const Korv::WalkerProperties> walkerProperties, const Timing* timing,
                     IsometricGrid& isometricGrid, Korv::IslandId islandId, Korv::RoadType roadType, const Road& road)
    : MovingAgent(timing),
      _isometricGrid(&isometricGrid),
      _walkerProperties(std::move(walkerProperties)),
      _walkerType(EnumExtensions::ToWalkerType(roadType)),
      _roadType(roadType),
      _islandId(islandId) {
    _pathCache.reserve(4);
    _path = GetRandomPath(road);
}

RoadAgent::~RoadAgent() = default;

bool RoadAgent::UpdatePositionAndAngle(float speed, double deltaTime) {
    if (!_path) return false;
    // The time is capped, then the old offset is added: 2 s at speed 0.5 from offset 0.25 gives
    // 1.25, which on paths of length 1 crosses into the next tile and ends at 0.25 there.
    float d = static_cast<float>(std::min(MaxDeltaTime, deltaTime)) * speed + _amountTraveledInTile;
    while (d > 0.0f) {
        if (d < _path->TotalDistance()) {
            _amountTraveledInTile = d;
            SetPosition(_path->Position(d));
            SetAngle(_path->Rotation(d));
            return true;
        }
        d -= _path->TotalDistance();
        if (!TryFindNextPath()) return false;
    }
    return true;
}

bool RoadAgent::TryFindNextPath() {
    const Direction exit = _path->ExitDirection();
    const auto* road = dynamic_cast<const Road*>(_isometricGrid->FindGridObject(_path->GetExitIndex()));
    if (!road || !EnumExtensions::Contains(road->RoadType(), _roadType)) return false;
    // Leaving by one side means entering the next tile by the opposite one. The agent's state
    // changes only after the checks below and above have passed, so a failure keeps the old path.
    RoadAgentPathPtr next = GetRandomPathFromDirection(*road, EnumExtensions::Opposite(exit));
    if (!next) return false;
    _path = std::move(next);
    _amountTraveledInTile = 0.0f;
    _isVisible = IsVisibleOnRoad(*road);
    return true;
}

RoadAgentPathPtr RoadAgent::GetRandomPath(const Road& road) {
    _pathCache.clear();
    road.GetPathsNonAlloc(_roadType, _pathCache);
    return PickRandomPath(_pathCache);
}

RoadAgentPathPtr RoadAgent::GetRandomPathFromDirection(const Road& road, Direction entryDirection) {
    // The road appends to the list, so without this the paths of an earlier tile could be picked.
    _pathCache.clear();
    road.GetPathsFromDirectionNonAlloc(_roadType, entryDirection, _pathCache);
    return PickRandomPath(_pathCache);
}

RoadAgentPathPtr RoadAgent::PickRandomPath(std::vector<RoadAgentPathPtr>& list) {
    if (list.empty()) return nullptr;
    if (list.size() == 1) return list.front();
    // With an even shuffle, taking the first onward path gives each onward path the same chance:
    // of two onward paths and one U-turn, each onward one wins half the time.
    LumiLinq::Shuffle(list);
    for (const auto& path : list) {
        if (path->ExitDirection() != path->EntryDirection()) return path;
    }
    return nullptr;
}

bool RoadAgent::IsVisibleOnRoad(const Road& road) const {
    // A boat passes under a bridge; cars and people on it stay in sight.
    if (_walkerType != Korv::WalkerType::Boat) return true;
    // A river crossed by a road combines two kinds, so it is not a normal road and hides the boat.
    return road.IsNormalRoad();
}

void RoadAgent::SetWalkerBalloon(std::shared_ptr<Korv::WalkerBalloon> walkerBalloon) {
    _walkerBalloon = std::move(walkerBalloon);
    // Dropping the old subscription keeps a later expiry of the replaced balloon from clearing the
    // new one.
    _balloonExpired.Reset();
    if (_walkerBalloon) {
        _balloonExpired = _walkerBalloon->ExpiredEvent.Subscribe([this](Korv::WalkerBalloon*) { OnWalkerBalloonExpired(); });
    }
    WalkerBalloonChangedEvent.Fire(_walkerBalloon);
}

void RoadAgent::OnWalkerBalloonExpired() {
    _balloonExpired.Reset();
    _walkerBalloon.reset();
    WalkerBalloonChangedEvent.Fire(_walkerBalloon);
}

void RoadAgent::OnRemoving() {
    if (_walkerBalloon) {
        // The expiry handler resets the member, so this copy keeps the balloon alive until Expire
        // returns.
        const auto balloon = _walkerBalloon;
        balloon->Expire();
    }
}

}  // namespace Korv
