#pragma once
// Keeps the session in sync with the backend on a schedule. Until the
// server's sync exists it only keeps the server and the session.
#include "engine/Component.h"

namespace Korv {

class Game;
class GameServer;

class ServerSyncer : public Component {
public:
    void Initialize(GameServer* gameServer, Game* game) {
        _gameServer = gameServer;
        _game = game;
    }
    GameServer* GetGameServer() const { return _gameServer; }

private:
    GameServer* _gameServer = nullptr;
    Game* _game = nullptr;
};

}  // namespace Korv
