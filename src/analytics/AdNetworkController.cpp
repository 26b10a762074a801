/*
 * Starts the attribution service with the app token from the deployment settings. Initialize
 * checks the token's shape first, but a bad one only logs a warning: the service is started either
 * way.
 */
#include "analytics/AdNetworkController.h"

#include <algorithm>

#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "platform/AttributionService.h"

namespace Korv {

namespace {

// The length test matters for an empty token, which std::all_of alone would accept; a capital
// letter fails too.
bool IsTokenShaped(const std::string& token) {
    return token.size() == 12 && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

}  // namespace

std::string AdNetworkController::AdjustAppToken() { return DeploymentSettings::Get(AppTokenSetting, ""); }

void AdNetworkController::Initialize() {
    const std::string token = AdjustAppToken();
    // The service itself would refuse such a token silently; say which setting to mend.
    if (!IsTokenShaped(token))
        Log::Warning(Fmt("[AdNetworkController] The setting {0} is not 12 lower-case letters and digits.",
                         AppTokenSetting));
    Platform::AttributionService::Start({token, AdjustEnvironment});
}

}  // namespace Korv
