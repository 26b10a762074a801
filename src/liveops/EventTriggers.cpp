/*
 * Starts live-ops events from two sources: the state of the saved game and the properties pulled
 * from a server. The diamond-key trigger acts once, in its constructor, and remembers that in its
 * stored flag. The server sale trigger handles properties that are already there and then each
 * completed pull, turning the sale's type list and length in seconds into a timed event. Both take
 * the start time from the anti-cheat clock and hand the finished event to the events manager.
 */
#include <charconv>
#include <cmath>
#include <limits>

#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/storage/StoredFields.h"
#include "economy/GameState.h"
#include "economy/GameStateProperties.h"
#include "liveops/CurrencyExchangeLiveOpsEvent.h"
#include "liveops/DiamondKeysCurrencyExchangeEventTrigger.h"
#include "liveops/DiamondKeysCurrencyExchangeEventTriggerProperties.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/QuillonServerIAPSaleEventTrigger.h"
#include "liveops/QuillonServerIAPSaleEventTriggerProperties.h"
#include "liveops/SaleEvents.h"

namespace Korv {

// Diamond-key exchange.

const StoredFields<DiamondKeysCurrencyExchangeEventTrigger>& DiamondKeysCurrencyExchangeEventTrigger::Fields() {
    static const StoredFields<DiamondKeysCurrencyExchangeEventTrigger> fields{
        Stored(DidStartEventKey, &DiamondKeysCurrencyExchangeEventTrigger::_didStartEvent, false)};
    return fields;
}

DiamondKeysCurrencyExchangeEventTrigger::DiamondKeysCurrencyExchangeEventTrigger(
    StorageDictionary storage, LiveOpsEventsManager& liveOpsEventsManager, GameState& gameState,
    RequestableAssets& requestableAssets, PopupManager& popupManager, RoutineRunner& routineRunner,
    DiamondKeysCurrencyExchangeEventTriggerProperties& properties, GameStateProperties& gameStateProperties,
    TutorialIntermediary& tutorialIntermediary)
    : Givens(liveOpsEventsManager, gameState, requestableAssets, popupManager, routineRunner, properties,
             gameStateProperties, tutorialIntermediary),
      _storage(std::move(storage)) {
    // Must come before the check below, since the flag is false until the save has been read.
    Fields().Read(*this, _storage);
    // Leaves the flag false when the session does not qualify, so a later construction can still
    // start the event.
    if (_didStartEvent || !gameState.FirstSessionWithDiamondKeysEnabled()) return;
    const Decimal& rate = gameStateProperties.DiamondKeyToGoldKeyConversionRate();
    // The rate divides: 0 would make an exchange that cannot be built.
    if (rate <= Decimal::Zero) {
        Log::Error("Diamond key exchange not started: gameState.diamondKeyToGoldKeyConversionRate is " +
                   rate.ToString() + ", it must be above 0.");
        return;
    }
    LiveOpsEventTiming timing;
    timing.id = DefaultDiamondKeysCurrencyExchangeEventTriggerID;
    timing.startDateTime = AntiCheatDateTime::UtcNow();
    // Derived from the stored start instead of a second clock reading, so the event lasts exactly
    // one day.
    timing.endDateTime = timing.startDateTime + TimeSpan::FromDays(1);
    timing.startAnnouncementAssetKey = properties.AnnouncementKey();
    const LiveOpsEventServices services{&requestableAssets, &popupManager, &routineRunner, &tutorialIntermediary};
    // The configured rate counts gold keys per diamond key, while the event multiplies gold keys
    // by its rate, hence the inverse. A configured 10 becomes 0.1, so 25 gold keys buy 2 diamond
    // keys.
    liveOpsEventsManager.AddLiveOpsEvent(
        std::make_shared<CurrencyExchangeLiveOpsEvent>(timing, services, CurrencyType::GoldKey, CurrencyType::DiamondKey,
                                                       Decimal::One / rate, gameState),
        true);
    // Set last, so the early returns above do not use up the one start.
    _didStartEvent = true;
}

StorageDictionary DiamondKeysCurrencyExchangeEventTrigger::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

// Server sale.

namespace {

// A number text; missing or unparsable reads as the most negative double.
double Seconds(const WebServicePull::PropertiesMap& properties) {
    auto it = properties.find("saleseconds");
    double seconds = std::numeric_limits<double>::lowest();
    if (it == properties.end()) return seconds;
    const std::string& text = it->second;
    double parsed = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be a finite number: "3600" is accepted, while "3600s", "inf" and a text
    // with a leading space keep the lowest value, which the caller rejects as not positive.
    if (ec == std::errc() && end == text.data() + text.size() && std::isfinite(parsed)) seconds = parsed;
    return seconds;
}

}  // namespace

// The services struct keeps pointers to the given objects, and the sale events are built with it,
// so those objects have to outlive this trigger.
QuillonServerIAPSaleEventTrigger::QuillonServerIAPSaleEventTrigger(
    WebServicePull webService, LiveOpsEventsManager& liveOpsEventsManager,
    LiveOpsEventQueryManager& liveOpsEventQueryManager, RequestableAssets& requestableAssets, PopupManager& popupManager,
    RoutineRunner& routineRunner, QuillonServerIAPSaleEventTriggerProperties& properties,
    TutorialIntermediary& tutorialIntermediary)
    : Givens(liveOpsEventsManager, liveOpsEventQueryManager, requestableAssets, popupManager, routineRunner, properties,
             tutorialIntermediary),
      _liveOpsEventsManager(liveOpsEventsManager),
      _query(liveOpsEventQueryManager.GetQuery(LiveOpsEventType::MultiCurrencyIAP)),
      _properties(properties),
      _services{&requestableAssets, &popupManager, &routineRunner, &tutorialIntermediary} {
    // The event and the properties are both optional. The callback captures this object, so the
    // subscription must not outlast it.
    if (webService.pullRequestCompletedEvent)
        _pullCompleted = webService.pullRequestCompletedEvent->Subscribe(
            [this](const WebServicePull::PropertiesMap& p) { OnPullRequestCompleted(p); });
    // A pull that finished before this object existed may not be announced again, so its
    // properties are handled at once.
    if (webService.properties) OnPullRequestCompleted(*webService.properties);
}

void QuillonServerIAPSaleEventTrigger::OnPullRequestCompleted(const WebServicePull::PropertiesMap& properties) {
    if (_properties.IgnoreQuillonServerSales()) return;
    auto typeIt = properties.find("saletype");
    const std::string saleType = typeIt == properties.end() ? std::string() : typeIt->second;
    const double seconds = Seconds(properties);
    // Written as a negated comparison so that everything not above 0 is refused, including the
    // lowest value that stands for a missing or unreadable length.
    if (!(seconds > 0.0) || saleType.empty()) return;
    const DateTime now = AntiCheatDateTime::UtcNow();
    DateTime end;
    try {
        end = now + TimeSpan::FromSeconds(seconds);
    } catch (const std::exception&) {
        // Beyond the calendar: no sale rather than a crash.
        Log::Warning("Server sale ignored: saleseconds " + std::to_string(seconds) + " is out of range.");
        return;
    }
    bool cash = false, gold = false;
    std::size_t start = 0;
    // Splits the text at commas and compares each part as it stands, without trimming. Unknown
    // parts are logged and do not cancel known ones. The "<=" lets a trailing comma yield one last
    // empty part, which is logged as unknown too; substr accepts a start equal to the size.
    while (start <= saleType.size()) {
        const std::size_t comma = saleType.find(',', start);
        const std::string part = saleType.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (part == CashSale)
            cash = true;
        else if (part == GoldSale)
            gold = true;
        else
            Log::Warning("Unknown sale type: " + part);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Reached without a known kind when each part was unknown, so there is nothing to put on sale.
    if (!cash && !gold) return;
    using IAPType = MultiCurrencyIAPSaleEvent::IAPType;
    const IAPType type = cash && gold ? IAPType::CashAndGold : gold ? IAPType::Gold : IAPType::Cash;
    LiveOpsEventTiming timing;
    timing.id = 0;
    // The same clock reading the end was computed from, so the sale lasts exactly the given
    // seconds.
    timing.startDateTime = now;
    timing.endDateTime = end;
    SetCurrentSaleEvent(std::make_shared<MultiCurrencyIAPSaleEvent>(timing, _services, type));
}

void QuillonServerIAPSaleEventTrigger::SetCurrentSaleEvent(const LiveOpsEventPtr& saleEvent) {
    // Pulls can complete repeatedly. While a sale of this type is active, a new one is dropped,
    // and it neither replaces nor extends the running one.
    if (_query.ActiveEvent()) return;
    _liveOpsEventsManager.AddLiveOpsEvent(saleEvent, true);
}

}  // namespace Korv
