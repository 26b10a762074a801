/*
 * Holds the process's adapter in a single slot, fills it on first use and lets Install or the
 * global reset replace or clear it. Static initialisers register that reset and point the
 * analytics hooks at this manager.
 */
#include "backend/FirebaseManager.h"

#include "backend/KorvFirebase.h"
#include "core/GlobalState.h"
#include "platform/AnalyticsService.h"
#include "platform/RemoteConfigService.h"

namespace Korv {

namespace {

std::unique_ptr<IFirebase>& Slot() {
    static std::unique_ptr<IFirebase> instance;
    return instance;
}

// Kept apart from the slot, so it survives a reset and a newly created adapter gets the same
// service again.
IRemoteConfigService& ProcessRemoteConfigService() {
    static LocalRemoteConfigService service;
    return service;
}

const bool registeredReset = GlobalState::Register("FirebaseManager", [] { Slot().reset(); });

// The analytics facade sends through this adapter.
const bool analyticsHooksSet = [] {
    AnalyticsAdapterHooks& hooks = AnalyticsAdapterHooks::Get();
    // The hooks ask FirebaseManager at each call and keep no adapter, so they follow an Install or
    // a reset.
    hooks.isAvailable = [] { return FirebaseManager::IsAvailable(); };
    hooks.adapter = []() -> IFirebaseAnalytics& { return FirebaseManager::Analytics(); };
    return true;
}();

}  // namespace

IFirebase& FirebaseManager::Instance() {
    std::unique_ptr<IFirebase>& slot = Slot();
    if (!slot) slot = std::make_unique<KorvFirebase>(LocalAnalyticsServices::Current(), ProcessRemoteConfigService());
    return *slot;
}

Routine FirebaseManager::Initialize() { co_yield Instance().Initialize(); }

Routine FirebaseManager::SyncWithServer() { co_yield Instance().SyncWithServer(); }

std::unique_ptr<IFirebase> FirebaseManager::Install(std::unique_ptr<IFirebase> firebase) {
    return std::exchange(Slot(), std::move(firebase));
}

}  // namespace Korv
