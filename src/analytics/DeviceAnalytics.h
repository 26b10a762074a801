#pragma once
// Device facts reported once to analytics. Nothing is collected yet.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class IOSDeviceProperties;

class DeviceAnalytics : public UntouchedEntry, public Givens<IOSDeviceProperties> {
public:
    DeviceAnalytics(StorageDictionary storage, IOSDeviceProperties& iosDeviceProperties)
        : UntouchedEntry(std::move(storage)), Givens(iosDeviceProperties) {}
};

}  // namespace Korv
