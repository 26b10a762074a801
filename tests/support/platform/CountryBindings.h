/*
 * Answers platform queries for tests that depend on the player's country: the code given at
 * construction is stored and returned unchanged. The other string queries give an empty string,
 * and the spinner, rating and store calls do nothing, so they leave no trace that a test could
 * check.
 */
#pragma once
// Native bindings that answer one country; nothing else is asked of them.
#include <string>
#include <utility>

#include "platform/NativeBindings.h"

namespace Korv::Testing {

class CountryBindings final : public INativeBindings {
public:
    explicit CountryBindings(std::string country) : _country(std::move(country)) {}
    std::string CountryCode() override { return _country; }
    std::string DeviceUUID() override { return {}; }
    std::string UniqueID() override { return {}; }
    std::string AdvertisingID() override { return {}; }
    std::string VendorID() override { return {}; }
    std::string Referrer() override { return {}; }
    std::string JsonReferrer() override { return {}; }
    std::string DeviceOSVersion() override { return {}; }
    void ShowSpinner() override {}
    void HideSpinner() override {}
    void RateThisApp(const std::string&, const std::string&, const std::string&) override {}
    void OpenAppInStore(const std::string&, const std::string&, const std::string&) override {}
    void OpenSubscriptions() override {}
    void OpenSubscription(const std::string&, const std::string&) override {}

private:
    // Private and without a setter, so one object keeps one country.
    std::string _country;
};

}  // namespace Korv::Testing
