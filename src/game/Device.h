#pragma once
// What belongs to this device, on the save's device root: the version first
// installed here, the player identity, the settings, the local A/B tests,
// the device ids and the low-memory warnings counted.
#include <cstdint>
#include <memory>

#include "analytics/DeviceIds.h"
#include "analytics/LocalAbTestManager.h"
#include "backend/IWebServiceDevice.h"
#include "core/Event.h"
#include "core/GameVersion.h"
#include "core/storage/StorageDictionary.h"
#include "game/User.h"
#include "privacy/Settings.h"

namespace Korv {

class Device : public IStorable, public IWebServiceDevice {
public:
    static constexpr const char* FirstInstallVersionKey = "FirstInstallVersion";
    static constexpr const char* UserStorageKey = "Device";
    static constexpr const char* SettingsStorageKey = "Settings";
    static constexpr const char* LocalAbTestManagerStorageKey = "LocalAbTestManager";
    static constexpr const char* DeviceIdsStorageKey = "DeviceIds";
    static constexpr const char* NumberOfLowMemoryWarningsKey = "NumberOfLowMemoryWarnings";

    explicit Device(StorageDictionary storage);
    ~Device() override;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    const KorvGameVersion& FirstInstallVersion() const { return _firstInstallVersion; }
    Korv::User& User() { return *_user; }
    Korv::Settings& Settings() { return *_settings; }
    const Korv::Settings& Settings() const { return *_settings; }
    Korv::LocalAbTestManager& LocalAbTestManager() { return *_localAbTestManager; }
    const Korv::DeviceIds& DeviceIds() const { return *_deviceIds; }
    std::int32_t NumberOfLowMemoryWarnings() const { return _numberOfLowMemoryWarnings; }
    void SetNumberOfLowMemoryWarnings(std::int32_t count) { _numberOfLowMemoryWarnings = count; }

    void OnLowMemory() { ++_numberOfLowMemoryWarnings; }

    // What the web service sends and keeps of this device.
    std::string WebUserKey() const override { return _user->UserKey(); }
    void SetWebUserKey(const std::string& userKey) override { _user->SetUserKey(userKey); }
    std::string GraphicsDeviceVendor() const override;
    std::string DeviceModel() const override;
    std::string DeviceTypeName() const override { return "Desktop"; }
    // Stops counting low-memory warnings.
    void Release() { _lowMemory.Reset(); }

    // Writes every key into the device root and returns it.
    StorageDictionary Serialize() const override;

private:
    StorageDictionary _storage;
    KorvGameVersion _firstInstallVersion;
    std::unique_ptr<Korv::User> _user;
    std::unique_ptr<Korv::Settings> _settings;
    std::unique_ptr<Korv::LocalAbTestManager> _localAbTestManager;
    std::unique_ptr<Korv::DeviceIds> _deviceIds;
    std::int32_t _numberOfLowMemoryWarnings = 0;
    Subscription _lowMemory;
};

}  // namespace Korv
