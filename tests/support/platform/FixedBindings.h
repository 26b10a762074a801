/*
 * Answers platform queries from public strings that a test may reassign between calls; each query
 * copies the current value. Vendor and referrer queries stay empty, and the UI and store calls do
 * nothing.
 */
#pragma once
// Native bindings that answer fixed values: a country and the device's ids.
#include <string>
#include <utility>

#include "platform/NativeBindings.h"

namespace Korv::Testing {

class FixedBindings final : public INativeBindings {
public:
    explicit FixedBindings(std::string country) : country(std::move(country)) {}
    std::string CountryCode() override { return country; }
    std::string DeviceUUID() override { return deviceUUID; }
    std::string UniqueID() override { return uniqueID; }
    // Shares its field with UniqueID, so the two cannot differ.
    std::string AdvertisingID() override { return uniqueID; }
    std::string VendorID() override { return {}; }
    std::string Referrer() override { return {}; }
    std::string JsonReferrer() override { return {}; }
    std::string DeviceOSVersion() override { return osVersion; }
    void ShowSpinner() override {}
    void HideSpinner() override {}
    void RateThisApp(const std::string&, const std::string&, const std::string&) override {}
    void OpenAppInStore(const std::string&, const std::string&, const std::string&) override {}
    void OpenSubscriptions() override {}
    void OpenSubscription(const std::string&, const std::string&) override {}

    // The constructor sets only country; the others are empty until assigned.
    std::string country, deviceUUID, uniqueID, osVersion;
};

}  // namespace Korv::Testing
