#pragma once
// What belongs to this device, as far as the game needs it so far: the
// player's settings, on the device root's "Settings" entry.
#include <memory>

#include "core/storage/StorageDictionary.h"
#include "privacy/Settings.h"

namespace Korv {

class Device : public IStorable {
public:
    static constexpr const char* SettingsStorageKey = "Settings";

    explicit Device(StorageDictionary storage);

    Korv::Settings& Settings() { return *_settings; }
    const Korv::Settings& Settings() const { return *_settings; }

    StorageDictionary Serialize() const override;

private:
    static const StoredFields<Device>& Fields();

    StorageDictionary _storage;
    std::unique_ptr<Korv::Settings> _settings;
};

}  // namespace Korv
