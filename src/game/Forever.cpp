/*
 * Builds the social-network state and the game server, each on its own entry of the forever root,
 * which is moved into _storage first because both are read from it.
 */
#include "game/Forever.h"

#include "core/storage/KeptAside.h"
#include "game/Device.h"

namespace Korv {

// As the device record: a wrong-kind value costs only itself (KeptAside).
Forever::Forever(StorageDictionary storage, Device& device, StorageDictionary purchaseRoot)
    : _storage(std::move(storage)),
      _facebookStateManager(KeptAside::ReadOrKeepAside(_storage, FacebookStateManagerKey,
                                                       [&] {
                                                           return std::make_unique<Korv::FacebookStateManager>(
                                                               _storage.GetStorageDict(FacebookStateManagerKey));
                                                       })),
      _gameServer(KeptAside::ReadOrKeepAside(_storage, GameServerKey, [&] {
          // The server is handed the device and its settings, so the Device has to be built before
          // this object.
          return std::make_unique<Korv::GameServer>(_storage.GetStorageDict(GameServerKey), device, purchaseRoot,
                                                &device.Settings());
      })) {}

}  // namespace Korv
