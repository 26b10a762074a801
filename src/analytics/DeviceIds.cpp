/*
 * Reads, refreshes and writes the device's identifiers through one field table, so loading and
 * saving use the same keys.
 */
#include "analytics/DeviceIds.h"

#include "core/storage/StoredFields.h"
#include "platform/NativeBindings.h"

namespace Korv {

const StoredFields<DeviceIds>& DeviceIds::Fields() {
    static const StoredFields<DeviceIds> fields{
        Stored(DeviceUUIDKey, &DeviceIds::_deviceUuid, std::string()),
        Stored(UniqueIDKey, &DeviceIds::_uniqueId, std::string()),
        Stored(AdvertisingIDKey, &DeviceIds::_advertisingId, std::string()),
        Stored(VendorIDKey, &DeviceIds::_vendorId, std::string()),
    };
    return fields;
}

DeviceIds::DeviceIds(const StorageDictionary& storage) {
    // The stored record must be read first: the four assignments below then replace every field,
    // so a saved id never outlives the platform's current one.
    Fields().Read(*this, storage);
    INativeBindings& bindings = NativeBindings::Instance();
    _deviceUuid = bindings.DeviceUUID();
    _uniqueId = bindings.UniqueID();
    _advertisingId = bindings.AdvertisingID();
    _vendorId = bindings.VendorID();
}

StorageDictionary DeviceIds::Serialize() const {
    StorageDictionary storage;
    Fields().Write(*this, storage);
    return storage;
}

}  // namespace Korv
