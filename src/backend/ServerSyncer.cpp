/*
 * Repeats the server sync as a chain: each sync event starts one routine that waits, syncs once
 * and ends, and the event of that sync starts the next.
 */
#include "backend/ServerSyncer.h"

#include "backend/GameServer.h"

namespace Korv {

void ServerSyncer::Initialize(GameServer* gameServer, Game* game, std::function<Http::FormFields()> figures) {
    _gameServer = gameServer;
    _game = game;
    _figures = std::move(figures);
    if (!_gameServer) return;
    _synced = _gameServer->ServerSyncEvent.Subscribe([this](bool success) { OnServerSynced(success); });
    OnServerSynced(_gameServer->LastSyncSuccess());
}

void ServerSyncer::OnServerSynced(bool success) {
    // The values are passed as parameters because a coroutine keeps those in its frame, while
    // captures would die with the lambda.
    StartRoutine([](ServerSyncer* self, double wait) -> Routine {
        co_yield WaitForSeconds{wait};
        if (!self->_gameServer) co_return;
        // A local: a temporary in the yield expression would not outlive the suspension.
        Routine sync = self->_gameServer->SyncWithServer(self->_figures);
        co_yield sync;
    }(this, success ? SyncIntervalAfterSuccess : SyncIntervalAfterFailure));
}

void ServerSyncer::OnDestroy() {
    _synced.Reset();
    _gameServer = nullptr;
}

}  // namespace Korv
