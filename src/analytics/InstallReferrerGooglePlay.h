#pragma once
// The bridge to the maker's native install-referrer reader: the link data
// the application was installed with. Every call opens the plugin's class,
// calls one method and releases the class; a failure is logged and answered
// with the value on failure, never thrown. Without the plugin (the desktop)
// every call fails that way and the start goes on.
#include <cstdint>
#include <optional>
#include <string>

namespace Korv {

class InstallReferrerGooglePlay {
public:
    static constexpr const char* NativeClassName = "net.lumivaneworks.installreferrergoogleplay.InstallReferrerGooglePlay";
    static constexpr const char* LogPrefix = "[InstallReferrerGooglePlay]";

    static void Initialize();
    // Empty on failure; absent when the plugin answers null.
    static std::optional<std::string> ReferrerUrl();
    static std::int64_t ReferrerClickTimeStamp();
    static std::int64_t AppInstallTimeStamp();
    static bool InstantExperienceLaunched();

private:
    template <typename T>
    static std::optional<T> CallStatic(const char* methodName, T defaultValue);
};

}  // namespace Korv
