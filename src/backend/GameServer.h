#pragma once
// Owner of every server connection, kept across sessions on the forever
// root's "GameServer" entry: the backend, the web service, the
// cross-promotion client, the store (on the purchase root) and the VIP
// subscriptions.
#include <functional>
#include <memory>

#include "backend/GameSparksServer.h"
#include "backend/WebService.h"
#include "content/properties/PropertiesParser.h"
#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/http/WebRequest.h"
#include "core/services/RoutineRunner.h"
#include "core/storage/StorageDictionary.h"
#include "privacy/CrossPromo.h"
#include "shop/types/IAPStore.h"
#include "shop/types/IStoreWebService.h"
#include "shop/VIPSubscriptionManager.h"

namespace Korv {

class IStoreBilling;
class IWebServiceDevice;
class Settings;

class GameServer {
public:
    static constexpr const char* RoutineRunnerName = "ServerRoutineRunner";
    static constexpr const char* GameSparksServerKey = "GameSparksServer";
    static constexpr const char* WebServiceKey = "WebService";
    static constexpr const char* VIPManagerKey = "VIPManager";

    // The store lives on the purchase root (an empty one while no save is loaded).
    // The player's settings lead the backend sign-in (none: it stays off).
    // The platform store is the local billing on the data folder unless one
    // is given (tests script their own).
    GameServer(StorageDictionary storage, IWebServiceDevice& device, StorageDictionary purchaseRoot = StorageDictionary(),
               Settings* settings = nullptr, IStoreBilling* billing = nullptr);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    Korv::WebService& WebService() { return *_webService; }
    Korv::GameSparksServer& GameSparksServer() { return *_gameSparksServer; }
    Korv::CrossPromo& CrossPromo() { return *_crossPromo; }
    Korv::IAPStore& IAPStore() { return *_iapStore; }
    Korv::VIPSubscriptionManager& VIPSubscriptionManager() { return *_vipSubscriptionManager; }
    Korv::RoutineRunner& RoutineRunner() { return *_routineRunner; }
    // The platform store the game's store talks to.
    IStoreBilling& StoreBilling() { return *_billing; }

    // The web service's "property." overrides with the remote
    // configuration's laid over them.
    PropertiesTable OverriddenGameProperties() const;

    // The web sync succeeded, and so did the remote configuration where that service is up.
    bool LastSyncSuccess() const;
    // The in-game sync: the web API with the play figures (abandoned after
    // 5 s without progress), then the remote configuration; ends by raising
    // ServerSyncEvent with LastSyncSuccess.
    Routine SyncWithServer(std::function<Http::FormFields()> figures);
    void FireServerSyncEvent(bool success) { ServerSyncEvent.Fire(success); }
    Event<bool> ServerSyncEvent;

    void ApplicationPaused(bool paused) { _gameSparksServer->ApplicationPaused(paused); }
    void Release();
    void Serialize() const;

private:
    StorageDictionary _storage;
    std::unique_ptr<Korv::RoutineRunner> _routineRunner;
    std::unique_ptr<Korv::GameSparksServer> _gameSparksServer;
    std::unique_ptr<Korv::WebService> _webService;
    std::unique_ptr<Korv::CrossPromo> _crossPromo;
    std::unique_ptr<IStoreWebService> _storeWeb;
    std::unique_ptr<IStoreBilling> _ownBilling;
    IStoreBilling* _billing = nullptr;
    std::unique_ptr<Korv::IAPStore> _iapStore;
    std::unique_ptr<Korv::VIPSubscriptionManager> _vipSubscriptionManager;
};

}  // namespace Korv
