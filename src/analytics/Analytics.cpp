/*
 * Turns game happenings into Firebase Analytics events and user properties. Methods named after a
 * happening pack their arguments into parameters and end in LogEvent, which fetches the adapter
 * through AnalyticsAdapterHooks and drops the event when none can send; nothing is queued or
 * retried. Milestones run through LogEventsWhenPassingThreshold, which compares an old and a new
 * total given by the caller, as no counts are kept here. Enum reasons become text through constant
 * tables. The hooks are the only changeable state, so they have to be set before the first event
 * that should arrive.
 */
#include "analytics/Analytics.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "analytics/IFirebaseAnalytics.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

using Parameters = std::vector<AnalyticsParameter>;

// Copies the name into a std::string for the parameter. The overloads of Param let the event
// methods below list texts and whole numbers alike without converting at the call.
AnalyticsParameter Param(std::string_view name, std::string_view value) {
    return AnalyticsParameter(std::string(name), value);
}
AnalyticsParameter Param(std::string_view name, const std::string& value) {
    return AnalyticsParameter(std::string(name), value);
}
AnalyticsParameter Param(std::string_view name, std::int64_t value) {
    return AnalyticsParameter(std::string(name), value);
}
// Widens to 64 bits, so that whole numbers reach AnalyticsParameter in one integer type whatever
// the width of the caller's counter.
AnalyticsParameter Param(std::string_view name, std::int32_t value) {
    return AnalyticsParameter(std::string(name), static_cast<std::int64_t>(value));
}

// Bool parameters travel as these lower-case words and not as 1 and 0, so a report filter has to
// compare with "true" and "false".
const char* BoolText(bool value) { return value ? "true" : "false"; }

// One row, not a whole table: an enum member and the text sent for it. The arrays below are the
// tables. The text views string literals, which live for the whole run, so a pointer to it from
// Find stays valid.
template <typename E>
struct ReasonTable {
    E member;
    std::string_view text;
};

// Every member of each enumeration has its text; the fallbacks only serve
// values outside them.
constexpr ReasonTable<CurrenciesSpentReason> SpendItems[] = {
    {CurrenciesSpentReason::Unknown, "unknown"},
    {CurrenciesSpentReason::SpeedupUpgrade, "speedup_upgrade"},
    {CurrenciesSpentReason::SpeedupBuild, "speedup_build"},
    {CurrenciesSpentReason::SpeedupAirship, "speedup_airship"},
    {CurrenciesSpentReason::SpeedupDemolish, "speedup_demolish"},
    {CurrenciesSpentReason::GoldBuilding, "gold_building"},
    {CurrenciesSpentReason::GoldBuildingInstant, "instant_construction"},
    {CurrenciesSpentReason::CashBuilding, "cash_building"},
    {CurrenciesSpentReason::CashBuildingInstant, "instant_construction"},
    {CurrenciesSpentReason::Expansion, "expansion"},
    {CurrenciesSpentReason::CashExchange, "cash_exchange"},
    {CurrenciesSpentReason::CraneHire, "crane_hired"},
    {CurrenciesSpentReason::BuildingUpgrade, "building_upgrade"},
    {CurrenciesSpentReason::BuildingUpgradeInstant, "immediate_upgrade"},
    {CurrenciesSpentReason::IslandUnlock, "unlock_island"},
    {CurrenciesSpentReason::CurrencyConversion, "currency_conversion"},
    {CurrenciesSpentReason::BuildingWarehouse, "building_warehouse_slot"},
    {CurrenciesSpentReason::KeyDeals, "key_deal"},
    {CurrenciesSpentReason::OneTimeOffer, "one_time_offer"},
    {CurrenciesSpentReason::WheelOfFortune, "wheel_of_fortune"},
    {CurrenciesSpentReason::SpecialQuest, "special_quest"},
    {CurrenciesSpentReason::AirshipSend, "airship_send"},
    {CurrenciesSpentReason::CraneOffer, "crane_offer"},
    {CurrenciesSpentReason::PresentsEvent, "presents_event"},
    {CurrenciesSpentReason::TreasureChestReward, "treasure_chest_reward"},
    {CurrenciesSpentReason::CurrenciesTrader, "currencies_trader"},
    {CurrenciesSpentReason::CurrencyExchangeEvent, "currency_exchange_event"},
    {CurrenciesSpentReason::CheatMenu, "cheat_menu"},
    {CurrenciesSpentReason::UnitTest, "unit_test"},
    {CurrenciesSpentReason::MultiplyCashProfit, "multiply_cash_profit"},
    {CurrenciesSpentReason::CollectAllProfit, "collect_all_profit"},
    {CurrenciesSpentReason::SpecialReward, "special_reward"},
    {CurrenciesSpentReason::WeeklyChallengeSkip, "weekly_challenge_skip"},
    {CurrenciesSpentReason::WoodenTreasureChest, "treasure_chest_wood"},
    {CurrenciesSpentReason::SilverTreasureChest, "treasure_chest_silver"},
    {CurrenciesSpentReason::GoldTreasureChest, "treasure_chest_gold"},
    {CurrenciesSpentReason::PlatinumTreasureChest, "treasure_chest_platinum"},
    {CurrenciesSpentReason::BuildingPack, "building_pack"},
};

// The texts are not derived from the member names: WalkerBalloon sends "balloon", Quest sends
// "quest_reward", and BuildingUpgrade sends "upgrade" here but "building_upgrade" in SpendItems.
// Renaming a member therefore leaves the reports alone, while editing a text splits the data
// between an old and a new value.
constexpr ReasonTable<CurrenciesEarnedReason> EarnItems[] = {
    {CurrenciesEarnedReason::Unknown, "unknown"},
    {CurrenciesEarnedReason::CurrencyConversion, "currency_conversion"},
    {CurrenciesEarnedReason::LevelUp, "level_up"},
    {CurrenciesEarnedReason::WalkerBalloon, "balloon"},
    {CurrenciesEarnedReason::BuildingConstruction, "building_construction"},
    {CurrenciesEarnedReason::BuildingUpgrade, "upgrade"},
    {CurrenciesEarnedReason::BuildingCollect, "building_collect"},
    {CurrenciesEarnedReason::ExpansionChest, "expansion_chest"},
    {CurrenciesEarnedReason::DailyReward, "daily_reward"},
    {CurrenciesEarnedReason::CheatMenu, "cheat_menu"},
    {CurrenciesEarnedReason::Quest, "quest_reward"},
    {CurrenciesEarnedReason::StarterDeal, "starter_deal"},
    {CurrenciesEarnedReason::WheelOfFortune, "wheel_of_fortune"},
    {CurrenciesEarnedReason::FriendIslandVisiting, "friend_island_visiting"},
    {CurrenciesEarnedReason::IAP, "iap"},
    {CurrenciesEarnedReason::Fishing, "fishing"},
    {CurrenciesEarnedReason::FriendGift, "friend_gift"},
    {CurrenciesEarnedReason::TutorialGift, "tutorial_gift"},
    {CurrenciesEarnedReason::FlyingStartDeal, "flying_start_deal"},
    {CurrenciesEarnedReason::StartingCurrencies, "starting_currencies"},
    {CurrenciesEarnedReason::PresentsEvent, "presents_event"},
    {CurrenciesEarnedReason::CurrenciesTrader, "currencies_trader"},
    {CurrenciesEarnedReason::TemporaryGoldSubscription, "temporary_gold_subscription"},
    {CurrenciesEarnedReason::CurrencyExchangeEvent, "currency_exchange_event"},
    {CurrenciesEarnedReason::UnitTest, "unit_test"},
    {CurrenciesEarnedReason::VIP, "vip"},
    {CurrenciesEarnedReason::CollectAllProfit, "collect_all_profit"},
    {CurrenciesEarnedReason::LevelUpCurrency, "level_up_currency"},
    {CurrenciesEarnedReason::ServerGift, "server_gift"},
    {CurrenciesEarnedReason::FacebookLink, "facebook_link"},
    {CurrenciesEarnedReason::FreeKeysVideo, "free_key_video"},
    {CurrenciesEarnedReason::WeeklyChallengesEventWeek, "weekly_challenges_event_week"},
    {CurrenciesEarnedReason::WeeklyChallengesEventChallenge, "weekly_challenges_event_challenge"},
    {CurrenciesEarnedReason::WoodenTreasureChest, "treasure_chest_wood"},
    {CurrenciesEarnedReason::SilverTreasureChest, "treasure_chest_silver"},
    {CurrenciesEarnedReason::GoldTreasureChest, "treasure_chest_gold"},
    {CurrenciesEarnedReason::PlatinumTreasureChest, "treasure_chest_platinum"},
    {CurrenciesEarnedReason::DeepLink, "deep_link"},
    {CurrenciesEarnedReason::HUDVideoButton, "hud_video_button"},
};

// FreeKeysVideo sends "free_keys_reward" here and "free_key_video" in EarnItems, so the same
// member name does not give the same text across the tables.
constexpr ReasonTable<WarehouseSource> WarehouseSourceItems[] = {
    {WarehouseSource::Unknown, "unknown"},
    {WarehouseSource::OnePointFive, "one_point_five"},
    {WarehouseSource::Chest, "chest"},
    {WarehouseSource::Keydeal, "keydeal"},
    {WarehouseSource::LandmarkShop, "landmark_shop"},
    {WarehouseSource::OneTimeOffer, "one_time_offer"},
    {WarehouseSource::Gift, "gift"},
    {WarehouseSource::CheatMenu, "cheat_menu"},
    {WarehouseSource::GoldProfitBuildingSaleEvent, "gold_profit_building_sale_event"},
    {WarehouseSource::FacebookReward, "facebook_reward"},
    {WarehouseSource::WeeklyChallengesEvent, "weekly_challenges_event"},
    {WarehouseSource::FreeKeysVideo, "free_keys_reward"},
    {WarehouseSource::BuildingPack, "building_pack"},
    {WarehouseSource::DeepLink, "deep_link"},
    {WarehouseSource::HUDVideoButton, "hud_video_button"},
};

