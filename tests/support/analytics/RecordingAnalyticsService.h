#pragma once
// A local analytics service for tests: records every call as the JSON line
// the file service would write (without the stamp), and scripts every
// outcome of the dependency check, the default app and push deliveries.
// AnalyticsTestScope installs one behind a started adapter.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/FirebaseManager.h"
#include "backend/KorvFirebase.h"
#include "platform/AnalyticsService.h"

namespace Korv::Testing {

class RecordingAnalyticsService final : public LocalAnalyticsService {
public:
    // How the next dependency check ends.
    enum class CheckOutcome { Available, Status, Cancelled, Faulted, ThrowsOnStart, NeverEnds };

    // Answers "running" for its polls, then its final state (or forever).
    struct ScriptedCheck final : AnalyticsDependencyCheck {
        State finalState = State::Completed;
        AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;
        std::string error;
        bool neverEnds = false;
        mutable int pollsLeft = 0;
        mutable int polls = 0;
        State GetState() const override {
            ++polls;
            if (neverEnds) return State::Running;
            if (pollsLeft > 0) {
                --pollsLeft;
                return State::Running;
            }
            return finalState;
        }
        AnalyticsDependencyStatus Status() const override { return status; }
        std::string Error() const override { return error; }
    };

    CheckOutcome checkOutcome = CheckOutcome::Available;
    AnalyticsDependencyStatus failedStatus = AnalyticsDependencyStatus::UnavailableOther;
    // Polls answered "running" before the check ends.
    int pollsUntilDone = 0;
    bool on = true;
    bool defaultAppExists = true;
    bool hasAppThrows = false;
    bool defaultAppNameThrows = false;

    // Every call, in order, as compact JSON: {"kind":...,"name":...,"params":{...}}.
    std::vector<std::string> lines;
    // The user properties alone, (name, value) in order.
    std::vector<std::pair<std::string, std::string>> userProperties;
    int checksStarted = 0;
    int hasAppQueries = 0;

    bool IsOn() const override { return on; }
    std::shared_ptr<AnalyticsDependencyCheck> CheckAndFixDependencies() override;
    std::string DefaultAppName() override;
    bool HasDefaultAppInstance() const override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetCurrentScreen(std::string_view screenName, std::string_view className) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     std::span<const AnalyticsParameter> parameters) override;
    void ActivateApp() override;

    // Push deliveries on this thread, or on a thread of their own (joined).
    void DeliverMessage(OrderedMap<std::string, std::string> data);
    void DeliverToken(const std::string& token);
    void DeliverMessageFromThread(OrderedMap<std::string, std::string> data);
    void DeliverTokenFromThread(const std::string& token);

    // Names of the recorded events only, in order.
    std::vector<std::string> EventNames() const;
    std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }
    // The event names recorded so far, and forgets every record.
    std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names = EventNames();
        Clear();
        return names;
    }
    void Clear() {
        lines.clear();
        userProperties.clear();
    }

    std::shared_ptr<ScriptedCheck> lastCheck;
};

// Installs a recording service and a started adapter over it, as the game
// has them after start-up; restores the previous ones when it goes.
class AnalyticsTestScope {
public:
    explicit AnalyticsTestScope(bool start = true);
    ~AnalyticsTestScope();
    AnalyticsTestScope(const AnalyticsTestScope&) = delete;
    AnalyticsTestScope& operator=(const AnalyticsTestScope&) = delete;

    // Runs the adapter's start-up routine to its end (every poll a frame).
    void Start();

    RecordingAnalyticsService service;
    KorvFirebase* firebase = nullptr;

private:
    LocalAnalyticsService* previousService_ = nullptr;
    std::unique_ptr<IFirebase> previousFirebase_;
    std::unique_ptr<LocalRemoteConfigService> remoteConfig_;
};

}  // namespace Korv::Testing
