#pragma once
// The application's model root, as far as the game has it so far: the
// device record, the quit request and the current play session.
#include <memory>

#include "core/storage/StorageDictionary.h"
#include "game/Device.h"
#include "game/Game.h"
#include "game/GameQuitter.h"

namespace Korv {

class Model {
public:
    // The device record on the save's device root (a fresh dictionary while
    // no save is loaded).
    Model();
    explicit Model(StorageDictionary deviceRoot);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // The current play session, or null between sessions.
    Korv::Game* Game() const { return _game.get(); }
    // Replaces the current session with a new one.
    Korv::Game& StartGame();
    void StopGame() { _game.reset(); }

    Korv::Device& Device() { return *_device; }
    Korv::GameQuitter& GameQuitter() { return _gameQuitter; }

private:
    std::unique_ptr<Korv::Device> _device;
    Korv::GameQuitter _gameQuitter;
    std::unique_ptr<Korv::Game> _game;
};

}  // namespace Korv