// HUDVideoButton sends "hud_countdown_timer" here, in contrast to "hud_video_button" in the
// earning and warehouse tables; a search for the button across the reports needs both texts.
constexpr ReasonTable<VideoSource> VideoSourceItems[] = {
    {VideoSource::Unknown, "unknown"},
    {VideoSource::CheatMenu, "cheat_menu"},
    {VideoSource::Interstitial, "interstitial"},
    {VideoSource::CurrencyConversionSpeedup, "currency_conversion_speedup"},
    {VideoSource::FreeKeys, "free_keys"},
    {VideoSource::OpenWoodenChest, "open_wooden_chest"},
    {VideoSource::DoubleWoodenChestReward, "double_wooden_chest_reward"},
    {VideoSource::DoubleDailyReward, "double_daily_reward"},
    {VideoSource::DoubleOngoingQuestReward, "double_ongoing_reward"},
    {VideoSource::DoubleDailyQuestReward, "double_daily_quest_reward"},
    {VideoSource::DoubleFishingQuestReward, "double_fishing_quest_reward"},
    {VideoSource::DoubleStartingCurrencies, "double_starting_currencies"},
    {VideoSource::MultiplyCashProfit, "multiply_cash_profit"},
    {VideoSource::CollectAllProfit, "collect_all_profit"},
    {VideoSource::DoubleWeeklyChallengeReward, "double_weekly_challenge_reward"},
    {VideoSource::WeeklyChallengeSpeedupCooldown, "weekly_challenge_speedup_cooldown"},
    {VideoSource::HUDVideoButton, "hud_countdown_timer"},
};

constexpr ReasonTable<IslandVisitingSource> IslandVisitingSourceItems[] = {
    {IslandVisitingSource::Unknown, "unknown"},
    {IslandVisitingSource::Leaderboard, "leaderboard"},
    {IslandVisitingSource::Friends, "friends"},
    {IslandVisitingSource::Cheater, "cheater"},
};

// Scans the rows in order and returns the first match as a pointer into the table, or null when
// the value has no row. The array length N is deduced, so adding a row needs no other change.
// Callers must test for null unless they look up a member they know is listed.
template <typename E, std::size_t N>
const std::string_view* Find(const ReasonTable<E> (&table)[N], E member) {
    for (const auto& entry : table) {
        if (entry.member == member) return &entry.text;
    }
    return nullptr;
}

// Goes through the underlying type because std::to_string takes no scoped enum. It serves the
// error messages for values that have no row, where the number is the only thing left to print.
template <typename E>
std::string NumberOf(E value) {
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The adapter while it can send, or null.
IFirebaseAnalytics* SendingAdapter() {
    const AnalyticsAdapterHooks& hooks = AnalyticsAdapterHooks::Get();
    // The order matters: both hooks are tested for being set before isAvailable is called, and the
    // adapter is fetched only after isAvailable has said yes. Calling an empty std::function would
    // throw.
    if (!hooks.isAvailable || !hooks.adapter || !hooks.isAvailable()) return nullptr;
    return &hooks.adapter();
}

// One of the adapter's standard names (empty while it is unavailable).
std::string StandardName(std::string (IFirebaseAnalytics::*name)()) {
    // Asks only whether the adapter hook is set and not whether sending is possible. Names can
    // thus be fetched while events are being dropped, and with no adapter hook the name is an
    // empty string. The argument is a pointer to member function, so one helper serves the event
    // names and the parameter names.
    const AnalyticsAdapterHooks& hooks = AnalyticsAdapterHooks::Get();
    return hooks.adapter ? (hooks.adapter().*name)() : std::string();
}

// Appends exactly two digits, with a leading zero where needed: 7 gives "07" and 45 gives "45".
// Higher digits are cut, so 123 gives "23", and the value must not be negative, since the
// remainder would then leave the range of the digit characters.
void PutTwo(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

}  // namespace

// ---- Machinery -----------------------------------------------------------------

AnalyticsAdapterHooks& AnalyticsAdapterHooks::Get() {
    // A function-local static is built on the first call, so the hooks can be reached even during
    // the start-up of other static objects. The returned reference is not const, which lets the
    // hooks be set through it; later calls see the change at once.
    static AnalyticsAdapterHooks hooks;
    return hooks;
}

// The one way out for events. The adapter is looked up anew for each event, so a change of the
// hooks or of availability takes effect with the next one, and an event logged while no adapter
// can send is lost.
void Analytics::LogEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) {
    if (IFirebaseAnalytics* adapter = SendingAdapter()) adapter->LogEvent(eventName, parameters);
}

// Lets callers write the parameters in braces. The span only points at the list's backing array,
// which lives until the call is over, so an adapter that keeps parameters for later has to copy
// them.
void Analytics::LogEvent(std::string_view eventName, std::initializer_list<AnalyticsParameter> parameters) {
    LogEvent(eventName, std::span<const AnalyticsParameter>(parameters.begin(), parameters.size()));
}

// Returns whether an adapter was there to take the value, not whether the value reached a server.
// On false nothing has been stored, and the caller has to set the property again later.
bool Analytics::SetUserProperty(std::string_view key, std::string_view value) {
    IFirebaseAnalytics* adapter = SendingAdapter();
    if (adapter == nullptr) return false;
    adapter->SetUserProperty(key, value);
    return true;
}

bool Analytics::SetUserProperty(std::string_view key, std::int32_t value) {
    // The temporary string lives until the end of the full expression, so the view stays valid
    // throughout the nested call.
    return SetUserProperty(key, std::string_view(std::to_string(value)));
}

bool Analytics::SetUserProperty(std::string_view key, bool value) { return SetUserProperty(key, BoolText(value)); }

void Analytics::SetUserId(const std::string& id) {
    if (IFirebaseAnalytics* adapter = SendingAdapter()) adapter->SetUserId(id);
}

// Logs one event for each threshold in the range above oldValue and up to newValue. With
// thresholds 5 and 10, a step from 3 to 12 logs both, a step from 5 to 9 logs none, and a step
// from 9 to 10 logs the second. Nothing remembers what was logged, so a total that falls and
// climbs again logs the same event again.
void Analytics::LogEventsWhenPassingThreshold(std::span<const AnalyticsThreshold> table, std::int64_t oldValue,
                                              std::int64_t newValue) {
    if (oldValue == newValue) return;
    for (const AnalyticsThreshold& entry : table) {
        // Strict on the old side and inclusive on the new one: a total that lands on the threshold
        // counts as passing it now, and the next call, which starts from that total, does not log
        // it again. A falling total can meet no threshold here.
        if (oldValue < entry.Threshold && newValue >= entry.Threshold) LogEvent(entry.EventName);
    }
}

// The name of the parameter comes from the adapter's standard names, in contrast to the Parameter
// constants of this class. Reports built on the standard currency and value fields depend on that.
AnalyticsParameter Analytics::CurrencyParameter(const std::string& currencyName) {
    return AnalyticsParameter(StandardName(&IFirebaseAnalytics::ParameterVirtualCurrencyName), currencyName);
}

AnalyticsParameter Analytics::ValueParameter(std::int64_t value) {
    return AnalyticsParameter(StandardName(&IFirebaseAnalytics::ParameterValue), value);
}

// Shares the parameter name with the numeric overload, so the same standard field can carry text
// or a number depending on which overload the argument selects.
AnalyticsParameter Analytics::ValueParameter(const std::string& value) {
    return AnalyticsParameter(StandardName(&IFirebaseAnalytics::ParameterValue), value);
}

// Sends the word from BoolText under the standard value name, so the field then holds text and not
// a number.
AnalyticsParameter Analytics::ValueParameter(bool value) {
    return AnalyticsParameter(StandardName(&IFirebaseAnalytics::ParameterValue), BoolText(value));
}

AnalyticsParameter Analytics::ItemNameParameter(const std::string& itemName) {
    return AnalyticsParameter(StandardName(&IFirebaseAnalytics::ParameterItemName), itemName);
}

// Differs from the bool overload of ValueParameter only in the name: here the caller picks it,
// there the adapter supplies it.
AnalyticsParameter Analytics::BoolParameter(std::string_view name, bool value) {
    return AnalyticsParameter(std::string(name), BoolText(value));
}

// Dates are sent as text in the fixed layout of InvariantDateTime, so the value does not change
// with the language or region of the device.
AnalyticsParameter Analytics::DateTimeParameter(std::string_view name, DateTime value) {
    return AnalyticsParameter(std::string(name), InvariantDateTime(value));
}

// Writes month/day/year hours:minutes:seconds with fixed widths, 19 characters in all: ten for the
// date, one space and eight for the time. The digits are built by hand, which keeps locale
// settings out. No time zone is converted or written.
std::string Analytics::InvariantDateTime(DateTime value) {
    std::string out;
    out.reserve(19);
    PutTwo(out, value.Month());
    out.push_back('/');
    PutTwo(out, value.Day());
    out.push_back('/');
    // PutTwo writes two digits at a time, so the year goes out in halves: 987 becomes 9 and 87 and
    // is written as "0987". This holds for years up to 9999.
    const int year = value.Year();
    PutTwo(out, year / 100);
    PutTwo(out, year % 100);
    out.push_back(' ');
    PutTwo(out, value.Hour());
    out.push_back(':');
    PutTwo(out, value.Minute());
    out.push_back(':');
    PutTwo(out, value.Second());
    return out;
}

