/*
 * Records analytics calls as JSON lines in one shared list, which tests then read back or clear.
 * Dependency checks, default app answers and push deliveries follow whatever the test has set on
 * the service beforehand. The scope at the end puts this service and an adapter built over it in
 * the global places, runs the adapter's start-up, and drops what start-up recorded. When the scope
 * goes, the former adapter returns first and the former service second.
 */
#include "support/analytics/RecordingAnalyticsService.h"

#include <thread>

#include "core/Json.h"
#include "engine/MainThreadQueue.h"

namespace Korv::Testing {

namespace {

// std::visit passes on the value in the type the parameter holds, so a number is stored as a
// number and not as text.
JsonObject ParametersObject(std::span<const AnalyticsParameter> parameters) {
    JsonObject params;
    for (const AnalyticsParameter& p : parameters) {
        std::visit([&](const auto& v) { params.Set(p.Name, JsonValue(v)); }, p.Value);
    }
    return params;
}

JsonObject Line(std::string_view kind) {
    JsonObject line;
    line.Set("kind", JsonValue(kind));
    return line;
}

}  // namespace

// The count rises before the throw, so a start that fails is counted too, while lastCheck still
// points at the check before it. The test and the caller share the returned object. With
// pollsUntilDone at 2, GetState answers running twice and gives the final state on the third poll.
std::shared_ptr<AnalyticsDependencyCheck> RecordingAnalyticsService::CheckAndFixDependencies() {
    ++checksStarted;
    if (checkOutcome == CheckOutcome::ThrowsOnStart) throw std::runtime_error("no play services");
    lastCheck = std::make_shared<ScriptedCheck>();
    lastCheck->pollsLeft = pollsUntilDone;
    switch (checkOutcome) {
        case CheckOutcome::Available: break;
        // finalState stays Completed here: the check itself succeeds and only its status reports
        // the failure.
        case CheckOutcome::Status: lastCheck->status = failedStatus; break;
        case CheckOutcome::Cancelled: lastCheck->finalState = AnalyticsDependencyCheck::State::Cancelled; break;
        case CheckOutcome::Faulted:
            lastCheck->finalState = AnalyticsDependencyCheck::State::Faulted;
            lastCheck->error = "update required";
            break;
        // GetState looks at neverEnds before pollsLeft, so pollsUntilDone has no effect on this
        // outcome.
        case CheckOutcome::NeverEnds: lastCheck->neverEnds = true; break;
        case CheckOutcome::ThrowsOnStart: break;
    }
    return lastCheck;
}

std::string RecordingAnalyticsService::DefaultAppName() {
    if (defaultAppNameThrows) throw std::runtime_error("app creation failed");
    return "[DEFAULT]";
}

// The query is counted even when it throws. The cast lets a const override raise the counter,
// which holds only while the service object itself is not declared const.
bool RecordingAnalyticsService::HasDefaultAppInstance() const {
    ++const_cast<RecordingAnalyticsService*>(this)->hasAppQueries;
    if (hasAppThrows) throw std::runtime_error("app lookup failed");
    return defaultAppExists;
}

void RecordingAnalyticsService::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    JsonObject line = Line("event");
    line.Set("name", JsonValue(name));
    line.Set("params", ParametersObject(parameters));
    lines.push_back(Json::Serialize(line));
}

void RecordingAnalyticsService::SetUserId(std::string_view userId) {
    JsonObject line = Line("user_id");
    line.Set("value", JsonValue(userId));
    lines.push_back(Json::Serialize(line));
}

// Kept twice: as a line in call order with everything else, and as a plain pair. Clear empties
// both lists, TakeLines only the first.
void RecordingAnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    JsonObject line = Line("user_property");
    line.Set("name", JsonValue(name));
    line.Set("value", JsonValue(value));
    lines.push_back(Json::Serialize(line));
    userProperties.emplace_back(std::string(name), std::string(value));
}

