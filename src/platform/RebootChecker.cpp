/*
 * Answers whether the device restarted by comparing the current boot id with the one saved at the
 * previous check. The static calls go through Get, which makes the boot-id checker on first use
 * unless another implementation was set. One mutex guards the shared pointer, and the registered
 * reset empties it.
 */
#include "core/GlobalState.h"
#include "platform/RebootChecker.h"

#include <fstream>
#include <mutex>
#include <stdexcept>

#include "core/DevicePreferences.h"

namespace Korv::Platform {

namespace {
std::mutex g_mutex;
std::shared_ptr<IRebootChecker>& Current() {
    static std::shared_ptr<IRebootChecker> current;
    return current;
}
// Returns a shared pointer, so the lock is released before the checker runs and a replacement made
// meanwhile cannot destroy it during the call.
std::shared_ptr<IRebootChecker> Get() {
    std::lock_guard lock(g_mutex);
    auto& c = Current();
    if (!c) c = std::make_shared<BootIdRebootChecker>();
    return c;
}
const bool registeredReset = GlobalState::Register("RebootChecker", [] {
    std::lock_guard lock(g_mutex);
    Current().reset();
});
}  // namespace

BootIdRebootChecker::BootIdRebootChecker(std::string bootIdPath, std::string preferenceKey)
    : bootIdPath_(std::move(bootIdPath)), preferenceKey_(std::move(preferenceKey)) {}

std::string BootIdRebootChecker::ReadBootId() const {
    std::ifstream in(bootIdPath_);
    std::string id;
    if (in) std::getline(in, id);
    return id;
}

bool BootIdRebootChecker::SupportsRebootCheck() { return !ReadBootId().empty(); }

bool BootIdRebootChecker::GetHasRebootedSinceLastCheck() {
    const std::string now = ReadBootId();
    if (now.empty()) throw std::runtime_error("The boot id cannot be read from " + bootIdPath_);
    auto& prefs = DevicePreferences::Shared();
    const std::string last = prefs.GetString(preferenceKey_);
    if (last == now) return false;
    // Saving the new id uses up the answer: with "A" stored and "B" read, this call returns true
    // and the next one false.
    prefs.SetString(preferenceKey_, now);
    prefs.Save();
    // The first check after installation has nothing to compare with; the
    // caller treats an unconfirmed clock as restarted anyway.
    return !last.empty();
}

bool RebootChecker::supportsRebootCheck() { return Get()->SupportsRebootCheck(); }

bool RebootChecker::getHasRebootedSinceLastCheck() { return Get()->GetHasRebootedSinceLastCheck(); }

std::shared_ptr<IRebootChecker> RebootChecker::SetImplementation(std::shared_ptr<IRebootChecker> implementation) {
    std::lock_guard lock(g_mutex);
    // Null when no checker was made yet; passing that null back later makes Get create the boot-id
    // checker.
    auto previous = Current();
    Current() = std::move(implementation);
    return previous;
}

}  // namespace Korv::Platform
