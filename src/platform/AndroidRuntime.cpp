/*
 * Keeps the current runtime in one shared slot that is filled on demand, so an empty slot means
 * the desktop runtime, whose OpenClass throws.
 */
#include "platform/AndroidRuntime.h"

#include "core/GlobalState.h"

namespace Korv::Platform {

namespace {

class DesktopRuntime final : public IAndroidRuntime {
public:
    std::unique_ptr<IJavaClass> OpenClass(const std::string& className) override {
        throw JavaError("No Android runtime on this platform to find " + className + ".");
    }
};

std::shared_ptr<IAndroidRuntime>& Slot() {
    static std::shared_ptr<IAndroidRuntime> runtime;
    return runtime;
}

// Emptying the slot is enough for a reset, because the next Instance() call makes a new
// DesktopRuntime.
const bool registeredReset = GlobalState::Register("AndroidRuntime", [] { Slot().reset(); });

}  // namespace

IAndroidRuntime& AndroidRuntime::Instance() {
    if (!Slot()) Slot() = std::make_shared<DesktopRuntime>();
    return *Slot();
}

void AndroidRuntime::SetInstance(std::shared_ptr<IAndroidRuntime> runtime) { Slot() = std::move(runtime); }

}  // namespace Korv::Platform
