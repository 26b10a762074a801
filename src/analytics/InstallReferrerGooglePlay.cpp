/*
 * Reads the install data through static methods of a Java plugin. The getters go through
 * CallStatic, which uses Call to reach the plugin, checks the type of the answer and turns
 * exceptions into a log line and a default value. Initialize uses Call directly, since it has no
 * answer to convert.
 */
#include "analytics/InstallReferrerGooglePlay.h"

#include <exception>

#include "core/Log.h"
#include "platform/AndroidRuntime.h"

namespace Korv {

namespace {

using Platform::AndroidRuntime;
using Platform::JavaError;
using Platform::JavaValue;

// Opens the class, calls, and releases the handle on every path.
JavaValue Call(const char* methodName) {
    auto plugin = AndroidRuntime::Instance().OpenClass(InstallReferrerGooglePlay::NativeClassName);
    // Both callers catch this, so a missing plugin ends as a log line.
    if (!plugin) throw JavaError("The plugin's class could not be opened.");
    return plugin->CallStatic(methodName);
}

// A C++ exception carries no stack trace; the part after "Stacktrace:" stays empty.
std::string Reason(const std::exception& e) { return std::string(e.what()) + "\nStacktrace:\n"; }

}  // namespace

void InstallReferrerGooglePlay::Initialize() {
    try {
        Call("initialize");
    } catch (const std::exception& e) {
        Log::Error(std::string(LogPrefix) + " Failed to Initialize the InstallReferrer. Reason: " + Reason(e));
    }
}

// Empty when the call failed; the plugin's null stays absent.
template <typename T>
std::optional<T> InstallReferrerGooglePlay::CallStatic(const char* methodName, T defaultValue) {
    // The type check stays inside the try, so an answer of the wrong type is logged and replaced
    // like a failed call.
    try {
        const JavaValue value = Call(methodName);
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        // Matches the exact type held and converts nothing.
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        throw JavaError(std::string("'") + methodName + "' answered another type.");
    } catch (const std::exception& e) {
        Log::Error(std::string(LogPrefix) + " Failed to call '" + methodName + "'. Reason: " + Reason(e));
    }
    return defaultValue;
}

std::optional<std::string> InstallReferrerGooglePlay::ReferrerUrl() {
    return CallStatic<std::string>("getReferrerUrl", std::string());
}

std::int64_t InstallReferrerGooglePlay::ReferrerClickTimeStamp() {
    // Null and failure both end as 0 here, so the caller can't tell them apart.
    return CallStatic<std::int64_t>("getReferrerClickTime", 0).value_or(0);
}

std::int64_t InstallReferrerGooglePlay::AppInstallTimeStamp() {
    return CallStatic<std::int64_t>("getAppInstallTime", 0).value_or(0);
}

bool InstallReferrerGooglePlay::InstantExperienceLaunched() {
    return CallStatic<bool>("getInstantExperienceLaunched", false).value_or(false);
}

}  // namespace Korv