// The texts are not unique: GoldBuildingInstant and CashBuildingInstant both give
// "instant_construction", so the reason cannot be recovered from the text alone; the currency
// parameter of the event tells the two apart. A value without a row is logged as an error and
// still sent, as unknown.
std::string Analytics::GetSpentReasonString(CurrenciesSpentReason reason) {
    if (const std::string_view* text = Find(SpendItems, reason)) return std::string(*text);
    Log::Error(Fmt("Unknown {0}: {1}. Will send '{2}' to firebase!", "CurrenciesSpentReason", NumberOf(reason),
                   "Unknown"));
    // The result of Find is used without a null test, which relies on the row for Unknown staying
    // in SpendItems.
    return std::string(*Find(SpendItems, CurrenciesSpentReason::Unknown));
}

// Works like GetSpentReasonString but on EarnItems, and rests in the same way on that table's row
// for Unknown.
std::string Analytics::GetEarnedReasonString(CurrenciesEarnedReason reason) {
    if (const std::string_view* text = Find(EarnItems, reason)) return std::string(*text);
    Log::Error(Fmt("Unknown {0}: {1}. Will send '{2}' to firebase!", "CurrenciesEarnedReason", NumberOf(reason),
                   "Unknown"));
    return std::string(*Find(EarnItems, CurrenciesEarnedReason::Unknown));
}

std::string Analytics::GetWarehouseSourceString(WarehouseSource source) {
    if (const std::string_view* text = Find(WarehouseSourceItems, source)) return std::string(*text);
    Log::Error(Fmt("Can't find WarehouseSource string for WarehouseSource '{0}'", NumberOf(source)));
    // The fallback is a literal here and in GetVideoSourceString, so it needs no table row; it has
    // to be kept equal to the text of the Unknown row by hand.
    return "unknown";
}

std::string Analytics::GetVideoSourceString(VideoSource source) {
    if (const std::string_view* text = Find(VideoSourceItems, source)) return std::string(*text);
    Log::Error(Fmt("Can't find VideoSource string for VideoSource '{0}'", NumberOf(source)));
    return "unknown";
}

std::string Analytics::GetIslandVisitingSourceString(IslandVisitingSource source) {
    if (const std::string_view* text = Find(IslandVisitingSourceItems, source)) return std::string(*text);
    Log::Error(Fmt("Can't find {0} string for: '{1}'", "IslandVisitingSource", NumberOf(source)));
    // Takes the fallback from the table again, so the Unknown row of IslandVisitingSourceItems
    // must not be removed.
    return std::string(*Find(IslandVisitingSourceItems, IslandVisitingSource::Unknown));
}

// Adds the currency name first and the amount second, at the end of the list. A currency without a
// name is sent with an empty text, so the event keeps the same set of fields.
void Analytics::AppendCurrency(std::vector<AnalyticsParameter>& parameters, const Currency& currency) {
    parameters.push_back(CurrencyParameter(currency.Name.value_or(std::string())));
    parameters.push_back(ValueParameter(currency.Value));
}

// The common shape of counted happenings: delta is what was added this time and absValue the total
// afterwards. With 3 new ones on top of 7, the pair is 3 and 10. The two are sent as given and not
// checked against each other.
void Analytics::LogCounterEvent(std::string_view eventName, std::int32_t delta, std::int32_t absValue) {
    LogEvent(eventName, {Param(ParameterDelta, delta), Param(ParameterAbsValue, absValue)});
}

// The common shape of events with a single text parameter. The caller names that parameter, so an
// item, a tab or an account id can each keep a field of its own.
void Analytics::LogIdentifierEvent(std::string_view eventName, std::string_view parameterName,
                                   const std::string& value) {
    LogEvent(eventName, {Param(parameterName, value)});
}

// ---- User properties and the user id -------------------------------------------

void Analytics::SetUserKey(const std::string& userKey) { SetUserProperty(UserPropertyUserKey, userKey); }

// Passes the result of SetUserProperty on, unlike the other setters around it, so a caller can see
// that no adapter was ready and try again.
bool Analytics::TrySetSaveGuid(const std::string& saveGuid) { return SetUserProperty(UserPropertySaveGuid, saveGuid); }

void Analytics::SetABGroup(const std::string& abGroup) { SetUserProperty(UserPropertyABGroup, abGroup); }

void Analytics::SetNotificationsEnabled(bool enabled) { SetUserProperty(NotificationsProperty, enabled); }

void Analytics::SetIAPConsumedCountUserProperty(std::int32_t count) {
    SetUserProperty(UserPropertyIAPConsumedCount, count);
}

void Analytics::SetLocalAbGroupUserProperty(const std::string& abGroups) {
    SetUserProperty(UserPropertyLocalAbGroup, abGroups);
}

void Analytics::SetLiveOpsAbGroupUserProperty(const std::string& abGroups) {
    SetUserProperty(UserPropertyLiveOpsAbGroup, abGroups);
}

void Analytics::SetActiveLiveOpsEvents(const std::string& activeEvents) {
    SetUserProperty(UserPropertyLiveOpsActiveEvents, activeEvents);
}

void Analytics::SetIDFVUserProperty(const std::string& idfv) { SetUserProperty(UserPropertyIDFV, idfv); }

// ---- Currencies and threshold feeders ------------------------------------------

void Analytics::SpendVirtualCurrency(const std::string& currencyName, CurrenciesSpentReason spentReason,
                                     std::int64_t amount) {
    // A change of zero is no spending, so it leaves no event. Other amounts are sent as they come,
    // with the sign they have.
    if (amount == 0) return;
    LogEvent(StandardName(&IFirebaseAnalytics::EventSpendVirtualCurrency),
             {CurrencyParameter(currencyName), ValueParameter(amount),
              ItemNameParameter(GetSpentReasonString(spentReason))});
}

void Analytics::EarnVirtualCurrency(const std::string& currencyName, CurrenciesEarnedReason earnedReason,
                                    std::int64_t amount, std::int64_t currentTotal) {
    // Skips zero as SpendVirtualCurrency does. The event carries one field more than the spending
    // event, the balance in currentTotal, which is sent as given and not computed from the amount.
    if (amount == 0) return;
    LogEvent(StandardName(&IFirebaseAnalytics::EventEarnVirtualCurrency),
             {CurrencyParameter(currencyName), ValueParameter(amount),
              ItemNameParameter(GetEarnedReasonString(earnedReason)), Param(ParameterTotal, currentTotal)});
}

// Takes the new total before the old one, while LogEventsWhenPassingThreshold wants the old one
// first; the calls below swap them. Mixing them up would turn a rise into a fall and log nothing.
void Analytics::GoldSpent(std::int64_t newValue, std::int64_t oldValue, std::int32_t sessionCount) {
    // The first two sessions have their own tables, checked in addition to the general one. A
    // threshold crossed in session 1 can thus log a session event and a general event; from
    // session 3 on only the general table is left.
    if (sessionCount == 2) {
        LogEventsWhenPassingThreshold(ConversionEventSession2SpendGold, oldValue, newValue);
    } else if (sessionCount == 1) {
        LogEventsWhenPassingThreshold(ConversionEventSession1SpendGold, oldValue, newValue);
    }
    LogEventsWhenPassingThreshold(ConversionEventSpendGold, oldValue, newValue);
}

// Thresholds are whole units, so the fractions are cut from both totals first. A step from 4.20 to
// 4.99 compares 4 with 4 and logs nothing; a step from 4.99 to 5.00 compares 4 with 5 and passes a
// threshold of 5. Rounding in place of cutting would log that event too early.
void Analytics::MoneySpent(const Decimal& newValue, const Decimal& oldValue) {
    LogEventsWhenPassingThreshold(ConversionEventSpendMoney, Decimal::Truncate(oldValue).ToInt64(),
                                  Decimal::Truncate(newValue).ToInt64());
}

// Both values are running counts of tab openings, given with the new one first, and swapped here
// for the threshold check.
void Analytics::IAPTabOpened(std::int32_t newValue, std::int32_t oldValue) {
    LogEventsWhenPassingThreshold(ConversionEventOpenIAPTab, oldValue, newValue);
}

void Analytics::FriendCountChanged(std::int32_t newValue, std::int32_t oldValue) {
    // Losing friends logs nothing. Since the totals are the caller's, a player who drops below a
    // threshold and comes back above it logs that event a second time.
    if (oldValue < newValue) LogEventsWhenPassingThreshold(ConversionEventFriendCount, oldValue, newValue);
}

