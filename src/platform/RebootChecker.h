#pragma once
// Stand-in for the maker's reboot-checker plugin: two static calls, as the
// plugin offers them. On this platform a restart is detected from the
// kernel's boot id (/proc/sys/kernel/random/boot_id), compared with the one
// seen at the last check, which is kept in the device preferences.
//
// Tests replace the implementation (a plugin that is missing, answers a
// chosen value or throws) with ScopedRebootChecker.
#include <memory>
#include <string>

namespace Korv::Platform {

class IRebootChecker {
public:
    virtual ~IRebootChecker() = default;
    // May throw, as a native call may.
    virtual bool SupportsRebootCheck() = 0;
    virtual bool GetHasRebootedSinceLastCheck() = 0;
};

// The boot-id implementation.
class BootIdRebootChecker final : public IRebootChecker {
public:
    // bootIdPath and the preference key can be changed for tests.
    explicit BootIdRebootChecker(std::string bootIdPath = "/proc/sys/kernel/random/boot_id",
                                 std::string preferenceKey = "rebootchecker_last_boot_id");
    bool SupportsRebootCheck() override;
    bool GetHasRebootedSinceLastCheck() override;

private:
    std::string ReadBootId() const;
    std::string bootIdPath_;
    std::string preferenceKey_;
};

class RebootChecker {
public:
    static bool supportsRebootCheck();
    static bool getHasRebootedSinceLastCheck();

    // Replaces the implementation; null restores the boot-id one. Returns the
    // previous one.
    static std::shared_ptr<IRebootChecker> SetImplementation(std::shared_ptr<IRebootChecker> implementation);
};

class ScopedRebootChecker {
public:
    explicit ScopedRebootChecker(std::shared_ptr<IRebootChecker> implementation)
        : previous_(RebootChecker::SetImplementation(std::move(implementation))) {}
    ~ScopedRebootChecker() { RebootChecker::SetImplementation(previous_); }
    ScopedRebootChecker(const ScopedRebootChecker&) = delete;
    ScopedRebootChecker& operator=(const ScopedRebootChecker&) = delete;

private:
    std::shared_ptr<IRebootChecker> previous_;
};

}  // namespace Korv::Platform
