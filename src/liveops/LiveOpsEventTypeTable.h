#pragma once
// How each event type is made: from an entry of the fetched schedule and
// from its stored dictionary. One row per type, added by the feature that
// builds the type from its registration; the fetch and the events manager
// read the table, so neither names the concrete classes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "core/storage/StorageDictionary.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/types/LiveOpsEventType.h"

namespace Korv {

class GameState;
class GameStats;
class GoldProfitBuildingIAPConsumer;
class IAPStore;
class ILiveOpsWarehouse;
class LocalNotificationManager;
class Properties;
class VIPGameManager;

// Every service an event type may be built with (null outside a session).
struct LiveOpsEventContext {
    LiveOpsEventServices services;
    IAPStore* iapStore = nullptr;
    GoldProfitBuildingIAPConsumer* goldProfitBuildingIAPConsumer = nullptr;
    GameStats* gameStats = nullptr;
    GameState* gameState = nullptr;
    VIPGameManager* vipGameManager = nullptr;
    LocalNotificationManager* localNotificationManager = nullptr;
    Properties* properties = nullptr;
    // Where bought packs go, and which buildings exist.
    ILiveOpsWarehouse* warehouse = nullptr;
};

class LiveOpsEventTypeTable {
public:
    // What a parse gives: the event, or none with whether the failure is
    // logged as invalid properties or skipped silently.
    struct Parsed {
        LiveOpsEventPtr event;
        bool silent = false;
    };
    using Parse = std::function<Parsed(const JsonObject& entry, const LiveOpsEventTiming& timing,
                                       const LiveOpsEventContext& context)>;
    using Restore = std::function<LiveOpsEventPtr(StorageDictionary storage, const LiveOpsEventContext& context)>;

    struct Row {
        LiveOpsEventType type;
        // The schedule's "event_type"; empty for a type only made on the device.
        std::string serverName;
        Parse parse;
        Restore restore;
    };

    // The first row of a type is kept.
    void Add(Row row);
    const Row* ByType(LiveOpsEventType type) const;
    const Row* ByServerName(std::string_view serverName) const;

    // Every "event_type" the schedule format knows, built here or not.
    static const std::vector<std::string_view>& KnownServerNames();

private:
    std::vector<Row> _rows;
};

// The game's table, filled once from its feature list.
const LiveOpsEventTypeTable& LiveOpsEventTypes();

// The schedule's member readers the parse functions share. Integers must be
// JSON integers; numbers take integers and fractions.
namespace LiveOpsJson {
const std::string* String(const JsonObject& o, std::string_view key);
std::optional<std::int64_t> Integer(const JsonObject& o, std::string_view key);
// An array of strings; an empty array is accepted.
std::optional<std::vector<std::string>> Strings(const JsonObject& o, std::string_view key);
std::optional<double> Number(const JsonObject& o, std::string_view key);
// A number as a decimal; none when missing or beyond what a decimal holds.
std::optional<Decimal> DecimalNumber(const JsonObject& o, std::string_view key);
}  // namespace LiveOpsJson

}  // namespace Korv
