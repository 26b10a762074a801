#include "game/Device.h"

#include "core/storage/StoredFields.h"

namespace Korv {

const StoredFields<Device>& Device::Fields() {
    static const StoredFields<Device> fields{
        Stored(SettingsStorageKey, &Device::_settings),
    };
    return fields;
}

Device::Device(StorageDictionary storage) : _storage(std::move(storage)) { Fields().Read(*this, _storage); }

StorageDictionary Device::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
