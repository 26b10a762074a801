/*
 * Calls the platform spinner only when the requester list turns from empty to occupied or back,
 * and registers Reset with the global state. Requesters are compared by address and never
 * dereferenced.
 */
#include "ui/widgets/SpinnerManager.h"

#include <algorithm>

#include "core/GlobalState.h"
#include "platform/LoadingSpinner.h"

namespace Korv {

namespace {
const bool registered = GlobalState::Register("SpinnerManager", [] { SpinnerManager::Reset(); });
}  // namespace

void SpinnerManager::PushSpinnerRequest(const void* requester) {
    if (_spinRequesters.empty()) Platform::LoadingSpinner::ShowSpinner();
    if (std::find(_spinRequesters.begin(), _spinRequesters.end(), requester) == _spinRequesters.end())
        _spinRequesters.push_back(requester);
}

void SpinnerManager::PopSpinnerRequest(const void* requester) {
    auto it = std::find(_spinRequesters.begin(), _spinRequesters.end(), requester);
    // An unknown requester changes nothing, so a surplus withdrawal cannot hide a spinner others
    // still need.
    if (it == _spinRequesters.end()) return;
    _spinRequesters.erase(it);
    if (_spinRequesters.empty()) Platform::LoadingSpinner::HideSpinner();
}

}  // namespace Korv
