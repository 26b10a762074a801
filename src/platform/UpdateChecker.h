#pragma once
// The platform's in-app update service, as the maker's update plugin offers
// it: a pending-update check, a version check, a download request and an
// install dialog, each answered later through the callbacks, on whatever
// thread the platform uses. Disposing the checker drops the callbacks.
#include <functional>
#include <memory>
#include <string>

namespace Korv {

struct UpdateCheckerCallbacks {
    std::function<void(bool success, int version)> latestVersionResolved;
    std::function<void()> updateReadyForInstall;
    std::function<void(bool hasStalledUpdate)> stalledUpdateCheckCompleted;
};

// The install dialog's texts, translated when the checker is made.
struct UpdateDialogTexts {
    std::string title;
    std::string message;
    std::string installButton;
    std::string ignoreButton;
};

class IUpdateChecker {
public:
    virtual ~IUpdateChecker() = default;
    virtual void PerformUpdateCheck() = 0;
    virtual void RequestDownloadUpdate() = 0;
    virtual void RequestInstallUpdate() = 0;
    virtual void CheckForStalledUpdate() = 0;
};

using UpdateCheckerFactory =
    std::function<std::unique_ptr<IUpdateChecker>(UpdateCheckerCallbacks, UpdateDialogTexts)>;

// The desktop has no store update service: no update is ever pending, and a
// version check fails at once (so the weekly cooldown still restarts).
// Answers come straight back on the calling thread; nothing throws.
class DesktopUpdateChecker final : public IUpdateChecker {
public:
    DesktopUpdateChecker(UpdateCheckerCallbacks callbacks, UpdateDialogTexts texts)
        : _callbacks(std::move(callbacks)), _texts(std::move(texts)) {}

    void PerformUpdateCheck() override {
        if (_callbacks.latestVersionResolved) _callbacks.latestVersionResolved(false, 0);
    }
    void RequestDownloadUpdate() override {}
    void RequestInstallUpdate() override {}
    void CheckForStalledUpdate() override {
        if (_callbacks.stalledUpdateCheckCompleted) _callbacks.stalledUpdateCheckCompleted(false);
    }

    const UpdateDialogTexts& Texts() const { return _texts; }

    static UpdateCheckerFactory Factory() {
        return [](UpdateCheckerCallbacks callbacks, UpdateDialogTexts texts) -> std::unique_ptr<IUpdateChecker> {
            return std::make_unique<DesktopUpdateChecker>(std::move(callbacks), std::move(texts));
        };
    }

private:
    UpdateCheckerCallbacks _callbacks;
    UpdateDialogTexts _texts;
};

}  // namespace Korv
