// The two outside services the first scene starts: install attribution,
// once, in production with the settings' token; and the install-referrer
// reader, whose every call opens the plugin's class, calls one method,
// releases the class, and turns any failure into a logged error and the
// call's value on failure.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AdNetworkController.h"
#include "analytics/InstallReferrerGooglePlay.h"
#include "core/DeploymentSettings.h"
#include "core/GlobalState.h"
#include "core/Log.h"
#include "platform/AndroidRuntime.h"
#include "platform/AttributionService.h"

namespace Korv {
namespace {

using Platform::AndroidRuntime;
using Platform::AttributionService;
using Platform::JavaError;
using Platform::JavaValue;

TEST(AdNetworkController, StartsTheServiceOnceInProductionWithTheSettingsToken) {
    // Each row starts the service afresh with one token. The last field says whether the start
    // should log a warning that names the setting.
    struct Case {
        const char* token;
        bool warns;
    };
    // Only the first row, twelve characters in lower case, passes without a warning. The others
    // are empty, in capitals, and eleven characters long; they warn, yet the service still starts
    // with the token exactly as set.
    const Case cases[] = {{"abc123def456", false}, {"", true}, {"ABC123DEF456", true}, {"abc123def45", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        // Without the reset the second row would find the service already running and still see
        // the first row's token.
        GlobalState::ResetAll();  // a service not started yet
        DeploymentSettings::Override({{AdNetworkController::AppTokenSetting, c.token}});
        LogCapture log;
        AdNetworkController::Initialize();
        ASSERT_TRUE(AttributionService::IsStarted());
        EXPECT_EQ(AttributionService::Config().appToken, c.token);
        EXPECT_EQ(AttributionService::Config().environment, "production");
        EXPECT_EQ(log.Contains(LogLevel::Warning, AdNetworkController::AppTokenSetting), c.warns);
        // The empty row is skipped because an empty string is part of every text, so the search
        // would say nothing.
        if (*c.token) { EXPECT_FALSE(log.Contains(c.token)) << "the token stays out of the log"; }

        // This token differs from every row's, so a second start would show up as a changed token
        // in the config.
        DeploymentSettings::Override({{AdNetworkController::AppTokenSetting, "zzzzzzzzzzzz"}});
        AdNetworkController::Initialize();
        EXPECT_EQ(AttributionService::Config().appToken, c.token) << "the service starts once";
    }
}

// A plugin that answers from a table, or throws for a method it lacks.
class FakeRuntime : public Platform::IAndroidRuntime {
public:
    // A std::monostate entry is a call that answers nothing or null; a method with no entry at all
    // makes CallStatic throw.
    std::map<std::string, JavaValue> answers;
    // When false, OpenClass throws before any handle exists, so the open count stays as it was.
    bool hasClass = true;
    std::vector<std::string> calls;
    // Handles alive right now: back at 0 after a call means the class was released.
    int open = 0;

    std::unique_ptr<Platform::IJavaClass> OpenClass(const std::string& className) override {
        if (!hasClass || className != InstallReferrerGooglePlay::NativeClassName)
            throw JavaError("ClassNotFoundException: " + className);
        // The caller owns the handle, which keeps only a reference to this runtime, so the runtime
        // has to outlive it.
        return std::make_unique<Handle>(*this);
    }

private:
    class Handle : public Platform::IJavaClass {
    public:
        explicit Handle(FakeRuntime& runtime) : _runtime(runtime) { ++_runtime.open; }
        // Counting down in the destructor also covers a CallStatic that throws, since unwinding
        // destroys the handle.
        ~Handle() override { --_runtime.open; }
        JavaValue CallStatic(const std::string& method) override {
            // Recorded before the lookup, so a call to a method the table lacks is listed as well.
            _runtime.calls.push_back(method);
            auto answer = _runtime.answers.find(method);
            if (answer == _runtime.answers.end()) throw JavaError("NoSuchMethodError: " + method);
            return answer->second;
        }

    private:
        FakeRuntime& _runtime;
    };
};

TEST(InstallReferrer, AnswersThePluginsValuesAndReleasesItsClassEveryTime) {
    auto runtime = std::make_shared<FakeRuntime>();
    // The two times differ by 42, so mixing up click and install would fail the checks below.
    runtime->answers = {{"initialize", std::monostate{}},
                        {"getReferrerUrl", std::string("utm_source=harbour")},
                        {"getReferrerClickTime", std::int64_t{1700000000}},
                        {"getAppInstallTime", std::int64_t{1700000042}},
                        {"getInstantExperienceLaunched", true}};
    AndroidRuntime::SetInstance(runtime);
    LogCapture log;
    InstallReferrerGooglePlay::Initialize();
    EXPECT_EQ(InstallReferrerGooglePlay::ReferrerUrl(), "utm_source=harbour");
    EXPECT_EQ(InstallReferrerGooglePlay::ReferrerClickTimeStamp(), 1700000000);
    EXPECT_EQ(InstallReferrerGooglePlay::AppInstallTimeStamp(), 1700000042);
    EXPECT_TRUE(InstallReferrerGooglePlay::InstantExperienceLaunched());
    // One plugin call for each call above, in the same order. The list is compared here because
    // the null URL check further down adds another entry.
    EXPECT_EQ(runtime->calls, (std::vector<std::string>{"initialize", "getReferrerUrl", "getReferrerClickTime",
                                                        "getAppInstallTime", "getInstantExperienceLaunched"}));
    EXPECT_EQ(runtime->open, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // A null URL is passed on as absent, not as a failure.
    runtime->answers["getReferrerUrl"] = std::monostate{};
    EXPECT_EQ(InstallReferrerGooglePlay::ReferrerUrl(), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(InstallReferrer, WithoutThePluginEveryCallLogsOneErrorAndAnswersItsValueOnFailure) {
    struct Case {
        const char* name;
        std::shared_ptr<FakeRuntime> runtime;  // null: the desktop's, with no Java at all
    };
    auto noClass = std::make_shared<FakeRuntime>();
    noClass->hasClass = false;
    auto noMethods = std::make_shared<FakeRuntime>();
    auto wrongTypes = std::make_shared<FakeRuntime>();
    // There is no "initialize" entry, so Initialize fails on the missing method; each getter does
    // get an answer, but of a type it can't use.
    wrongTypes->answers = {{"getReferrerUrl", std::int64_t{3}},
                           {"getReferrerClickTime", std::string("soon")},
                           {"getAppInstallTime", true},
                           {"getInstantExperienceLaunched", std::string("yes")}};
    const Case cases[] = {{"desktop", nullptr}, {"no class", noClass}, {"no methods", noMethods},
                          {"wrong types", wrongTypes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AndroidRuntime::SetInstance(c.runtime);
        LogCapture log;
        InstallReferrerGooglePlay::Initialize();
        // An assertion that stops the test, because the next check reads the first message.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        // rfind with position 0 can match only at the very start, so a result of 0 means the
        // message begins with this prefix.
        EXPECT_EQ(log.Messages(LogLevel::Error)[0].rfind(
                      "[InstallReferrerGooglePlay] Failed to Initialize the InstallReferrer. Reason: ", 0),
                  0u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\nStacktrace:\n"));
        // Drops the error from Initialize, so the count of 4 below belongs to the four getters
        // alone.
        log.Clear();
        // A failed call answers an empty string, unlike a null URL from a working plugin, which
        // comes back as std::nullopt.
        EXPECT_EQ(InstallReferrerGooglePlay::ReferrerUrl(), "");
        EXPECT_EQ(InstallReferrerGooglePlay::ReferrerClickTimeStamp(), 0);
        EXPECT_EQ(InstallReferrerGooglePlay::AppInstallTimeStamp(), 0);
        EXPECT_FALSE(InstallReferrerGooglePlay::InstantExperienceLaunched());
        EXPECT_EQ(log.Count(LogLevel::Error), 4u) << "one error a call";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[InstallReferrerGooglePlay] Failed to call 'getReferrerUrl'. Reason: "));
        if (c.runtime) { EXPECT_EQ(c.runtime->open, 0) << "released after a failed call too"; }
    }
    // Takes the last fake out again, so that tests running later in the same process don't reach
    // it.
    AndroidRuntime::SetInstance(nullptr);
}

}  // namespace
}  // namespace Korv
