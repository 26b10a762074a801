/*
 * Switches the application's target frame rate between two values, depending on whether the list
 * of requesters is empty.
 */
#include "ui/popups/FPSLimiter.h"

#include <algorithm>

#include "engine/Application.h"

namespace Korv {

void FPSLimiter::Awake() {
    SingletonComponent<FPSLimiter>::Awake();
    // Returning here keeps a duplicate from resetting the rate while the first instance has
    // requesters.
    if (GetGameObject()->IsDestroyRequested()) return;  // a second instance
    GetGameObject()->DontDestroyOnLoad();
    LimitedFPS = LimitedFPSDefault;
    UnlimitedFPS = UnlimitedFPSDefault;
    Application::SetTargetFrameRate(LimitedFPS);
}

void FPSLimiter::PushUnlimitedFPSRequest(const void* requester) {
    if (_unlimitedFPSRequesters.empty()) Application::SetTargetFrameRate(UnlimitedFPS);
    if (!IsHeldBy(requester)) _unlimitedFPSRequesters.push_back(requester);
}

// With two requesters, the first pop leaves the rate at 60 and the second returns it to 30.
// Popping one that is not held removes nothing.
void FPSLimiter::PopUnlimitedFPSRequest(const void* requester) {
    auto it = std::find(_unlimitedFPSRequesters.begin(), _unlimitedFPSRequesters.end(), requester);
    if (it != _unlimitedFPSRequesters.end()) _unlimitedFPSRequesters.erase(it);
    if (_unlimitedFPSRequesters.empty()) Application::SetTargetFrameRate(LimitedFPS);
}

bool FPSLimiter::IsHeldBy(const void* requester) const {
    return std::find(_unlimitedFPSRequesters.begin(), _unlimitedFPSRequesters.end(), requester) !=
           _unlimitedFPSRequesters.end();
}

}  // namespace Korv
