/*
 * Fetches the schedule by form POST and turns its entries into events. The constructor loads the
 * stored A/B groups and sends the request; the answer then runs through ParseBody, and each entry
 * through TryParseLiveOpsEvent, which checks it and calls the parser its type has in the manager's
 * table. Accepted events go to the manager, which may still refuse them. A bad entry is dropped
 * without stopping the rest. Release cuts the callback off from this object, since the answer can
 * arrive after it is gone.
 */
#include "liveops/LiveOpsEventsWebManager.h"

#include <algorithm>

#include "analytics/Analytics.h"
#include "core/Log.h"
#include "core/LoopbackUrl.h"
#include "core/StringFormat.h"
#include "core/services/RoutineRunner.h"
#include "core/storage/KeptAside.h"
#include "economy/GameStats.h"
#include "engine/http/WebRequest.h"

namespace Korv {

LiveOpsEventsWebManager::LiveOpsEventsWebManager(StorageDictionary storage, LiveOpsEventsManager& liveOpsEventsManager,
                                                 RoutineRunner& routineRunner, Endpoint endpoint, Form form)
    : _storage(std::move(storage)),
      _liveOpsEventsManager(liveOpsEventsManager),
      _routineRunner(routineRunner),
      _endpoint(std::move(endpoint)),
      _form(std::move(form)) {
    KeptAside::ReadOrKeepAside(_storage, AbTestsKey, [&] { _abTests = _storage.GetDictionary<std::string>(AbTestsKey); });
    // Sent last, when the endpoint, form and stored groups are in place for whatever the answer
    // triggers.
    SendWebRequest();
}

LiveOpsEventsWebManager::~LiveOpsEventsWebManager() { Release(); }

std::string LiveOpsEventsWebManager::GetEndPoint() const {
    std::string url = _endpoint.url;
    if (!url.empty() && url.back() != '/') url += "/";
    return url;
}

void LiveOpsEventsWebManager::SendWebRequest() {
    const std::string url = GetEndPoint();
    // No host and no stand-in: nothing to ask.
    if (url.empty()) return;
    const bool loopbackHttp = _endpoint.allowLoopbackHttp && IsLoopbackHttp(url);
    if (url.rfind("https://", 0) != 0 && !loopbackHttp) {
        Log::Warning("Error pulling Live Ops Events: the live-ops host must be https: '" + url + "'");
        return;
    }
    Http::FormFields fields{{"gameId", _form.gameId},
                            {"platform", _form.platform},
                            {"gameVersion", _form.gameVersion},
                            {"installId", _form.installId ? _form.installId() : std::string()}};
    _request = Http::WebRequest::PostForm(url, std::move(fields));
    _request->SetTimeout(RequestTimeoutSeconds);
    _request->SetStallTimeout(RequestTimeoutSeconds);
    LifeWatch alive = _life.Watch();
    _routineRunner.SendWebRequest(_request, [this, alive](Http::WebRequest& request) {
        // The watch is captured by value and checked before this is touched, because the object
        // may have been destroyed in the meantime.
        if (!alive.Alive()) return;
        // Cleared before the answer is handled, so IsRequestRunning is already false while events
        // are being added.
        _request.reset();
        OnWebRequestCompleted(request);
    });
}

void LiveOpsEventsWebManager::Release() {
    // Ended before the abort, so a completion caused by the abort is ignored. The null check lets
    // the destructor follow an earlier Release without aborting twice.
    _life.End();
    if (_request) {
        _request->Abort();
        _request.reset();
    }
}

void LiveOpsEventsWebManager::OnWebRequestCompleted(Http::WebRequest& request) {
    if (request.IsError()) {
        Log::Warning("Error pulling Live Ops Events: " + request.Error());
        return;
    }
    ParseBody(request.Text());
}

void LiveOpsEventsWebManager::ParseBody(const std::string& body) {
    const JsonValue root = Json::Deserialize(body);
    const JsonObject* object = root.Get<JsonObject>();
    if (!object) {
        Log::Warning("Can't deserialize LiveOpsEvents JSON");
        return;
    }
    // Member names do not matter, only that the value is a list of objects:
    // {"events":[{...},5],"version":3} yields one entry to parse.
    for (const auto& [name, member] : *object) {
        const JsonArray* list = member.Get<JsonArray>();
        if (!list) continue;
        for (const JsonValue& element : *list) {
            const JsonObject* entry = element.Get<JsonObject>();
            if (!entry) continue;
            LiveOpsEventPtr event;
            // False keeps finished events out: the manager drops ids it has recorded as ended.
            if (TryParseLiveOpsEvent(*entry, event)) _liveOpsEventsManager.AddLiveOpsEvent(event, false);
        }
    }
}

void LiveOpsEventsWebManager::LogInvalid(const JsonObject& properties) {
    std::string text = "Invalid live ops event properties:\n";
    bool first = true;
    for (const auto& [name, value] : properties) {
        if (!first) text += "\n";
        first = false;
        text += Fmt("{0}: {1}", name, Json::Serialize(value));
    }
    Log::Warning(text);
}

// Returns true only with an event set; on each refusal liveOpsEvent is null. Checks run from
// player eligibility through timing to type, and some refusals are silent because they are no
// error in the entry.
bool LiveOpsEventsWebManager::TryParseLiveOpsEvent(const JsonObject& properties, LiveOpsEventPtr& liveOpsEvent) {
    liveOpsEvent = nullptr;
    const auto minimumDaysPlayed = LiveOpsJson::Integer(properties, "minimum_days_played");
    if (!minimumDaysPlayed) return false;
    const GameStats* stats = _liveOpsEventsManager.Context().gameStats;
    // Without stats the player counts as day 0, so only entries with a minimum of 0 or less get
    // through. With a minimum of 3, a player on day 2 is refused without a log line.
    const std::int64_t daysPlayed = stats ? stats->TotalDaysSinceCleanGame() : 0;
    if (daysPlayed < *minimumDaysPlayed) return false;
    // Recorded before the timing and type checks, so the group counts even when the entry is
    // refused further down, but not for a player below the minimum days.
    if (const JsonValue* ab = properties.Find("ab_data")) {
        if (const JsonObject* abData = ab->Get<JsonObject>()) {
            const auto test = LiveOpsJson::Integer(*abData, "test");
            const std::string* group = LiveOpsJson::String(*abData, "group");
            if (test && group) UpdateAbTests(*test, *group);
        }
    }
    LiveOpsEventTiming timing;
    bool valid = true;
    // An absent value means no pre-start; one that is present but not a number makes the entry
    // invalid.
    if (properties.Contains("pre_start_days")) {
        const auto days = LiveOpsJson::Number(properties, "pre_start_days");
        valid = days.has_value();
        timing.preStartDays = days.value_or(0.0);
    }
    for (auto [key, out] : {std::pair{"pre_start_announcement_key", &timing.preStartAnnouncementAssetKey},
                            std::pair{"announcement_key", &timing.startAnnouncementAssetKey},
                            std::pair{"end_announcement_key", &timing.endAnnouncementAssetKey}}) {
        if (const std::string* text = LiveOpsJson::String(properties, key)) *out = *text;
    }
    const std::string* type = LiveOpsJson::String(properties, "event_type");
    const auto start = LiveOpsJson::Integer(properties, "start_timestamp");
    const auto end = LiveOpsJson::Integer(properties, "end_timestamp");
    const auto id = LiveOpsJson::Integer(properties, "id");
    if (!valid || !type || !start || !end || !id) {
        LogInvalid(properties);
        return false;
    }
    // The AddDays result is discarded; it is computed only to make an impossible pre-start throw
    // here. A start_timestamp of 864000 is 11 January 1970, and 2 pre-start days lead to 9
    // January, which is fine.
    try {
        // Times no calendar holds are refused here rather than inside the event.
        timing.startDateTime = DateTime::UnixEpoch.AddSeconds(static_cast<double>(*start));
        timing.endDateTime = DateTime::UnixEpoch.AddSeconds(static_cast<double>(*end));
        (void)timing.startDateTime.AddDays(-timing.preStartDays);
    } catch (const std::exception&) {
        LogInvalid(properties);
        return false;
    }
    timing.id = *id;
    const auto& known = LiveOpsEventTypeTable::KnownServerNames();
    // Two cases are kept apart: a name missing from the known list is warned about each time,
    // while a known name without a parser is warned about once per type.
    if (std::find(known.begin(), known.end(), *type) == known.end()) {
        Log::Warning("Unknown LiveOpsEventType: " + *type);
        return false;
    }
    const auto* row = _liveOpsEventsManager.Types().ByServerName(*type);
    if (!row || !row->parse) {
        if (std::find(_warnedUnbuiltTypes.begin(), _warnedUnbuiltTypes.end(), *type) == _warnedUnbuiltTypes.end()) {
            _warnedUnbuiltTypes.push_back(*type);
            Log::Warning("Live ops event type " + *type + " is not built in this version; its events are skipped");
        }
        return false;
    }
    LiveOpsEventTypeTable::Parsed parsed;
    try {
        parsed = row->parse(properties, timing, _liveOpsEventsManager.Context());
    } catch (const std::exception&) {
        // A parser that throws is treated as one that returned no event, so the loop over the
        // schedule goes on.
        parsed = {};
    }
    if (!parsed.event) {
        // A parser can set silent to turn an entry down without having it logged as invalid.
        if (!parsed.silent) LogInvalid(properties);
        return false;
    }
    liveOpsEvent = std::move(parsed.event);
    return true;
}

// A later group for the same test replaces the earlier one. The text is rebuilt from all recorded
// tests, restored ones included: test 12 in group "a" and test 15 in group "b" give "_12a_15b_".
void LiveOpsEventsWebManager::UpdateAbTests(std::int64_t test, const std::string& group) {
    _abTests.Set(std::to_string(test), group);
    std::string text;
    for (const auto& [t, g] : _abTests) text += "_" + t + g;
    if (!_abTests.empty()) text += "_";
    Analytics::SetLiveOpsAbGroupUserProperty(text);
}

StorageDictionary LiveOpsEventsWebManager::Serialize() const {
    _storage.Set(AbTestsKey, _abTests);
    return _storage;
}

}  // namespace Korv
