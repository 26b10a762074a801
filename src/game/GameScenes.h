#pragma once
// The game's scenes, registered with the engine by name: the first scene
// (it installs the UI kit and starts the chain), the splash "SplashLumivane",
// the title "Welcome", the loading screen "Loading" and the game "Game".
namespace Korv {

class Engine;

class GameScenes {
public:
    static constexpr const char* FirstSceneName = "Start";

    static void Register(Engine& engine);
    // Loads the first scene, which starts the chain.
    static void Start(Engine& engine);
};

}  // namespace Korv
