#pragma once
// Keeps the in-game server sync going for the play session: the sync runs
// again 900 s of game time after a success and 60 s after a failure, the
// first wait decided by the start-up sync's outcome.
#include <functional>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/http/WebRequest.h"

namespace Korv {

class Game;
class GameServer;

class ServerSyncer : public Component {
public:
    static constexpr double SyncIntervalAfterSuccess = 900.0;
    static constexpr double SyncIntervalAfterFailure = 60.0;

    // figures gives the play figures each sync sends (the game root knows them).
    void Initialize(GameServer* gameServer, Game* game, std::function<Http::FormFields()> figures = {});
    GameServer* GetGameServer() const { return _gameServer; }
    void OnServerSynced(bool success);
    void OnDestroy() override;

private:
    GameServer* _gameServer = nullptr;
    Game* _game = nullptr;
    std::function<Http::FormFields()> _figures;
    Subscription _synced;
};

}  // namespace Korv
