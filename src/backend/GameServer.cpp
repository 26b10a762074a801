#include "backend/GameServer.h"

#include <string_view>

#include "backend/FirebaseManager.h"

namespace Korv {

GameServer::GameServer(StorageDictionary storage, IWebServiceDevice& device, StorageDictionary purchaseRoot,
                       Settings* settings)
    : _storage(std::move(storage)),
      _routineRunner(std::make_unique<Korv::RoutineRunner>(RoutineRunnerName)),
      _gameSparksServer(std::make_unique<Korv::GameSparksServer>(_storage.GetStorageDict(GameSparksServerKey), settings)),
      _webService(std::make_unique<Korv::WebService>(_storage.GetStorageDict(WebServiceKey), &device,
                                                      _gameSparksServer.get())),
      _crossPromo(std::make_unique<Korv::CrossPromo>()),
      _iapStore(std::make_unique<Korv::IAPStore>(std::move(purchaseRoot))),
      _vipSubscriptionManager(std::make_unique<Korv::VIPSubscriptionManager>(_storage.GetStorageDict(VIPManagerKey))) {}

PropertiesTable GameServer::OverriddenGameProperties() const {
    PropertiesTable overrides;
    constexpr std::string_view prefix = Korv::WebService::OverriddenPropertiesPrefix;
    for (const auto& [key, value] : _webService->Properties()) {
        if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0)
            overrides[key.substr(prefix.size())] = value;
    }
    for (const auto& [key, value] : FirebaseManager::RemoteConfig().OverriddenGameProperties()) overrides[key] = value;
    return overrides;
}

void GameServer::Release() {
    _routineRunner->Release();
    _gameSparksServer->Release();
    _iapStore->Release();
    _crossPromo->Release();
}

void GameServer::Serialize() const {
    _webService->Serialize();
    _gameSparksServer->Serialize();
    _vipSubscriptionManager->Serialize();
    _iapStore->Serialize();
}

}  // namespace Korv
