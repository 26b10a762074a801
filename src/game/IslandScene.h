#pragma once
// The island scene the executable shows until the game scene lands: an
// island of the packaged layouts with a demo town (roads, placeholder
// buildings, the layout's special buildings, expansion signs, chests and
// scenery) over a plain sea, the island camera, touch and mouse input, and a
// view for every tile. It owns the models it needs.
#include <memory>
#include <string>

#include "island/IslandId.h"

namespace Korv {

class Camera;
class Island;
class IslandCameraOperatorView;
class IslandInput;
class IslandIsometricGridView;
class PopupManager;
class RoadAgentSpawnerView;
class WeatherManagerView;

class IslandScene {
public:
    // Builds the scene in the engine's active scene; null (logged) when the
    // layout cannot be loaded.
    static std::unique_ptr<IslandScene> Build(IslandId islandId = IslandId::Island01, bool demoTown = true);
    ~IslandScene();
    IslandScene(const IslandScene&) = delete;
    IslandScene& operator=(const IslandScene&) = delete;

    Korv::Island& Island();
    Camera* IslandCamera() const;
    IslandIsometricGridView* GridView() const;
    IslandCameraOperatorView* CameraView() const;
    IslandInput* Input() const;
    RoadAgentSpawnerView* RoadAgentsView() const;
    WeatherManagerView* Weather() const;
    Korv::PopupManager& PopupManager();

private:
    struct State;
    explicit IslandScene(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};

}  // namespace Korv