void Analytics::MinutePlayed(std::int64_t oldMinutesPlayed, std::int64_t newMinutesPlayed,
                             std::int64_t totalHoursSinceCleanGame, std::int32_t sessionCount) {
    // Finds the first listed length still ahead of the old play time, which is the next one to
    // reach as long as the list is in ascending order.
    const auto next = std::find_if(SessionLengthsInMinutes.begin(), SessionLengthsInMinutes.end(),
                                   [&](std::int32_t length) { return length > oldMinutesPlayed; });
    // At most one length is logged per call, unlike in the threshold tables. If the lengths were 5
    // and 10, a step from 4 to 12 would log 5 only, and the next call, starting at 12, would look
    // beyond 10. Small steps between calls keep each length in the reports.
    if (next != SessionLengthsInMinutes.end() && newMinutesPlayed >= *next) {
        // The event reports the length that was reached and not the exact play time, so the values
        // fall into the fixed groups of the list.
        const AnalyticsParameter minutes = Param(ParameterMinutesPlayed, *next);
        LogEvent(EventSessionLength, {minutes});
        // The three windows overlap: at 20 hours the general event and all three window events are
        // sent, at 30 hours only those for 48 and 72. A value equal to the limit still belongs to
        // the window.
        if (totalHoursSinceCleanGame <= 24) LogEvent(EventSessionLengthFirst24h, {minutes});
        if (totalHoursSinceCleanGame <= 48) LogEvent(EventSessionLengthFirst48h, {minutes});
        if (totalHoursSinceCleanGame <= 72) LogEvent(EventSessionLengthFirst72h, {minutes});
    }
    // Runs whether or not a listed length was reached above, as the session tables have thresholds
    // of their own.
    if (sessionCount == 1) {
        LogEventsWhenPassingThreshold(ConversionEventSession1SessionLength, oldMinutesPlayed, newMinutesPlayed);
    } else if (sessionCount == 2) {
        LogEventsWhenPassingThreshold(ConversionEventSession2SessionLength, oldMinutesPlayed, newMinutesPlayed);
    }
}

// ---- Levels, speed-ups and city figures ----------------------------------------

void Analytics::LevelUp(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t globalPopulation,
                        std::int32_t globalHappiness, std::int32_t globalJobs, std::int64_t totalMinutesPlayed,
                        std::int32_t sessionCount) {
    // Sent once per call with the level reached, even if several levels were gained at once. The
    // threshold tables below still log each level threshold in between.
    LogEvent(EventLevelUp, {Param(ParameterLevel, newLevel)});
    LogEventsWhenPassingThreshold(ConversionEventLevelReached, oldLevel, newLevel);
    // The figures go out as a separate event together with the level, so they describe the city at
    // the moment the level was reached.
    LevelStats(newLevel, globalPopulation, globalHappiness, globalJobs, totalMinutesPlayed);
    // Only sessions 1 and 2 have level tables of their own; the general table above has already
    // been checked for every session.
    if (sessionCount == 1) {
        LogEventsWhenPassingThreshold(ConversionEventSession1Level, oldLevel, newLevel);
    } else if (sessionCount == 2) {
        LogEventsWhenPassingThreshold(ConversionEventSession2Level, oldLevel, newLevel);
    }
}

void Analytics::LevelStats(std::int32_t level, std::int32_t population, std::int32_t happiness, std::int32_t jobs,
                           std::int64_t minutesPlayed) {
    LogEvent(EventLevelStats, {Param(ParameterLevel, level), Param(ParameterPopulation, population),
                               Param(ParameterHappiness, happiness), Param(ParameterJobs, jobs),
                               Param(ParameterMinutesPlayed, minutesPlayed)});
}

// Here absValue is the total after the speed-up and doubles as the new value of the threshold
// check, so oldValue has to be the total of the same counter before it.
void Analytics::Speedup(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue, std::int32_t sessionCount,
                        bool containsGold) {
    // The plain counter event exists for the first session only. Later sessions show up through
    // the gold event and the thresholds.
    if (sessionCount == 1) LogCounterEvent(EventSession1Speedup, delta, absValue);
    if (containsGold) {
        // Speed-ups that contain gold are logged in any session, so the session number goes along
        // as a parameter.
        LogEvent(EventSpeedupGold, {Param(ParameterSessionCount, sessionCount), Param(ParameterDelta, delta),
                                    Param(ParameterAbsValue, absValue)});
    }
    LogEventsWhenPassingThreshold(ConversionEventSpeedup, oldValue, absValue);
}

void Analytics::SpeedupDuringTutorial() { LogEvent(EventSpeedupInTutorial); }

void Analytics::PopulationReached(std::int32_t count) {
    LogEvent(EventPopulationReached, {Param(ParameterValue, count)});
}

void Analytics::EmployeesReached(std::int32_t count) {
    LogEvent(EventEmployeesReached, {Param(ParameterValue, count)});
}

// The three figures are independent arguments; total is not worked out from added and removed.
void Analytics::RoadsChanged(std::int32_t added, std::int32_t removed, std::int32_t total) {
    LogEvent(EventRoadsChanged,
             {Param(ParameterAdded, added), Param(ParameterRemoved, removed), Param(ParameterTotal, total)});
}

void Analytics::CollectedStartingCurrencies(bool doubledCash, bool doubledGold) {
    LogEvent(EventCollectedStartingCurrencies,
             {BoolParameter(ParameterCashDoubled, doubledCash), BoolParameter(ParameterGoldDoubled, doubledGold)});
}

// Both sides of the exchange are sent with names from this class and not with the standard
// currency fields, since one event cannot hold two currencies under the same name.
void Analytics::CurrencyConversionStarted(const std::string& fromCurrency, std::int64_t fromAmount,
                                          const std::string& toCurrency, std::int64_t toAmount) {
    LogEvent(EventCurrencyConversionStarted,
             {Param(ParameterFromCurrency, fromCurrency), Param(ParameterFromAmount, fromAmount),
              Param(ParameterToCurrency, toCurrency), Param(ParameterToAmount, toAmount)});
}

namespace {
// Writes both sides of an offer into one text, joined by an arrow, so the viewed and the accepted
// event describe the same offer identically and can be matched in the reports.
std::string OfferText(const CurrenciesPtr& fromCurrencies, const CurrenciesPtr& toCurrencies) {
    // A missing side is written as "{}", which keeps the text in its two-part form and avoids
    // calling through a null pointer.
    const auto text = [](const CurrenciesPtr& currencies) { return currencies ? currencies->ToString() : "{}"; };
    return Fmt("{0} -> {1}", text(fromCurrencies), text(toCurrencies));
}
}  // namespace

// Uses the same two parameters as the accepted event, which allows a comparison of offers seen
// with offers taken, split by whether the player could pay at once.
void Analytics::LogViewingCurrenciesTraderDeal(bool couldAffordOfferImmediately, const CurrenciesPtr& fromCurrencies,
                                               const CurrenciesPtr& toCurrencies) {
    LogEvent(EventTraderOfferViewed, {BoolParameter(ParameterTraderAffordImmediately, couldAffordOfferImmediately),
                                      Param(ParameterTraderOffer, OfferText(fromCurrencies, toCurrencies))});
}

void Analytics::LogAcceptedCurrenciesTraderOffer(bool couldAffordOfferImmediately, const CurrenciesPtr& fromCurrencies,
                                                 const CurrenciesPtr& toCurrencies) {
    LogEvent(EventTraderAcceptedOffer, {BoolParameter(ParameterTraderAffordImmediately, couldAffordOfferImmediately),
                                        Param(ParameterTraderOffer, OfferText(fromCurrencies, toCurrencies))});
}

// ---- Buildings, warehouse, expansions, islands, balloons -----------------------

namespace {
// The first entry of a cost, when it is a valid currency.
std::optional<Currency> FirstValidCurrency(const CurrenciesPtr& cost) {
    // The null test has to stand first, because KeyCount is called through the pointer. A missing
    // cost and an empty one give the same empty result.
    if (!cost || cost->KeyCount() == 0) return std::nullopt;
    // Only the entry at index 0 is looked at. If a cost holds several currencies the others are
    // not reported, and if the first is not valid the later ones are not tried.
    Currency first = cost->GetCurrency(0);
    if (!first.IsValid()) return std::nullopt;
    return first;
}
}  // namespace

void Analytics::BuildingPurchased(const std::string& buildingName, const std::string& buildingType,
                                  BuildingRarity rarity, SurfaceType surfaceType, const CurrenciesPtr& cost) {
    const std::optional<Currency> first = FirstValidCurrency(cost);
    // Without a valid cost no event is sent at all, so buildings obtained for nothing do not
    // appear among the purchases.
    if (!first) return;
    Parameters parameters{Param(ParameterBuildingName, buildingName), Param(ParameterBuildingType, buildingType),
                          EnumParameter(ParameterBuildingRarity, rarity),
                          EnumParameter(ParameterSurfaceType, surfaceType)};
    // The list is a vector because the currency fields are added by AppendCurrency after the fixed
    // fields; the brace form of LogEvent could not grow.
    AppendCurrency(parameters, *first);
    LogEvent(EventPurchaseBuilding, parameters);
}

void Analytics::BuildingUpgradeStarted(const std::string& buildingName, std::int64_t level,
                                       const CurrenciesPtr& cost) {
    const std::optional<Currency> first = FirstValidCurrency(cost);
    // As with purchases, an upgrade without a valid first cost entry leaves no event.
    if (!first) return;
    Parameters parameters{Param(ParameterBuildingName, buildingName), Param(ParameterLevel, level)};
    AppendCurrency(parameters, *first);
    LogEvent(EventUpgradeBuilding, parameters);
}

void Analytics::BuildingDemolished(const std::string& buildingName) {
    LogIdentifierEvent(EventDemolishBuilding, ParameterBuildingName, buildingName);
}

void Analytics::BuildingMoved(const std::string& buildingName) {
    LogIdentifierEvent(EventMoveBuilding, ParameterBuildingName, buildingName);
}

// Shares its three fields with the event for leaving the warehouse, so the two can be set against
// each other by building, level and source.
void Analytics::BuildingMovedToWarehouse(const std::string& buildingName, std::int32_t level, WarehouseSource source) {
    LogEvent(EventBuildingToWarehouse, {Param(ParameterBuildingName, buildingName), Param(ParameterLevel, level),
                                        Param(ParameterWarehouseSource, GetWarehouseSourceString(source))});
}

