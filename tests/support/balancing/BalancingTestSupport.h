#pragma once
// Fakes and builders for the balancing data: a registry built from a text
// with overrides, a scriptable remote configuration service and a sink that
// records analytics user properties.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "platform/RemoteConfigService.h"
#include "support/analytics/RecordingAnalyticsService.h"

namespace Korv::Testing {

// "a.b = 1\nc.d = 2" style text from lines.
std::string PropertiesText(const std::vector<std::string>& lines);

// A combined table over a text with the given overrides.
std::unique_ptr<CombinedPropertiesDictionary> CombinedFromText(const std::string& text,
                                                               const PropertiesTable& overrides = {});

// A registry over a text with the given overrides.
std::unique_ptr<Properties> RegistryFromText(const std::string& text, const PropertiesTable& overrides = {});

// Records every user property reported while it lives, behind a started
// analytics adapter.
class RecordingUserPropertySink {
public:
    AnalyticsTestScope analytics;
    std::vector<std::pair<std::string, std::string>>& calls = analytics.service.userProperties;
};

// A remote configuration service whose every answer the test sets.
class FakeRemoteConfigService final : public IRemoteConfigService {
public:
    struct Entry {
        std::string key;
        RemoteConfigValue value;
    };

    // StartFetch throws this message when set.
    std::optional<std::string> startFailure;
    // Polls answered "still running" before the fetch ends.
    int pollsUntilDone = 0;
    bool fetchSucceeds = true;
    // What the fetch brings; Activate makes it the active configuration.
    std::vector<Entry> fetched;
    // Activate throws this message when set.
    std::optional<std::string> activateFailure;
    // GetValue of this key throws, to fail an activation midway.
    std::optional<std::string> failOnKey;

    int startCount = 0;
    int pollCount = 0;
    int activateCount = 0;

    void Remote(std::string key, std::string text) {
        fetched.push_back({std::move(key), {std::move(text), RemoteConfigValueSource::Remote}});
    }

    void StartFetch() override {
        if (startFailure) throw RemoteConfigError(*startFailure);
        ++startCount;
        remaining_ = pollsUntilDone;
    }
    bool IsFetchCompleted() override {
        ++pollCount;
        if (remaining_ > 0) {
            --remaining_;
            return false;
        }
        return true;
    }
    bool LastFetchSucceeded() const override { return fetchSucceeds; }
    void Activate() override {
        ++activateCount;
        if (activateFailure) throw RemoteConfigError(*activateFailure);
        active_ = fetched;
    }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& e : active_) keys.push_back(e.key);
        return keys;
    }
    RemoteConfigValue GetValue(std::string_view key) const override {
        if (failOnKey && key == *failOnKey) throw RemoteConfigError("value unreadable");
        for (const auto& e : active_) {
            if (e.key == key) return e.value;
        }
        return {};
    }

private:
    int remaining_ = 0;
    std::vector<Entry> active_;
};

}  // namespace Korv::Testing
