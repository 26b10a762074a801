/*
 * Holds two objects with a saved entry each, kept apart from the game session; pausing and
 * releasing go to the server alone, while Serialize asks both to write themselves.
 */
#pragma once
// What survives even a fresh game, on the save's forever root: the
// social-network link state and the server connections.
#include <memory>

#include "backend/FacebookStateManager.h"
#include "backend/GameServer.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class Device;

class Forever {
public:
    static constexpr const char* FacebookStateManagerKey = "FacebookStateManager";
    static constexpr const char* GameServerKey = "GameServer";

    // Without a purchase root the server is given a default-constructed dictionary.
    Forever(StorageDictionary storage, Device& device, StorageDictionary purchaseRoot = StorageDictionary());
    Forever(const Forever&) = delete;
    Forever& operator=(const Forever&) = delete;

    Korv::FacebookStateManager& FacebookStateManager() { return *_facebookStateManager; }
    Korv::GameServer& GameServer() { return *_gameServer; }

    void ApplicationPaused(bool paused) { _gameServer->ApplicationPaused(paused); }
    void Release() { _gameServer->Release(); }
    void Serialize() const {
        _facebookStateManager->Serialize();
        _gameServer->Serialize();
    }

private:
    // Declared first, since the two members below are initialized after it and read their entries
    // from it.
    StorageDictionary _storage;
    std::unique_ptr<Korv::FacebookStateManager> _facebookStateManager;
    std::unique_ptr<Korv::GameServer> _gameServer;
};

}  // namespace Korv