void Analytics::BuildingMovedFromWarehouse(const std::string& buildingName, std::int32_t level,
                                           WarehouseSource source) {
    LogEvent(EventBuildingFromWarehouse, {Param(ParameterBuildingName, buildingName), Param(ParameterLevel, level),
                                          Param(ParameterWarehouseSource, GetWarehouseSourceString(source))});
}

void Analytics::BuildingImmediateBuild() { LogEvent(EventBuildingImmediateBuild); }

void Analytics::ExpansionBoughtWithGold(std::int32_t expansion, std::int32_t delta, std::int32_t absValue) {
    // The old total is rebuilt from the new one: absValue 5 with delta 2 means 3 before the
    // purchase. Widening before the subtraction keeps extreme values from overflowing 32 bits.
    LogEventsWhenPassingThreshold(ConversionEventExpansionPurchasedWithGold,
                                  static_cast<std::int64_t>(absValue) - delta, absValue);
    LogCounterEvent(EventPurchaseExpansionWithGold, delta, absValue);
    // The first three expansions get an extra event without parameters, besides the counter event
    // above. Here expansion is the number of the expansion, not the count in absValue, and other
    // numbers add nothing.
    switch (expansion) {
        case 1: LogEvent(EventFirstExpansionBoughtWithGold); break;
        case 2: LogEvent(EventSecondExpansionBoughtWithGold); break;
        case 3: LogEvent(EventThirdExpansionBoughtWithGold); break;
        default: break;
    }
}

void Analytics::ExpansionBoughtWithCash(std::int32_t delta, std::int32_t absValue) {
    LogCounterEvent(EventPurchaseExpansionWithCash, delta, absValue);
}

void Analytics::FirstExpansionBought(std::int32_t session) {
    switch (session) {
        case 1: LogEvent(EventFirstExpansionBoughtInSession1); break;
        case 2: LogEvent(EventFirstExpansionBoughtInSession2); break;
        case 3: LogEvent(EventFirstExpansionBoughtInSession3); break;
        case 4: LogEvent(EventFirstExpansionBoughtInSession4); break;
        // Takes whatever lies outside 1 to 4, so session 5 and session 50 end in the same event.
        // The caller has to make sure the expansion is the first one, as that is not checked here.
        default: LogEvent(EventFirstExpansionBoughtInSession5Plus); break;
    }
}

void Analytics::IslandPurchased(const std::string& islandName, const Currency& cost, std::int32_t islandsUnlocked,
                                std::int64_t hoursPlayed) {
    Parameters parameters{Param(ParameterIslandName, islandName)};
    AppendCurrency(parameters, cost);
    LogEvent(EventIslandPurchased, parameters);
    // The purchase event above is sent for any island; the timed events below exist only for an
    // unlocked count of 2 or 3.
    if (islandsUnlocked != 2 && islandsUnlocked != 3) return;
    const bool second = islandsUnlocked == 2;
    // The count picks the island and the hours pick the event: a count of 3 at 2 hours logs
    // EventIsland3PurchasedAfter2Hours. Hours 0 to 3 have an event each, and from 4 on they share
    // one.
    switch (hoursPlayed) {
        case 0: LogEvent(second ? EventIsland2PurchasedAfter0Hours : EventIsland3PurchasedAfter0Hours); break;
        case 1: LogEvent(second ? EventIsland2PurchasedAfter1Hour : EventIsland3PurchasedAfter1Hour); break;
        case 2: LogEvent(second ? EventIsland2PurchasedAfter2Hours : EventIsland3PurchasedAfter2Hours); break;
        case 3: LogEvent(second ? EventIsland2PurchasedAfter3Hours : EventIsland3PurchasedAfter3Hours); break;
        default: LogEvent(second ? EventIsland2PurchasedAfter4PlusHours : EventIsland3PurchasedAfter4PlusHours); break;
    }
}

void Analytics::IslandOpened(const std::string& islandName) {
    LogIdentifierEvent(EventIslandOpened, ParameterIslandName, islandName);
}

void Analytics::AirshipSent(const std::string& origin, const std::string& destination) {
    LogEvent(EventAirshipSent, {Param(ParameterFromIsland, origin), Param(ParameterToIsland, destination)});
}

// Sends the same event as WalkerExclamationBalloonClicked; only the presence of the currency
// fields shows that the balloon carried a reward.
void Analytics::WalkerRewardBalloonClicked(const std::string& balloonType, const Currency& reward) {
    Parameters parameters{Param(ParameterBalloonType, balloonType)};
    AppendCurrency(parameters, reward);
    LogEvent(EventWalkerBalloonClicked, parameters);
}

void Analytics::WalkerExclamationBalloonClicked(const std::string& balloonType) {
    LogIdentifierEvent(EventWalkerBalloonClicked, ParameterBalloonType, balloonType);
}

// ---- Quests and tutorials --------------------------------------------------------

void Analytics::QuestAccepted(const std::string& questName, std::int32_t delta, std::int32_t absValue) {
    LogEvent(EventQuestAccepted,
             {Param(ParameterQuest, questName), Param(ParameterDelta, delta), Param(ParameterAbsValue, absValue)});
}

// One completion sends at least two events, the quest event with its counters and an achievement
// event, and up to three more for quests finished soon after a clean game.
void Analytics::QuestCompleted(const std::string& questName, std::int64_t target, const Currency& reward,
                               std::int64_t totalHoursSinceCleanGame, std::int32_t delta, std::int32_t absValue) {
    Parameters parameters{Param(ParameterQuest, questName)};
    AppendCurrency(parameters, reward);
    parameters.push_back(Param(ParameterDelta, delta));
    parameters.push_back(Param(ParameterAbsValue, absValue));
    LogEvent(EventQuestCompleted, parameters);
    // The id joins the quest name and its target, so a quest "fish" with target 10 unlocks
    // "fish_10". The same quest with a higher target therefore counts as another achievement.
    LogEvent(EventUnlockAchievement, {Param(ParameterAchievementId, Fmt("{0}_{1}", questName, std::to_string(target)))});
    // Builds its own short list, with the quest and the reward but without the counters. It
    // captures by reference, which is fine as it is only called before this method returns.
    const auto firstHours = [&](std::string_view eventName) {
        Parameters p{Param(ParameterQuest, questName)};
        AppendCurrency(p, reward);
        LogEvent(eventName, p);
    };
    // The windows are nested and include their limits: a quest finished after 24 hours logs all
    // three, one after 60 hours only the last.
    if (totalHoursSinceCleanGame <= 24) firstHours(EventQuestCompletedFirst24h);
    if (totalHoursSinceCleanGame <= 48) firstHours(EventQuestCompletedFirst48h);
    if (totalHoursSinceCleanGame <= 72) firstHours(EventQuestCompletedFirst72h);
}

void Analytics::QuestRewardClaimed(const std::string& questName, std::int32_t delta, std::int32_t absValue) {
    LogEvent(EventQuestRewardClaimed,
             {Param(ParameterQuest, questName), Param(ParameterDelta, delta), Param(ParameterAbsValue, absValue)});
}

// Holds the fields shared by restart, finish and stop. The tutorial type goes through
// EnumParameter, but the sequence type is sent as its number, so the numeric values of
// TutorialSequenceType must stay as they are for the reports to remain comparable.
void Analytics::LogTutorialEvent(std::string_view eventName, TutorialType type, TutorialSequenceType sequenceType,
                                 std::int32_t tutorialNumber, std::int32_t delta, std::int32_t absValue) {
    LogEvent(eventName, {EnumParameter(ParameterType, type),
                         Param(ParameterSequenceNumber, static_cast<std::int32_t>(sequenceType)),
                         Param(ParameterTutorialNumber, tutorialNumber), Param(ParameterDelta, delta),
                         Param(ParameterAbsValue, absValue)});
}

// Does not use LogTutorialEvent, because the start also carries an event number. It is fixed at 0,
// which puts the start ahead of the steps reported by TutorialStepReached if those count from 1.
void Analytics::TutorialStarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                std::int32_t delta, std::int32_t absValue) {
    LogEvent(EventTutorialBegin, {EnumParameter(ParameterType, type),
                                  Param(ParameterSequenceNumber, static_cast<std::int32_t>(sequenceType)),
                                  Param(ParameterTutorialNumber, tutorialNumber),
                                  Param(ParameterTutorialEventNumber, std::int32_t{0}), Param(ParameterDelta, delta),
                                  Param(ParameterAbsValue, absValue)});
}

void Analytics::TutorialRestarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                  std::int32_t delta, std::int32_t absValue) {
    LogTutorialEvent(EventTutorialRestart, type, sequenceType, tutorialNumber, delta, absValue);
}

// The step is sent twice, as the event number that TutorialStarted also sets and as a step field
// of its own. Both must be filled from the same argument to agree.
void Analytics::TutorialStepReached(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                    std::int32_t tutorialStep, std::int32_t delta, std::int32_t absValue) {
    LogEvent(EventTutorialStepReached,
             {EnumParameter(ParameterType, type),
              Param(ParameterSequenceNumber, static_cast<std::int32_t>(sequenceType)),
              Param(ParameterTutorialNumber, tutorialNumber), Param(ParameterTutorialEventNumber, tutorialStep),
              Param(ParameterStep, tutorialStep), Param(ParameterDelta, delta), Param(ParameterAbsValue, absValue)});
}

void Analytics::TutorialFinished(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                 std::int32_t delta, std::int32_t absValue) {
    LogTutorialEvent(EventTutorialComplete, type, sequenceType, tutorialNumber, delta, absValue);
}

