#include "game/Forever.h"

namespace Korv {

Forever::Forever(StorageDictionary storage, Device& device, StorageDictionary purchaseRoot)
    : _storage(std::move(storage)),
      _facebookStateManager(
          std::make_unique<Korv::FacebookStateManager>(_storage.GetStorageDict(FacebookStateManagerKey))),
      _gameServer(std::make_unique<Korv::GameServer>(_storage.GetStorageDict(GameServerKey), device,
                                                      std::move(purchaseRoot))) {}

}  // namespace Korv
