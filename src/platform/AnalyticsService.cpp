#include "core/GlobalState.h"
#include "platform/AnalyticsService.h"

#include <atomic>
#include <mutex>

#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/StringFormat.h"
#include "platform/FileAnalyticsService.h"

namespace Korv {

namespace {

std::atomic<LocalAnalyticsService*> installed{nullptr};
std::mutex configuredMutex;
// Kept to the end of the process on purpose: the driver flushes it on quit,
// and a writer thread must not be joined during static destruction.
LocalAnalyticsService* configured = nullptr;

std::unique_ptr<LocalAnalyticsService> MakeConfigured() {
    const std::string kind = DeploymentSettings::Get("analytics.service", "file");
    if (kind == "off") return std::make_unique<DisabledAnalyticsService>();
    if (kind != "file" && !kind.empty())
        Log::Warning(Fmt("[Analytics] Unknown analytics.service '{0}'; writing the analytics file.", kind));
    return std::make_unique<FileAnalyticsService>(Paths::PersistentDataDir());
}

}  // namespace

LocalAnalyticsService& LocalAnalyticsServices::Current() {
    if (LocalAnalyticsService* service = installed.load()) return *service;
    std::lock_guard lock(configuredMutex);
    if (!configured) configured = MakeConfigured().release();
    return *configured;
}

LocalAnalyticsService* LocalAnalyticsServices::Install(LocalAnalyticsService* service) {
    return installed.exchange(service);
}

void LocalAnalyticsServices::Reset() {
    std::unique_ptr<LocalAnalyticsService> old;
    {
        std::lock_guard lock(configuredMutex);
        old.reset(configured);
        configured = nullptr;
    }
    // Destroying the file service writes what it still holds.
}

namespace {
const bool registeredReset = GlobalState::Register("LocalAnalyticsServices", [] { LocalAnalyticsServices::Reset(); });
}  // namespace

}  // namespace Korv