void Analytics::TutorialStopped(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                std::int32_t delta, std::int32_t absValue) {
    LogTutorialEvent(EventTutorialStopped, type, sequenceType, tutorialNumber, delta, absValue);
}

// Carries no counters, in contrast to the stopped event, so it cannot go through LogTutorialEvent.
void Analytics::TutorialQuit(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber) {
    LogEvent(EventTutorialQuit, {EnumParameter(ParameterType, type),
                                 Param(ParameterSequenceNumber, static_cast<std::int32_t>(sequenceType)),
                                 Param(ParameterTutorialNumber, tutorialNumber)});
}

void Analytics::TutorialCharacterChosen(TutorialCharacterType tutorialCharacterType) {
    LogEvent(EventTutorialCharacterChosen, {EnumParameter(ParameterTutorialCharacter, tutorialCharacterType)});
}

void Analytics::ExpansionWarehouseTutorialGroupSet(const std::string& abGroup) {
    LogIdentifierEvent(EventExpansionWarehouseTutorialGroup, ParameterABGroup, abGroup);
}

// Logged for both answers, so the reports can relate the eligible players to those who were not.
void Analytics::EligibleForExpansionWarehouseTutorial(bool eligible) {
    LogEvent(EventEligibleForExpansionWarehouseTutorial, {BoolParameter(ParameterEligible, eligible)});
}

// ---- Chests, key deals, wheel, fishing, presents, streaks, challenges -------------

void Analytics::WoodenTreasureChestOpen(const std::string& chestTypeName, bool withVideo, std::int32_t delta,
                                        std::int32_t absValue) {
    // All treasure chest routes send this one event. The field for the means of purchase tells
    // them apart: video or free here, keys and in-app purchase in the two methods below.
    LogEvent(EventPurchaseTreasureChest,
             {Param(ParameterChestType, chestTypeName),
              Param(ParameterPurchasedWith,
                    withVideo ? ParameterValueChestPurchaseTypeVideo : ParameterValueChestPurchaseTypeFree),
              Param(ParameterDelta, delta), Param(ParameterAbsValue, absValue)});
}

// The only one of the chest routes that adds a currency and a price, both under the adapter's
// standard names.
void Analytics::TreasureChestPurchasedWithKeys(const std::string& chestTypeName, const std::string& costCurrencyName,
                                               std::int64_t costAmount, std::int32_t delta, std::int32_t absValue) {
    LogEvent(EventPurchaseTreasureChest,
             {Param(ParameterChestType, chestTypeName), CurrencyParameter(costCurrencyName),
              ValueParameter(costAmount), Param(ParameterDelta, delta), Param(ParameterAbsValue, absValue),
              Param(ParameterPurchasedWith, ParameterValueChestPurchaseTypeKeys)});
}

// Marks the chest as an in-app purchase and sends no price, so sums over the chest event cover the
// key purchases only.
void Analytics::TreasureChestPurchasedWithoutKeys(const std::string& chestTypeName, std::int32_t delta,
                                                  std::int32_t absValue) {
    LogEvent(EventPurchaseTreasureChest,
             {Param(ParameterChestType, chestTypeName), Param(ParameterDelta, delta),
              Param(ParameterAbsValue, absValue), Param(ParameterPurchasedWith, ParameterValueChestPurchaseTypeIAP)});
}

// Unlike BuildingPurchased, the cost is a single currency that is sent without a validity check,
// so each call gives an event.
void Analytics::KeyDealPurchased(const std::string& buildingName, const Currency& cost) {
    Parameters parameters{Param(ParameterBuildingName, buildingName)};
    AppendCurrency(parameters, cost);
    LogEvent(EventKeyDealPurchased, parameters);
}

// Currency and amount use this class's own field names and not the standard ones, so the wheel's
// figures stay apart from the general currency events.
void Analytics::WheelOfFortuneSpent(const std::string& currency, std::int64_t amount) {
    LogEvent(EventWheelOfFortuneSpent, {Param(ParameterCurrencyType, currency), Param(ParameterCurrencyAmount, amount)});
}

void Analytics::WheelOfFortuneEarned(const std::string& currency, std::int64_t amount) {
    LogEvent(EventWheelOfFortuneEarned,
             {Param(ParameterCurrencyType, currency), Param(ParameterCurrencyAmount, amount)});
}

void Analytics::FishingQuestStarted() { LogEvent(EventFishingQuestStarted); }
void Analytics::FishingQuestExpired() { LogEvent(EventFishingQuestExpired); }
void Analytics::FishingMinigameStarted() { LogEvent(EventFishingMinigameStarted); }

// The time since the start of the quest is given by the caller in seconds; the start event itself
// keeps no time here.
void Analytics::FishingRewardCollected(const Currency& reward, std::int64_t secondsSinceQuestStart) {
    Parameters parameters{Param(ParameterSecondsSinceQuestStart, secondsSinceQuestStart)};
    AppendCurrency(parameters, reward);
    LogEvent(EventFishingQuestCollected, parameters);
}

void Analytics::PresentsEventMilestoneReached(std::int32_t milestone) {
    LogEvent(EventPresentsEventMilestoneReached, {Param(ParameterMilestone, milestone)});
}

// Here delta only feeds the counter event, while the threshold check uses oldValue; the caller has
// to keep the three numbers consistent.
void Analytics::DailyBonusStreakCompleted(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue) {
    LogCounterEvent(EventDailyBonusStreakCompleted, delta, absValue);
    LogEventsWhenPassingThreshold(ConversionEventDailyBonusStreakCompleted, oldValue, absValue);
}

// This and the next three methods share one field for the task id, so a task can be followed from
// completion to reward, discard or skip.
void Analytics::WeeklyChallengesEventChallengeAchieved(const std::string& identifier) {
    LogIdentifierEvent(EventWCTaskCompleted, ParameterWCTaskId, identifier);
}
void Analytics::WeeklyChallengesEventChallengeRewardCollected(const std::string& identifier) {
    LogIdentifierEvent(EventWCTaskRewardCollected, ParameterWCTaskId, identifier);
}
void Analytics::WeeklyChallengesEventChallengeDiscarded(const std::string& identifier) {
    LogIdentifierEvent(EventWCTaskDiscarded, ParameterWCTaskId, identifier);
}
void Analytics::WeeklyChallengesEventChallengeSkipped(const std::string& identifier) {
    LogIdentifierEvent(EventWCTaskSkippd, ParameterWCTaskId, identifier);
}
// Uses the field for the week id and not the one for the task id, as the reward belongs to a whole
// week.
void Analytics::WeeklyChallengesEventWeekRewardCollected(const std::string& identifier) {
    LogIdentifierEvent(EventWCWeekRewardClaimed, ParameterWCWeekId, identifier);
}

void Analytics::LiveOpsEventParticipated(std::int64_t id, LiveOpsEventType type) {
    LogEvent(EventLiveOpsEventParticipated,
             {Param(ParameterLiveOpsEventId, id), EnumParameter(ParameterLiveOpsEvent, type)});
}

// ---- Videos and interstitials ------------------------------------------------------

namespace {
// Stands outside the class, so it has to reach constants and helpers through Analytics. It gives
// the four video events the same fields, which makes opened, watched, cancelled and clicked
// comparable by source.
void LogVideoEvent(std::string_view eventName, std::int32_t delta, std::int32_t absValue, VideoSource source) {
    Analytics::LogEvent(eventName, {Param(Analytics::ParameterVideoSource, Analytics::GetVideoSourceString(source)),
                                    Param(Analytics::ParameterDelta, delta),
                                    Param(Analytics::ParameterAbsValue, absValue)});
}
}  // namespace

void Analytics::VideoOpened(std::int32_t delta, std::int32_t absValue, VideoSource source) {
    LogVideoEvent(EventVideoOpened, delta, absValue, source);
}

void Analytics::VideoWatched(std::int32_t delta, std::int32_t absValue, VideoSource source) {
    LogVideoEvent(EventVideoWatched, delta, absValue, source);
    // Works out the total before this video, for example 10 - 1 = 9, so a threshold of 10 is
    // passed with the tenth video. The subtraction is done in 64 bits.
    LogEventsWhenPassingThreshold(ConversionEventVideoWatched, static_cast<std::int64_t>(absValue) - delta, absValue);
}

void Analytics::VideoCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source) {
    LogVideoEvent(EventVideoCanceled, delta, absValue, source);
}

void Analytics::VideoClicked(std::int32_t delta, std::int32_t absValue, VideoSource source) {
    LogVideoEvent(EventVideoClicked, delta, absValue, source);
    // Clicks have a table and a running total of their own; absValue must be the count of clicks
    // and not of videos watched.
    LogEventsWhenPassingThreshold(ConversionEventVideoClicked, static_cast<std::int64_t>(absValue) - delta, absValue);
}

void Analytics::InterstitialOpened(std::int32_t delta, std::int32_t absValue) {
    LogCounterEvent(EventInterstitialOpened, delta, absValue);
}

// Gets the old total from the caller, whereas VideoWatched derives it from delta.
void Analytics::InterstitialWatched(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue) {
    LogCounterEvent(EventInterstitialWatched, delta, absValue);
    LogEventsWhenPassingThreshold(ConversionEventInterstitialWatched, oldValue, absValue);
}

void Analytics::InterstitialClicked(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue) {
    LogCounterEvent(EventInterstitialClicked, delta, absValue);
    LogEventsWhenPassingThreshold(ConversionEventInterstitialClicked, oldValue, absValue);
}

