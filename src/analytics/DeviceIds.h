#pragma once
// The device's identifiers as the native bindings give them, kept on the
// device root's "DeviceIds" entry (written whole at every save).
#include <string>

#include "core/storage/StorageDictionary.h"

namespace Korv {

template <typename Model>
class StoredFields;

class DeviceIds : public IStorable {
public:
    static constexpr const char* DeviceUUIDKey = "DeviceUUID";
    static constexpr const char* UniqueIDKey = "UniqueID";
    static constexpr const char* AdvertisingIDKey = "AdvertisingID";
    static constexpr const char* VendorIDKey = "VendorID";

    // Reads the stored record, then takes the platform's current ids.
    explicit DeviceIds(const StorageDictionary& storage);

    const std::string& DeviceUUID() const { return _deviceUuid; }
    const std::string& UniqueID() const { return _uniqueId; }
    const std::string& AdvertisingID() const { return _advertisingId; }
    const std::string& VendorID() const { return _vendorId; }

    StorageDictionary Serialize() const override;

private:
    static const StoredFields<DeviceIds>& Fields();

    std::string _deviceUuid;
    std::string _uniqueId;
    std::string _advertisingId;
    std::string _vendorId;
};

}  // namespace Korv
