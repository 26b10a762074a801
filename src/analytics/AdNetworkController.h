#pragma once
// Starts the install-attribution service when the application starts, in
// its production environment and with the app's token from the settings.
#include <string>

namespace Korv {

class AdNetworkController {
public:
    static constexpr const char* AppTokenSetting = "attribution.app_token";
    static constexpr const char* AdjustEnvironment = "production";

    // The attribution account's token: 12 lower-case letters and digits.
    static std::string AdjustAppToken();
    static void Initialize();
};

}  // namespace Korv
