#pragma once
// The maker's web API. Until its client exists a sync fails at once (no
// request leaves the machine), so the stored last answer and the default
// multipliers stay in force; the "WebService" entry stays as saved.
#include <string>
#include <unordered_map>

#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"
#include "economy/Multipliers.h"
#include "engine/Routine.h"

namespace Korv {

class WebService : public UntouchedEntry {
public:
    using PropertiesMap = std::unordered_map<std::string, std::string>;
    // The balancing keys a sync answer overrides begin with this.
    static constexpr const char* OverriddenPropertiesPrefix = "property.";

    using UntouchedEntry::UntouchedEntry;

    // Ends at once with LastSyncSuccess false.
    Routine SyncWithServer(int timeoutSeconds);
    bool LastSyncSuccess() const { return false; }
    // The key/value answer of the last sync.
    const PropertiesMap& Properties() const { return _properties; }
    Korv::Multipliers& Multipliers() { return _multipliers; }
    const Korv::Multipliers& Multipliers() const { return _multipliers; }

    // Raised after every successful sync answer.
    Event<const PropertiesMap&> PullRequestCompletedEvent;
    void FirePullRequestCompletedEvent(const PropertiesMap& properties) { PullRequestCompletedEvent.Fire(properties); }

    // Tests and tools: the answer a sync brought.
    void SetProperties(PropertiesMap properties) { _properties = std::move(properties); }

private:
    PropertiesMap _properties;
    Korv::Multipliers _multipliers;
};

inline Routine WebService::SyncWithServer(int) { co_return; }

}  // namespace Korv
