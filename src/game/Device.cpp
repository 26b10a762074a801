/*
 * Reads the device record from its storage dictionary, counts low-memory warnings while the
 * program runs and writes the record back on Serialize. The larger parts are built on
 * sub-dictionaries of one shared root. They are made in the order the members are declared, and
 * that order matters: the user is given the first install version, which is read just before it.
 * The model name comes from the operating system through uname.
 */
#include "game/Device.h"

#include "core/storage/KeptAside.h"
#include "platform/LowMemory.h"

#include <sys/utsname.h>

namespace Korv {

// Each part reads its own entry; a value of the wrong kind there costs only
// that entry's value (KeptAside), never the whole device record.
Device::Device(StorageDictionary storage)
    : _storage(std::move(storage)),
      _firstInstallVersion(KeptAside::ReadOrKeepAside(_storage, FirstInstallVersionKey,
                                                      [&] {
                                                          // Without an entry this counts as the first start on
                                                          // the device, so the running version is taken.
                                                          // Serialize then stores it, and later starts read
                                                          // that value back.
                                                          return _storage.Contains(FirstInstallVersionKey)
                                                                     ? KorvGameVersion(_storage.GetStorageDict(
                                                                           FirstInstallVersionKey))
                                                                     : KorvGameVersion::GetCurrentVersion();
                                                      })),
      _user(KeptAside::ReadOrKeepAside(_storage, UserStorageKey,
                                       [&] {
                                           return std::make_unique<Korv::User>(_storage.GetStorageDict(UserStorageKey),
                                                                               _firstInstallVersion);
                                       })),
      _settings(KeptAside::ReadOrKeepAside(
          _storage, SettingsStorageKey,
          [&] { return std::make_unique<Korv::Settings>(_storage.GetStorageDict(SettingsStorageKey)); })),
      _localAbTestManager(KeptAside::ReadOrKeepAside(_storage, LocalAbTestManagerStorageKey,
                                                     [&] {
                                                         return std::make_unique<Korv::LocalAbTestManager>(
                                                             _storage.GetStorageDict(LocalAbTestManagerStorageKey));
                                                     })),
      _deviceIds(KeptAside::ReadOrKeepAside(
          _storage, DeviceIdsStorageKey,
          [&] { return std::make_unique<Korv::DeviceIds>(_storage.GetStorageDict(DeviceIdsStorageKey)); })),
      _numberOfLowMemoryWarnings(KeptAside::ReadOrKeepAside(_storage, NumberOfLowMemoryWarningsKey, [&] {
          return _storage.Get<std::int32_t>(NumberOfLowMemoryWarningsKey, 0);
      })) {
    // The callback holds this, which stays valid because a Device can be neither copied nor moved.
    _lowMemory = Platform::LowMemoryEvent().Subscribe([this] { OnLowMemory(); });
}

// _lowMemory is declared last and so destroyed first, before the counter its callback increments.
Device::~Device() = default;

// A desktop reports no graphics vendor to the game; the machine's
// architecture stands for the model.
std::string Device::GraphicsDeviceVendor() const { return "unknown"; }

std::string Device::DeviceModel() const {
    utsname name{};
    if (uname(&name) != 0) return "unknown";
    // The hardware name, such as x86_64 or arm64.
    return name.machine;
}

StorageDictionary Device::Serialize() const {
    // These three were built on dictionaries of this root and write themselves. The count, the
    // version and the ids are set by the root below.
    _user->Serialize();
    _settings->Serialize();
    _localAbTestManager->Serialize();
    _storage.Set(NumberOfLowMemoryWarningsKey, _numberOfLowMemoryWarnings);
    _storage.Set(FirstInstallVersionKey, _firstInstallVersion);
    _storage.Set(DeviceIdsStorageKey, *_deviceIds);
    return _storage;
}

}  // namespace Korv