void Analytics::AdmobSmartSegmentationPredication() { LogEvent(EventAdmobSmartSegmentationPrediction); }

// Revenue is sent as the whole number given, with no scaling here, so its unit is set by the
// caller and has to match between calls.
void Analytics::AdmobAdRevenue(std::int64_t revenue, const std::string& currency, const std::string& precision) {
    LogEvent(EventAdRevenue, {Param(ParameterRevenue, revenue), Param(ParameterCurrency, currency),
                              Param(ParameterPrecision, precision)});
}

void Analytics::HUDVideoButtonShown() { LogEvent(EventHUDCountdownTimerShow); }
void Analytics::HUDVideoButtonClicked() { LogEvent(EventHUDCountdownTimerClicked); }

// ---- Shop, currency menu, purchases, offers, subscriptions ---------------------------

void Analytics::CurrencyMenuWatched(std::int64_t totalMinutesSinceCleanGame, std::int64_t totalDaysSinceCleanGame,
                                    std::int32_t numberOfTimesPlayed, std::int32_t oldValue, std::int32_t newValue) {
    // The windows are nested, so an early visit fills them all: minute 4 logs three events, minute
    // 8 two and minute 15 one. For whole minutes, below 16 means up to and including 15.
    if (totalMinutesSinceCleanGame <= 5) LogEvent(EventVisitedCurrencyShopWithin5m);
    if (totalMinutesSinceCleanGame <= 10) LogEvent(EventVisitedCurrencyShopWithin10m);
    if (totalMinutesSinceCleanGame < 16) LogEvent(EventVisitedCurrencyShopWithin15m);
    // The combined table for sessions 1 and 2 is checked in either session, the table for session
    // 1 only in the first. Counting across both works only if the values passed in run on from
    // session 1 to session 2.
    if (numberOfTimesPlayed == 2) {
        LogEventsWhenPassingThreshold(ConversionEventSession1Or2CurrencyMenuWatched, oldValue, newValue);
    } else if (numberOfTimesPlayed == 1) {
        LogEventsWhenPassingThreshold(ConversionEventSession1CurrencyMenuWatched, oldValue, newValue);
        LogEventsWhenPassingThreshold(ConversionEventSession1Or2CurrencyMenuWatched, oldValue, newValue);
    }
    // Independent of the session number, so a visit in session 1 can pass thresholds in three
    // tables. Day 7 itself is still included.
    if (totalDaysSinceCleanGame <= 7)
        LogEventsWhenPassingThreshold(ConversionEventWeek1CurrencyMenuWatched, oldValue, newValue);
}

void Analytics::IAPViewed(const std::string& iapIdentifier, std::int32_t delta, std::int32_t absValue) {
    LogEvent(EventIAPViewed, {Param(ParameterIAPIdentifier, iapIdentifier), Param(ParameterDelta, delta),
                              Param(ParameterAbsValue, absValue)});
}

// Initiated, cancelled and confirmed share the identifier field, which links the stages of one
// purchase in the reports.
void Analytics::IAPPaymentInitiated(const std::string& iapIdentifier) {
    LogIdentifierEvent(EventIAPPaymentInitated, ParameterIAPIdentifier, iapIdentifier);
}

void Analytics::IAPPaymentCancelled(const std::string& iapIdentifier, const std::string& error) {
    LogEvent(EventIAPPaymentCancelled,
             {Param(ParameterIAPIdentifier, iapIdentifier), Param(ParameterIAPPaymentError, error)});
}

void Analytics::IAPPaymentConfirmed(const std::string& iapIdentifier) {
    LogIdentifierEvent(EventIAPPaymentConfirmed, ParameterIAPIdentifier, iapIdentifier);
}

void Analytics::ShopTabClicked(const std::string& tabName) {
    LogIdentifierEvent(EventShopTabClicked, ParameterTabName, tabName);
}

void Analytics::TVMTabClicked(const std::string& tabName) {
    LogIdentifierEvent(EventTVMTabClicked, ParameterTabName, tabName);
}

void Analytics::GiftCodeRedeemed() { LogEvent(EventGiftCodeRedeemed); }

// The id goes into the item field, not into the offer name field that the one-time offer views
// use.
void Analytics::PresentOffer(const std::string& id) { LogIdentifierEvent(EventPresentOffer, ParameterItemId, id); }

void Analytics::LogOneTimeOfferBuildingView(const std::string& buildingName, std::int32_t playerLevel) {
    LogEvent(EventOneTimeOfferBuildingSeen,
             {Param(ParameterOfferName, buildingName), Param(ParameterLevel, playerLevel)});
}

// The chest type fills the same offer name field that LogOneTimeOfferBuildingView fills with a
// building name; the event name says which kind it is.
void Analytics::LogOneTimeOfferTreasureChestView(TreasureChestType treasureChestType, std::int32_t playerLevel) {
    LogEvent(EventOneTimeOfferTreasureChestSeen,
             {EnumParameter(ParameterOfferName, treasureChestType), Param(ParameterLevel, playerLevel)});
}

// The order of the fields follows the other cost events: the item, then the currency pair, then
// the counters. The cost is not tested for validity.
void Analytics::OneTimeOfferBuildingPurchased(const std::string& buildingName, const Currency& cost,
                                              std::int32_t delta, std::int32_t absValue) {
    Parameters parameters{Param(ParameterBuildingName, buildingName)};
    AppendCurrency(parameters, cost);
    parameters.push_back(Param(ParameterDelta, delta));
    parameters.push_back(Param(ParameterAbsValue, absValue));
    LogEvent(EventOneTimeOfferBuildingPurchased, parameters);
}

void Analytics::OneTimeOfferIAPIntentTreasureChest() { LogEvent(EventOneTimeOfferIAPIntentTreasureChest); }

// The cost is a text in a field of its own, unlike the building offer, whose cost is a currency
// name and a number.
void Analytics::OneTimeOfferTreasureChestPurchased(const std::string& chestType, const std::string& cost,
                                                   std::int32_t delta, std::int32_t absValue) {
    LogEvent(EventOneTimeOfferTreasureChestPurchased,
             {Param(ParameterChestType, chestType), Param(ParameterChestCost, cost), Param(ParameterDelta, delta),
              Param(ParameterAbsValue, absValue)});
}

void Analytics::CraneOfferStarted() { LogEvent(EventCraneOfferStarted); }
void Analytics::CraneOfferIAPPurchased() { LogEvent(EventCraneOfferIAPPurchased); }

void Analytics::SubscriptionStarted(const std::string& subscriptionIdentifier) {
    LogIdentifierEvent(EventSubscriptionStarted, ParameterSubscriptionIdentifier, subscriptionIdentifier);
}

void Analytics::SubscriptionEnded(const std::string& subscriptionIdentifier) {
    LogIdentifierEvent(EventSubscriptionEnded, ParameterSubscriptionIdentifier, subscriptionIdentifier);
}

// ---- Sessions, background, engagement, crashes ---------------------------------------

void Analytics::Session(std::int32_t delta, std::int32_t absValue) { LogCounterEvent(EventSession, delta, absValue); }

void Analytics::DayPlayed() { LogEvent(EventDayPlayed); }

// Sends the streak as given each time it is called; no threshold is applied.
void Analytics::DaysPlayedStreak(std::int32_t streak) {
    LogEvent(EventDaysPlayedStreak, {Param(ParameterValue, streak)});
}

void Analytics::SessionStats(std::int32_t sessionCount, std::int32_t level, std::int64_t goldBalance,
                             std::int32_t buildingCount, std::int32_t expansionsbought) {
    // Only the session numbers listed in SessionStatEventSessionCounts produce the event, which
    // keeps its volume low and lets players be compared at the same points. Any other number
    // returns without logging.
    if (std::find(SessionStatEventSessionCounts.begin(), SessionStatEventSessionCounts.end(), sessionCount) ==
        SessionStatEventSessionCounts.end())
        return;
    LogEvent(EventSessionStats, {Param(ParameterSessionCount, sessionCount), Param(ParameterLevel, level),
                                 Param(ParameterGoldBalance, goldBalance), Param(ParameterBuildingCount, buildingCount),
                                 Param(ParameterExpansionsBought, expansionsbought)});
}

void Analytics::LogFirstSessionDataSync(bool didFirebaseSync, bool didStatServerSync) {
    LogEvent(EventSession1ServerSync, {BoolParameter(ParameterDidFirebaseSync, didFirebaseSync),
                                       BoolParameter(ParameterDidStatServerSync, didStatServerSync)});
}

void Analytics::AppToBackground() { LogEvent(EventAppToBackground); }
void Analytics::AppToForeground() { LogEvent(EventAppToForeground); }

// The duration is passed on in milliseconds, without rounding or a lower limit, so a zero is sent
// as well.
void Analytics::Engagement(std::int64_t milliseconds) {
    LogEvent(EventSSEngagement, {Param(ParameterValue, milliseconds)});
}

void Analytics::Crashed() { LogEvent(EventExceptionReport); }

// ---- Friends, visits, avatars, leaderboards -----------------------------------------

void Analytics::FriendRequestSent(FriendRequestType requestType) {
    switch (requestType) {
        case FriendRequestType::Send: LogEvent(EventFriendRequestSentToFriendCode); break;
        case FriendRequestType::Suggestion: LogEvent(EventFriendRequestSentToSuggestion); break;
        case FriendRequestType::Accept: LogEvent(EventFriendRequestAccepted); break;
        // Request types without an event of their own are ignored without a message.
        default: break;
    }
}

void Analytics::FriendRequestDeclined() { LogEvent(EventFriendRequestDeclined); }

