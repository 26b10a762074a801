/*
 * Forwards the spinner calls to a replaceable implementation, which is the drawn SpinnerOverlay
 * unless another is set.
 */
#include "platform/LoadingSpinner.h"

#include <mutex>

#include "platform/SpinnerOverlay.h"

namespace Korv::Platform {
namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<ILoadingSpinner>& Current() {
    static std::shared_ptr<ILoadingSpinner> current = std::make_shared<SpinnerOverlay>();
    return current;
}

// Returns a copy of the pointer, so the lock is not held during the spinner call and the
// implementation outlives a replacement made meanwhile.
std::shared_ptr<ILoadingSpinner> Get() {
    std::lock_guard lock(Mutex());
    return Current();
}

}  // namespace

void LoadingSpinner::ShowSpinner() { Get()->ShowSpinner(); }

void LoadingSpinner::HideSpinner() { Get()->HideSpinner(); }

std::shared_ptr<ILoadingSpinner> LoadingSpinner::SetImplementation(std::shared_ptr<ILoadingSpinner> implementation) {
    std::lock_guard lock(Mutex());
    auto previous = Current();
    Current() = implementation ? std::move(implementation) : std::make_shared<SpinnerOverlay>();
    return previous;
}

}  // namespace Korv::Platform