void RecordingAnalyticsService::SetCurrentScreen(std::string_view screenName, std::string_view className) {
    JsonObject line = Line("screen");
    line.Set("name", JsonValue(screenName));
    line.Set("class", JsonValue(className));
    lines.push_back(Json::Serialize(line));
}

void RecordingAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    JsonObject line = Line("collection");
    line.Set("enabled", enabled);
    lines.push_back(Json::Serialize(line));
}

void RecordingAnalyticsService::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                            std::span<const AnalyticsParameter> parameters) {
    JsonObject line = Line("app_event");
    line.Set("name", JsonValue(name));
    // Without a value the key is left out, so a sum of 0 can be told from no sum.
    if (valueToSum) line.Set("value_to_sum", *valueToSum);
    line.Set("params", ParametersObject(parameters));
    lines.push_back(Json::Serialize(line));
}

// Uses the same kind as LogAppEvent, so EventNames passes over it.
void RecordingAnalyticsService::ActivateApp() {
    JsonObject line = Line("app_event");
    line.Set("name", "fb_mobile_activate_app");
    line.Set("params", JsonObject());
    lines.push_back(Json::Serialize(line));
}

void RecordingAnalyticsService::DeliverMessage(OrderedMap<std::string, std::string> data) {
    MessageReceivedEvent.Fire(AnalyticsPushMessage{std::move(data)});
}

void RecordingAnalyticsService::DeliverToken(const std::string& token) { TokenReceivedEvent.Fire(token); }

// The lambda borrows the argument by reference, so the join must come before the return. It also
// means the event has been fired by the time the test goes on.
void RecordingAnalyticsService::DeliverMessageFromThread(OrderedMap<std::string, std::string> data) {
    std::thread([&] { DeliverMessage(std::move(data)); }).join();
}

void RecordingAnalyticsService::DeliverTokenFromThread(const std::string& token) {
    std::thread([&] { DeliverToken(token); }).join();
}

// Parses the recorded lines again and keeps those of kind "event". After LogEvent("a") and
// ActivateApp() the result is just "a". The name is read as a string without a check, which relies
// on LogEvent having written one.
std::vector<std::string> RecordingAnalyticsService::EventNames() const {
    std::vector<std::string> names;
    for (const std::string& text : lines) {
        JsonValue line = Json::Deserialize(text);
        const JsonObject* object = line.Get<JsonObject>();
        if (!object) continue;
        const JsonValue* kind = object->Find("kind");
        const JsonValue* name = object->Find("name");
        if (kind && name && *kind == JsonValue("event")) names.push_back(*name->Get<std::string>());
    }
    return names;
}

AnalyticsTestScope::AnalyticsTestScope(bool start)
    : remoteConfig_(std::make_unique<LocalRemoteConfigService>(
          [] { return std::optional<LocalRemoteConfigService::Configuration>(); }, TimeSpan::FromSeconds(5))) {
    previousService_ = LocalAnalyticsServices::Install(&service);
    auto firebaseOwned = std::make_unique<KorvFirebase>(service, *remoteConfig_);
    // The plain pointer is taken before the move, as firebaseOwned is empty afterwards.
    firebase = firebaseOwned.get();
    previousFirebase_ = FirebaseManager::Install(std::move(firebaseOwned));
    if (start) Start();
}

// The first Install hands back this scope's adapter, which is destroyed before the service and
// remote config it was built on. Nested scopes must end in reverse order, or an older one would be
// put back over a newer.
AnalyticsTestScope::~AnalyticsTestScope() {
    FirebaseManager::Install(std::move(previousFirebase_));
    LocalAnalyticsServices::Install(previousService_);
}

void AnalyticsTestScope::Start() {
    Routine routine = firebase->Initialize();
    // The bound stops a check that never ends from hanging the test: after 1000 steps the routine
    // is simply dropped. No real time is waited between steps.
    for (int frames = 0; frames < 1000 && routine.MoveNext(); ++frames) {
    }
    service.Clear();
}

}  // namespace Korv::Testing
