#include "game/Device.h"

#include "platform/LowMemory.h"

namespace Korv {

Device::Device(StorageDictionary storage)
    : _storage(std::move(storage)),
      _firstInstallVersion(_storage.Contains(FirstInstallVersionKey)
                               ? KorvGameVersion(_storage.GetStorageDict(FirstInstallVersionKey))
                               : KorvGameVersion::GetCurrentVersion()),
      _user(std::make_unique<Korv::User>(_storage.GetStorageDict(UserStorageKey), _firstInstallVersion)),
      _settings(std::make_unique<Korv::Settings>(_storage.GetStorageDict(SettingsStorageKey))),
      _localAbTestManager(
          std::make_unique<Korv::LocalAbTestManager>(_storage.GetStorageDict(LocalAbTestManagerStorageKey))),
      _deviceIds(std::make_unique<Korv::DeviceIds>(_storage.GetStorageDict(DeviceIdsStorageKey))),
      _numberOfLowMemoryWarnings(_storage.Get<std::int32_t>(NumberOfLowMemoryWarningsKey, 0)) {
    _lowMemory = Platform::LowMemoryEvent().Subscribe([this] { OnLowMemory(); });
}

Device::~Device() = default;

StorageDictionary Device::Serialize() const {
    _user->Serialize();
    _settings->Serialize();
    _localAbTestManager->Serialize();
    _storage.Set(NumberOfLowMemoryWarningsKey, _numberOfLowMemoryWarnings);
    _storage.Set(FirstInstallVersionKey, _firstInstallVersion);
    _storage.Set(DeviceIdsStorageKey, *_deviceIds);
    return _storage;
}

}  // namespace Korv
