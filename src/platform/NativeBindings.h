#pragma once
// The facts and actions only the operating system gives: the locale's
// country, device and advertising identifiers, the install referrer, the OS
// version, the native loading spinner and the store pages. The game reaches
// them through NativeBindings::Instance(); this platform's form is
// DesktopNativeBindings.
#include <memory>
#include <string>

namespace Korv {

class INativeBindings {
public:
    virtual ~INativeBindings() = default;
    virtual std::string CountryCode() = 0;
    virtual std::string DeviceUUID() = 0;
    virtual std::string UniqueID() = 0;
    virtual std::string AdvertisingID() = 0;
    virtual std::string VendorID() = 0;
    virtual std::string Referrer() = 0;
    virtual std::string JsonReferrer() = 0;
    virtual std::string DeviceOSVersion() = 0;
    virtual void ShowSpinner() = 0;
    virtual void HideSpinner() = 0;
    virtual void RateThisApp(const std::string& appId, const std::string& title, const std::string& body) = 0;
    virtual void OpenAppInStore(const std::string& appId, const std::string& appUrl, const std::string& referrer) = 0;
    virtual void OpenSubscriptions() = 0;
    virtual void OpenSubscription(const std::string& appId, const std::string& iapId) = 0;
};

// A desktop has no advertising id and no secure device setting: the unique
// and advertising ids are one random GUID and the device id another, each
// made on first read and kept in the device preferences for good, so no id
// the platform hands to advertisers ever leaves the machine. Store pages are
// web pages named by the settings file; headless, they, like the spinner,
// are only logged.
class DesktopNativeBindings final : public INativeBindings {
public:
    static constexpr const char* UniqueIdPreferenceKey = "nativebindings_uniqueID";
    static constexpr const char* DeviceUuidPreferenceKey = "nativebindings_deviceUUID";
    static constexpr const char* SubscriptionsPath = "/store/account/subscriptions";

    explicit DesktopNativeBindings(bool headless = true) : _headless(headless) {}

    // The default locale's country (ICU), cached once known.
    std::string CountryCode() override;
    std::string DeviceUUID() override;
    std::string UniqueID() override { return AdvertisingID(); }
    std::string AdvertisingID() override;
    std::string VendorID() override { return {}; }
    // No install referrer on the desktop.
    std::string Referrer() override { return {}; }
    std::string JsonReferrer() override { return {}; }
    // The kernel's name and release; empty, with an error logged, when unknown.
    std::string DeviceOSVersion() override;
    void ShowSpinner() override;
    void HideSpinner() override;
    void RateThisApp(const std::string& appId, const std::string& title, const std::string& body) override;
    // The referrer text is appended once.
    void OpenAppInStore(const std::string& appId, const std::string& appUrl, const std::string& referrer) override;
    void OpenSubscriptions() override;
    void OpenSubscription(const std::string& appId, const std::string& iapId) override;

    // Tests: how often the locale was asked.
    int CountryLookups() const { return _countryLookups; }

private:
    void Open(const std::string& url);
    static std::string StoredRandomId(const std::string& preferenceKey);

    bool _headless;
    std::string _countryCode;
    std::string _deviceUuid;
    int _countryLookups = 0;
};

class NativeBindings {
public:
    // Made on first use: DesktopNativeBindings, headless until the game
    // says it has a window.
    static INativeBindings& Instance();
    // Replaces the instance (the game at start-up, tests); null goes back
    // to a fresh headless desktop one.
    static void SetInstance(std::shared_ptr<INativeBindings> bindings);
};

}  // namespace Korv