namespace {
// The standard currency and value fields hold one currency, so a gift of two currencies becomes
// two events. Counting these events therefore counts currencies, not gifts. A null or empty set
// logs nothing.
void LogPerCurrency(std::string_view eventName, const CurrenciesPtr& currencies) {
    if (!currencies) return;
    for (const std::string& name : currencies->Keys()) {
        Analytics::LogEvent(eventName,
                            {Analytics::CurrencyParameter(name), Analytics::ValueParameter(currencies->GetValue(name))});
    }
}
}  // namespace

void Analytics::FriendGiftReceived(const CurrenciesPtr& currencies) { LogPerCurrency(EventFriendGiftReceived, currencies); }

void Analytics::FriendGiftSent(const CurrenciesPtr& currencies) { LogPerCurrency(EventFriendGiftSent, currencies); }

// The source is sent as text from the table, so an unlisted value is reported as an error and
// still counted as an unknown visit.
void Analytics::IslandVisiting(IslandVisitingSource source, std::int32_t delta, std::int32_t absValue) {
    LogEvent(EventIslandVisiting, {Param(ParameterSource, GetIslandVisitingSourceString(source)),
                                   Param(ParameterDelta, delta), Param(ParameterAbsValue, absValue)});
}

void Analytics::IslandLiked(std::int32_t delta, std::int32_t absValue) {
    LogCounterEvent(EventIslandLiked, delta, absValue);
}

void Analytics::IslandUnliked(std::int32_t delta, std::int32_t absValue) {
    LogCounterEvent(EventIslandUnliked, delta, absValue);
}

void Analytics::AvatarSelected(const std::string& avatarIdentifier) {
    LogIdentifierEvent(EventAvatarSelected, ParameterAvatarIdentifier, avatarIdentifier);
}

void Analytics::LeaderboardScorePosted(std::int64_t score, std::int32_t level) {
    LogEvent(EventPostScore, {Param(ParameterScore, score), Param(ParameterLevel, level)});
}

// ---- Sign-ins and accounts -----------------------------------------------------------

void Analytics::GameSparksLogin(AuthenticationType method, const std::string& playerId, const std::string& userId) {
    // Worked out once so that both events below carry the same text for the method.
    const std::string methodName = EnumNames<AuthenticationType>::Name(method);
    // The general event names only the method; the ids go into the second event, so a report on
    // sign-in methods does not need them.
    LogEvent(EventLogin, {Param(ParameterMethod, methodName)});
    LogEvent(EventLoginGameSparks, {Param(ParameterMethod, methodName), Param(ParameterPlayerId, playerId),
                                    Param(ParameterUserId, userId)});
}

void Analytics::GameCenterLogin(const std::string& id) { LogIdentifierEvent(EventLoginGameCenter, ParameterId, id); }

void Analytics::GooglePlayGamesLogin(const std::string& id) {
    LogIdentifierEvent(EventLoginGooglePlayGames, ParameterId, id);
}

void Analytics::FacebookLoggedIn(const std::string& userEmail) {
    LogIdentifierEvent(EventFacebookAccountConnected, ParameterEmail, userEmail);
}

void Analytics::SocialAuthenticationChanged(bool enabled) {
    LogEvent(EventSocialAuthentication, {BoolParameter(ParameterEnabled, enabled)});
}

// The time stamp goes out as text through DateTimeParameter, and the level is the one passed in,
// so the caller decides which of the conflicting saves is described.
void Analytics::CloudConflictAction(const std::string& action, std::int32_t level, DateTime timeStamp) {
    LogEvent(EventCloudConflict, {Param(ParameterCloudConflictAction, action), Param(ParameterCloudConflictLevel, level),
                                  DateTimeParameter(ParameterCloudConflictTimeStamp, timeStamp)});
}

// ---- Settings, newsletter, about-you, permissions, links, rating ---------------------

void Analytics::SettingsNotificationsChanged(bool on) {
    SetNotificationsEnabled(on);
    LogEvent(EventSettingsNotificationsChanged, {BoolParameter(ParameterValue, on)});
}

void Analytics::SettingsMusicChanged(bool on) {
    LogEvent(EventSettingsMusicChanged, {BoolParameter(ParameterValue, on)});
}

void Analytics::SettingsSFXChanged(bool on) { LogEvent(EventSettingsSFXChanged, {BoolParameter(ParameterValue, on)}); }

void Analytics::SettingsLanguageChanged(const std::string& cultureIdentifier) {
    LogIdentifierEvent(EventSettingsLanguageChanged, ParameterValue, cultureIdentifier);
}

void Analytics::NewsLetterSubscribed(bool receivedReward, const std::string& email) {
    LogIdentifierEvent(EventNewsletterSubscription, ParameterEmail, email);
    // The conversion event depends on the reward and not on the subscription alone: a subscription
    // without a reward gives just the event above.
    if (receivedReward) LogEvent(ConversionEventSubscribedToNewsletter);
}

// The age event is always sent; sendConversionEvent governs only the age group that follows, so a
// caller can report a repeated entry without counting a second conversion.
void Analytics::AgeSet(std::int32_t age, bool sendConversionEvent) {
    LogEvent(EventAgeSet, {Param(ParameterAge, age)});
    if (!sendConversionEvent) return;
    // The groups are tested from the top down, so each branch needs only its lower limit: 50 fails
    // the first test and lands in 36 to 50, and 35 lands in 18 to 35. Below 18 no group is logged.
    if (age >= 51) {
        LogEvent(ConversionEventAgeAbove50);
    } else if (age >= 36) {
        LogEvent(ConversionEventAge36To50);
    } else if (age >= 18) {
        LogEvent(ConversionEventAge18To35);
    }
}

// Follows the pattern of AgeSet: the plain event each time, the conversion event only on request.
void Analytics::GenderSet(Gender gender, bool sendConversionEvent) {
    LogEvent(EventGenderSet, {EnumParameter(ParameterGender, gender)});
    if (!sendConversionEvent) return;
    // Genders other than these two have no conversion event and end after the plain one.
    if (gender == Gender::Female) {
        LogEvent(ConversionEventGenderFemale);
    } else if (gender == Gender::Male) {
        LogEvent(ConversionEventGenderMale);
    }
}

void Analytics::ConsentChanged(bool hasConsent) {
    LogEvent(EventConsentChanged, {BoolParameter(ParameterHasConsent, hasConsent)});
}

void Analytics::LogATTConsentResponse(TrackingConsentStatus status) {
    LogEvent(EventATTPermissionResponse, {EnumParameter(ParameterConsentType, status)});
}

// Logged for a refusal too, with the place of the request, so acceptance can be compared between
// the places that ask.
void Analytics::NotificationPermissionRequested(bool allowed, NotificationPermissionRequestSource requestSource) {
    LogEvent(EventNotificationPermissionRequest,
             {BoolParameter(ParameterNotificationPermissionResponse, allowed),
              EnumParameter(ParameterNotificationRequestSource, requestSource)});
}

void Analytics::SocialMediaLinkOpened(SocialMediaType socialMediaType) {
    LogEvent(EventSocialMediaLinkOpened, {EnumParameter(ParameterSocialMediaType, socialMediaType)});
}

void Analytics::RatingAction(const std::string& popupAction, std::int32_t stars) {
    Parameters parameters{Param(ParameterRatingAction, popupAction)};
    // Zero stands for no rating given. The field is then left out and not sent as 0, which would
    // pull down an average of the stars.
    if (stars != 0) parameters.push_back(Param(ParameterRatingStarAmount, stars));
    LogEvent(EventRatingPopupAction, parameters);
}

// ---- Device ---------------------------------------------------------------------------

void Analytics::DeviceUUID(const std::string& id) { LogIdentifierEvent(EventDeviceUUID, ParameterId, id); }
// The id events around here share one parameter name, so only the event name tells what kind of id
// the value is.
void Analytics::UUID(const std::string& id) { LogIdentifierEvent(EventUUID, ParameterId, id); }
void Analytics::AdvertisersID(const std::string& id) { LogIdentifierEvent(EventAdvertisersId, ParameterId, id); }
void Analytics::VendorID(const std::string& id) { LogIdentifierEvent(EventVendorId, ParameterId, id); }

// The type is written with its namespace because, inside this class, the plain name means this
// method. The screen size is joined into one text, so 1920 by 1080 is sent as "1920x1080" and can
// be grouped as a single value.
void Analytics::DeviceInfo(const Korv::DeviceInfo& deviceInfo) {
    LogEvent(EventDeviceInfo,
             {Param(ParameterDeviceModel, deviceInfo.DeviceModel), Param(ParameterDeviceName, deviceInfo.DeviceName),
              EnumParameter(ParameterDeviceType, deviceInfo.DeviceType),
              Param(ParameterGraphicsDeviceId, deviceInfo.GraphicsDeviceID),
              Param(ParameterGraphicsDeviceName, deviceInfo.GraphicsDeviceName),
              Param(ParameterGraphicsMemorySize, deviceInfo.GraphicsMemorySize),
              Param(ParameterProcessorType, deviceInfo.ProcessorType),
              Param(ParameterSystemMemorySize, deviceInfo.SystemMemorySize),
              Param(ParameterResolution, Fmt("{0}x{1}", std::to_string(deviceInfo.ScreenWidth),
                                             std::to_string(deviceInfo.ScreenHeight)))});
}

void Analytics::IOSDeviceIsTablet() { LogEvent(ConversionEventIOSTablet); }
void Analytics::IOSDeviceIsHighEnd() { LogEvent(ConversionEventIOSHighEndDevice); }

}  // namespace Korv
