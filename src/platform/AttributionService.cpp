#include "platform/AttributionService.h"

#include "core/GlobalState.h"
#include "core/Log.h"

namespace Korv::Platform {

namespace {

struct State {
    bool started = false;
    AttributionConfig config;
};

State& S() {
    static State state;
    return state;
}

const bool registeredReset = GlobalState::Register("AttributionService", [] { S() = State{}; });

}  // namespace

void AttributionService::Start(const AttributionConfig& config) {
    if (S().started) return;
    S().started = true;
    S().config = config;
    // The token names the account: kept out of the log like the other settings' keys.
    Log::Info("[Attribution] Install attribution started in the " + config.environment + " environment.");
}

bool AttributionService::IsStarted() { return S().started; }

const AttributionConfig& AttributionService::Config() { return S().config; }

}  // namespace Korv::Platform
