#include "game/Device.h"

namespace Korv {

Device::Device(StorageDictionary storage)
    : _storage(std::move(storage)),
      _settings(std::make_unique<Korv::Settings>(_storage.GetStorageDict(SettingsStorageKey))) {}

StorageDictionary Device::Serialize() const {
    _storage.Set(SettingsStorageKey, _settings->Serialize());
    return _storage;
}

}  // namespace Korv
