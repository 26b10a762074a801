// The desktop's native bindings: identifiers made once and kept, the
// locale's country asked once, and the store pages it opens.
#include <gtest/gtest.h>

#include <regex>

#include "core/DeploymentSettings.h"
#include "core/DevicePreferences.h"
#include "core/Log.h"
#include "platform/LoadingSpinner.h"
#include "platform/NativeBindings.h"
#include "platform/UrlOpener.h"

namespace Korv {
namespace {

// Replaces the process-wide preferences and store addresses for one test and undoes both
// afterwards. The preferences member is filled by its initializer before the constructor's body
// runs, so SetShared gets a finished store although the member is declared further down.
class NativeBindingsTest : public ::testing::Test {
protected:
    NativeBindingsTest() {
        DevicePreferences::SetShared(preferences);
        DeploymentSettings::Set("store.details_url", "https://store.example/details?id=");
        DeploymentSettings::Set("store.web_host", "https://store.example");
        Platform::UrlOpener::ClearOpenedUrls();
    }
    ~NativeBindingsTest() override {
        DevicePreferences::SetShared(nullptr);
        DeploymentSettings::Reload();
    }

    std::shared_ptr<DevicePreferences> preferences = DevicePreferences::InMemory();
};

TEST_F(NativeBindingsTest, TheUniqueIdIsOneRandomGuidKeptForGood) {
    std::string first;
    {
        DesktopNativeBindings bindings;
        first = bindings.UniqueID();
        // regex_match has to cover the whole text, so nothing may stand before or after the
        // lower-case groups of 8, 4, 4, 4 and 12 digits.
        EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
        EXPECT_EQ(bindings.AdvertisingID(), first);
        EXPECT_EQ(preferences->GetString(DesktopNativeBindings::UniqueIdPreferenceKey), first);
    }
    // Another run of the game on the same device.
    DesktopNativeBindings again;
    // The two objects have only the preferences in common, so the same id must have come from
    // there.
    EXPECT_EQ(again.UniqueID(), first);
    EXPECT_EQ(again.AdvertisingID(), first);
    // The device id is a random id of its own, kept as well.
    const std::string device = again.DeviceUUID();
    // 32 hex digits and 4 hyphens.
    EXPECT_EQ(device.size(), 36u);
    EXPECT_NE(device, first);
    EXPECT_EQ(DesktopNativeBindings().DeviceUUID(), device);
}

TEST_F(NativeBindingsTest, FactsWithoutAPlatformSourceAreEmptyTexts) {
    DesktopNativeBindings bindings;
    EXPECT_EQ(bindings.VendorID(), "");
    EXPECT_EQ(bindings.JsonReferrer(), "");
    EXPECT_EQ(bindings.Referrer(), "");
    EXPECT_FALSE(bindings.DeviceOSVersion().empty());
}

TEST_F(NativeBindingsTest, TheCountryIsAskedOfTheLocaleOnce) {
    DesktopNativeBindings bindings;
    const std::string country = bindings.CountryCode();
    EXPECT_EQ(bindings.CountryCode(), country);
    // The locale depends on the machine the test runs on. A country that was found is kept, which
    // makes one lookup for two calls; an empty answer is not kept, so the second call asks again.
    EXPECT_EQ(bindings.CountryLookups(), country.empty() ? 2 : 1);
}

TEST_F(NativeBindingsTest, StorePagesComeFromTheSettingsFile) {
    // The action takes the interface, so the same one can run against a windowed and a headless
    // object.
    struct Case {
        const char* name;
        std::function<void(INativeBindings&)> open;
        std::string url;
    };
    // The first two addresses are built on store.details_url followed by the app id, the other two
    // on store.web_host followed by a path. The referrer text is appended as it is given, with its
    // own ampersand.
    const std::vector<Case> cases{
        {"rate: exactly the given app id, whatever the texts",
         [](INativeBindings& b) { b.RateThisApp("com.example.game", "Rate us", "Please"); },
         "https://store.example/details?id=com.example.game"},
        {"app in store: the referrer once",
         [](INativeBindings& b) { b.OpenAppInStore("com.example.game", "unused", "&referrer=promo"); },
         "https://store.example/details?id=com.example.game&referrer=promo"},
        {"subscriptions over https", [](INativeBindings& b) { b.OpenSubscriptions(); },
         "https://store.example/store/account/subscriptions"},
        {"one subscription: sku, then package",
         [](INativeBindings& b) { b.OpenSubscription("com.example.game", "vip_monthly"); },
         "https://store.example/store/account/subscriptions?sku=vip_monthly&package=com.example.game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::UrlOpener::ClearOpenedUrls();
        // The flag says whether the game runs headless: false hands the page to the opener, true
        // writes it to the log.
        DesktopNativeBindings window(false);
        c.open(window);
        // Comparing the whole list also proves that the page was opened just once. The list is
        // shared by the process, hence the clearing before each half.
        EXPECT_EQ(Platform::UrlOpener::OpenedUrls(), std::vector<std::string>{c.url});

        // Headless, the page is only logged.
        Platform::UrlOpener::ClearOpenedUrls();
        // A new capture for each case, because the address of the first case is also the beginning
        // of the second one's, and a line left from another case could satisfy the check.
        LogCapture log;
        DesktopNativeBindings headless(true);
        c.open(headless);
        EXPECT_TRUE(Platform::UrlOpener::OpenedUrls().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Info, c.url));
    }
}

// Counts the calls that reach the overlay, so the test can tell them from calls that end in the
// log.
class CountingSpinner final : public Platform::ILoadingSpinner {
public:
    void ShowSpinner() override { ++shown; }
    void HideSpinner() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

TEST_F(NativeBindingsTest, TheSpinnerIsTheOverlayWithAWindowAndALogLineHeadless) {
    auto spinner = std::make_shared<CountingSpinner>();
    // Makes the counting spinner the current one until the end of the test, which keeps its own
    // pointer to read the counts.
    Platform::ScopedLoadingSpinner scope(spinner);
    DesktopNativeBindings window(false);
    window.ShowSpinner();
    window.HideSpinner();
    EXPECT_EQ(spinner->shown, 1);
    EXPECT_EQ(spinner->hidden, 1);

    LogCapture log;
    DesktopNativeBindings headless(true);
    headless.ShowSpinner();
    // Still 1 from the windowed object above: the headless call did not reach the overlay.
    EXPECT_EQ(spinner->shown, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Spinner shown"));
}

}  // namespace
}  // namespace Korv
