/*
 * Answers questions about the device from ICU, uname and the device preferences, and sends spinner
 * and store-page requests to the platform helpers, or only to the log when headless. The store
 * methods build an address from the deployment settings and pass it to Open, where the headless
 * check sits. Callers share one instance held in Slot, which is created when first asked for and
 * dropped by the registered reset.
 */
#include "platform/NativeBindings.h"

#include <sys/utsname.h>
#include <unicode/locid.h>

#include "core/DeploymentSettings.h"
#include "core/DevicePreferences.h"
#include "core/GlobalState.h"
#include "core/Guid.h"
#include "core/Log.h"
#include "platform/LoadingSpinner.h"
#include "platform/UrlOpener.h"

namespace Korv {

std::string DesktopNativeBindings::CountryCode() {
    // An empty country is not kept, so a locale without one is looked up, and counted, on each
    // call.
    if (!_countryCode.empty()) return _countryCode;
    ++_countryLookups;
    _countryCode = icu::Locale::getDefault().getCountry();
    return _countryCode;
}

// Saved before it is returned, so an id handed out once is found again on the next start. An empty
// stored value counts as none.
std::string DesktopNativeBindings::StoredRandomId(const std::string& preferenceKey) {
    DevicePreferences& preferences = DevicePreferences::Shared();
    std::string id = preferences.GetString(preferenceKey);
    if (!id.empty()) return id;
    id = Guid::NewGuid();
    preferences.SetString(preferenceKey, id);
    preferences.Save();
    return id;
}

std::string DesktopNativeBindings::DeviceUUID() {
    if (_deviceUuid.empty()) _deviceUuid = StoredRandomId(DeviceUuidPreferenceKey);
    return _deviceUuid;
}

std::string DesktopNativeBindings::AdvertisingID() { return StoredRandomId(UniqueIdPreferenceKey); }

std::string DesktopNativeBindings::DeviceOSVersion() {
    utsname name{};
    if (::uname(&name) != 0) {
        Log::Error("[Korv] Got Exception uname failed");
        return {};
    }
    // For example "Linux 6.1.0".
    return std::string(name.sysname) + " " + name.release;
}

void DesktopNativeBindings::ShowSpinner() {
    if (_headless) {
        Log::Info("[NativeBindings] Spinner shown");
        return;
    }
    Platform::LoadingSpinner::ShowSpinner();
}

void DesktopNativeBindings::HideSpinner() {
    if (_headless) {
        Log::Info("[NativeBindings] Spinner hidden");
        return;
    }
    Platform::LoadingSpinner::HideSpinner();
}

void DesktopNativeBindings::Open(const std::string& url) {
    if (_headless) {
        Log::Info("[NativeBindings] Would open " + url);
        return;
    }
    Platform::UrlOpener::OpenURL(url);
}

// Only the app id matters here; the title and body are ignored.
void DesktopNativeBindings::RateThisApp(const std::string& appId, const std::string&, const std::string&) {
    Open(DeploymentSettings::Get("store.details_url", "") + appId);
}

void DesktopNativeBindings::OpenAppInStore(const std::string& appId, const std::string&, const std::string& referrer) {
    Open(DeploymentSettings::Get("store.details_url", "") + appId + referrer);
}

void DesktopNativeBindings::OpenSubscriptions() {
    Open(DeploymentSettings::Get("store.web_host", "") + SubscriptionsPath);
}

void DesktopNativeBindings::OpenSubscription(const std::string& appId, const std::string& iapId) {
    // For product "pass" and app "game" the path ends in "?sku=pass&package=game".
    Open(DeploymentSettings::Get("store.web_host", "") + SubscriptionsPath + "?sku=" + iapId + "&package=" + appId);
}

namespace {
std::shared_ptr<INativeBindings>& Slot() {
    static std::shared_ptr<INativeBindings> instance;
    return instance;
}
const bool registeredReset = GlobalState::Register("NativeBindings", [] { Slot().reset(); });
}  // namespace

INativeBindings& NativeBindings::Instance() {
    // Also runs after a reset or SetInstance with null, so the reference returned is never to an
    // empty slot. It should not be kept across either, as the slot then lets go of its object.
    if (!Slot()) Slot() = std::make_shared<DesktopNativeBindings>();
    return *Slot();
}

void NativeBindings::SetInstance(std::shared_ptr<INativeBindings> bindings) { Slot() = std::move(bindings); }

}  // namespace Korv
