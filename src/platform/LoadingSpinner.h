#pragma once
// The platform's loading spinner: two calls, as the maker's native spinner
// plugin offers them (add the overlay, remove it). On this platform the
// spinner is an overlay the game draws itself (SpinnerOverlay).
//
// Tests replace the implementation with ScopedLoadingSpinner.
#include <memory>

namespace Korv::Platform {

class ILoadingSpinner {
public:
    virtual ~ILoadingSpinner() = default;
    // May throw, as a native call may.
    virtual void ShowSpinner() = 0;
    virtual void HideSpinner() = 0;
};

class LoadingSpinner {
public:
    static void ShowSpinner();
    static void HideSpinner();

    // Replaces the implementation; null restores the drawn overlay. Returns
    // the previous one.
    static std::shared_ptr<ILoadingSpinner> SetImplementation(std::shared_ptr<ILoadingSpinner> implementation);
};

class ScopedLoadingSpinner {
public:
    explicit ScopedLoadingSpinner(std::shared_ptr<ILoadingSpinner> implementation)
        : previous_(LoadingSpinner::SetImplementation(std::move(implementation))) {}
    ~ScopedLoadingSpinner() { LoadingSpinner::SetImplementation(previous_); }
    ScopedLoadingSpinner(const ScopedLoadingSpinner&) = delete;
    ScopedLoadingSpinner& operator=(const ScopedLoadingSpinner&) = delete;

private:
    std::shared_ptr<ILoadingSpinner> previous_;
};

}  // namespace Korv::Platform
