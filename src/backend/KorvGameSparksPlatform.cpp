/*
 * Collects the device's facts once, while the adapter is built, and hands them out unchanged
 * afterwards. The key and secret are not kept here but looked up in the deployment settings on
 * each call. Queued actions gather in _pending until the frame update takes the whole list and
 * runs it in the order it was queued.
 */
#include "backend/KorvGameSparksPlatform.h"

#include <sys/utsname.h>

#include <thread>

#include "core/DeploymentSettings.h"
#include "core/Paths.h"
#include "engine/SystemInfo.h"
#include "engine/render/Screen.h"
#include "platform/NativeBindings.h"

namespace Korv {

namespace {

std::string OperatingSystem() {
    // The kernel's name and release joined by a space, such as "Linux 6.1.0"; a failed call leaves
    // the bare name.
    utsname name{};
    if (::uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

}  // namespace

KorvGameSparksPlatform::KorvGameSparksPlatform()
    : _deviceId(NativeBindings::Instance().UniqueID()),
      _deviceOS(OperatingSystem()),
      _platform("LinuxPlayer"),
      _deviceType("Desktop"),
      _persistentDataPath(Paths::PersistentDataDir()) {
    _deviceStats.Set("model", "PC");
    _deviceStats.Set("memory", std::to_string(SystemInfo::SystemMemorySize()) + " MB");
    _deviceStats.Set("os.name", _deviceOS);
    _deviceStats.Set("os.version", _deviceOS);
    // The standard lets this be 0 when the count is unknown, and 0 is then stored.
    _deviceStats.Set("cpu.cores", static_cast<std::int64_t>(std::thread::hardware_concurrency()));
    _deviceStats.Set("cpu.vendor", "x86_64");
    _deviceStats.Set("resolution", std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()));
    _deviceStats.Set("gssdk", SDK());
}

std::string KorvGameSparksPlatform::ApiKey() const { return DeploymentSettings::Get(ApiKeySetting, ""); }
std::string KorvGameSparksPlatform::ApiSecret() const { return DeploymentSettings::Get(ApiSecretSetting, ""); }

void KorvGameSparksPlatform::ExecuteOnMainThread(Action action) {
    std::lock_guard lock(_lock);
    _pending.push_back(std::move(action));
}

void KorvGameSparksPlatform::UpdateFromMainThread() {
    std::vector<Action> current;
    {
        std::lock_guard lock(_lock);
        // Swapping empties _pending in one short step, so queueing threads never wait for the
        // actions themselves.
        current.swap(_pending);
    }
    // Outside the lock: an action may queue another, which waits a frame.
    for (Action& action : current)
        if (action) action();
}

}  // namespace Korv
