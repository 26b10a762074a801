#pragma once
// The application's model root: loads and migrates the save, loads the
// island layouts, and owns what outlives a play session (the device record,
// the server connections, the quit request) and the current session.
#include <memory>
#include <vector>

#include "core/storage/StorageDictionary.h"
#include "game/Device.h"
#include "game/Forever.h"
#include "game/Game.h"
#include "game/constants/GameQuitter.h"
#include "island/types/IslandSetup.h"

namespace Korv {

class Model {
public:
    static constexpr const char* IslandSetupsFolder = "IslandSetups/";

    // The save's roots, for a model that works without the save store
    // (tools, tests).
    struct Roots {
        StorageDictionary game;
        StorageDictionary forever;
        StorageDictionary device;
        StorageDictionary purchase;
    };

    // Loads and migrates the save, loads the island layouts, builds the
    // device record, the cross-session objects and the quit request.
    Model();
    Model(Roots roots, std::vector<IslandSetupPtr> islandSetups);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // The current play session, or null between sessions.
    Korv::Game* Game() const { return _game.get(); }
    // Stops the running session, builds a new one on the game root and
    // hooks it into every save. A first start-up ends with one save, so the
    // new install id is kept from now on.
    Korv::Game& StartGame();
    // Unhooks the session from saving, releases it and forgets it.
    void StopGame();
    // StartGame for a game root replaced in play (the cloud's city): the
    // replaced session is released but kept until DropReplacedGame, since
    // the scene's views still point into it until the scene is built again.
    Korv::Game& ReplaceGame();
    // Called when a game scene starts: the views of a replaced session are gone.
    void DropReplacedGame() { _replacedGame.reset(); }
    bool HoldsReplacedGame() const { return _replacedGame != nullptr; }
    // Puts a session built elsewhere in place of the running one (released
    // first); saving follows whichever session is set. Null is StopGame.
    void SetGame(std::unique_ptr<Korv::Game> game);
    // Unhooks from saving and releases everything; the session stays set.
    void Release();
    void ApplicationPaused(bool paused);
    // Lets the session know, then releases everything.
    void ApplicationQuit();

    // Start and end of every save while a session runs.
    void OnSerialize();
    void OnSerialized();

    Korv::Forever& Forever() { return *_forever; }
    Korv::Device& Device() { return *_device; }
    Korv::GameQuitter& GameQuitter() { return _gameQuitter; }
    const std::vector<IslandSetupPtr>& IslandSetups() const { return _islandSetups; }

private:
    Model(Roots roots, std::vector<IslandSetupPtr> islandSetups, bool fromStore);
    static Roots LoadStore();
    static std::vector<IslandSetupPtr> LoadIslandSetups();
    StorageDictionary GameRoot() const;
    Korv::Game& BeginGame();

    bool _fromStore;
    Roots _roots;
    std::vector<IslandSetupPtr> _islandSetups;
    std::unique_ptr<Korv::Device> _device;
    std::unique_ptr<Korv::Forever> _forever;
    Korv::GameQuitter _gameQuitter;
    std::unique_ptr<Korv::Game> _game;
    std::unique_ptr<Korv::Game> _replacedGame;
    Subscription _serialize;
    Subscription _serialized;
};

}  // namespace Korv
