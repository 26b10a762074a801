/*
 * Runs the event through its weeks. CreateNew or FromStorage builds the weeks, and TimingRoutine
 * then walks them in order, passing over those that have ended and waiting in the current one's
 * ExpireRoutine, which fills the slots. Score raises a week's progress until its target sets off
 * the reward, and the collected reward is reported back to the event. The event also keeps an
 * attention flag from the slots' states and announces its end once.
 */
#include "liveops/weekly/WeeklyChallengesEvent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analytics/Analytics.h"
#include "chests/TreasureChestManager.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "economy/GameStats.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "economy/city/Reward.h"
#include "island/BuildingProperties.h"
#include "liveops/WeeklyChallengesEventProperties.h"
#include "liveops/WeeklyChallengesEventWeekBuildingProperties.h"
#include "liveops/WeeklyChallengesEventWeekCurrencyProperties.h"
#include "liveops/WeeklyChallengesEventWeekTreasureChestProperties.h"
#include "liveops/weekly/WeeklyChallenge.h"
#include "liveops/weekly/WeeklyChallengesLiveOpsEvent.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

namespace {

// No registry, an empty key and an unknown key all give null, which the building week treats as an
// invalid reward.
BuildingPropertiesPtr FindBuilding(Properties* properties, const std::string& key) {
    if (!properties || key.empty() || !properties->HasProperties(key)) return nullptr;
    return properties->GetProperties<BuildingProperties>(key);
}

}  // namespace

// ---- Week -------------------------------------------------------------------

WeeklyChallengesEventWeekBase::WeeklyChallengesEventWeekBase(StorageDictionary storage,
                                                             const WeeklyChallengesEventWeekBaseProperties& properties,
                                                             const WeeklyChallengesServices& services, DateTime endTime)
    : _storage(std::move(storage)), _properties(&properties), _services(services) {
    // Made before the slots are read, since rebuilding a slot's stored challenge goes through the
    // pool. The pool's constructor only keeps the pointer to this half-built week and does not
    // call it.
    _pool = std::make_unique<WeeklyChallengesPool>(_storage.GetStorageDict(WeeklyChallengesPoolKey),
                                                   services.questFactory, properties, *this);
    _progress = _storage.Get<std::int64_t>(CurrentProgressKey, 0);
    // A stored target wins over the section's, so a week already saved keeps its goal when the
    // balancing changes.
    _target = _storage.Get<std::int64_t>(CurrentTargetKey, properties.Target());
    // The passed end time counts only if none is stored, so loading does not move a week's end.
    _endDateTime = _storage.Contains(EndDateTimeKey) ? _storage.GetDateTime(EndDateTimeKey, endTime) : endTime;
    _hasCollectedReward = _storage.Get<bool>(HasCollectedRewardKey, false);
    for (StorageDictionary slot : _storage.GetModels<StorageDictionary>(ChallengeSlotsKey, [](StorageDictionary d) { return d; }))
        CreateChallengeSlot(slot);
}

WeeklyChallengesEventWeekBase::~WeeklyChallengesEventWeekBase() = default;

bool WeeklyChallengesEventWeekBase::HasEnded() const {
    // A collected reward ends the week ahead of its date. Without one, the week still counts as
    // running at the exact end time.
    return _hasCollectedReward || _endDateTime < AntiCheatDateTime::UtcNow();
}

void WeeklyChallengesEventWeekBase::EarnScore(std::int64_t amount, const void* earnSource) {
    const std::int64_t old = _progress;
    // With a target of 100 and progress 95, earning 10 gives 100, and listeners hear 5, the part
    // that counted. The inner max keeps the upper bound from falling below 0, as std::clamp needs
    // its bounds in order.
    _progress = std::clamp<std::int64_t>(_progress + amount, 0, std::max<std::int64_t>(_target, 0));
    if (_progress != old) ScoreEarnedEvent.Fire(_progress - old, earnSource);
    // Also tried when the progress did not move: a week loaded at its target with the reward
    // uncollected gets another chance with the next score, because the collecting flag is not
    // saved.
    TryEarnReward();
}

void WeeklyChallengesEventWeekBase::TryEarnReward() {
    if (_progress < _target || _hasCollectedReward || _isCollectingReward) return;
    // Raised before EarnReward, since the chest week collects inside that call and lowers it
    // again. For a popup it stays up until the popup reports back, so more score does not request
    // a second one.
    _isCollectingReward = true;
    EarnReward();
}

void WeeklyChallengesEventWeekBase::OnRewardCollected() {
    // The flags change before the event fires: WeeklyChallengesEvent answers by asking whether all
    // weeks have ended, and would otherwise miss the last one.
    _hasCollectedReward = true;
    _isCollectingReward = false;
    Analytics::WeeklyChallengesEventWeekRewardCollected(_properties->BaseKey());
    RewardCollectedEvent.Fire();
}

Routine WeeklyChallengesEventWeekBase::ExpireRoutine() {
    // Slots are filled before the start is announced, so listeners find the challenges in place. A
    // week resumed from storage comes through here too: only missing slots are added, and only
    // empty ones that are not cooling down draw.
    GenerateChallengeSlots();
    for (const auto& slot : _slots) slot->TryRefreshChallenge();
    WeekStartedEvent.Fire(this);
    co_yield WaitUntilUTCDateTime(_endDateTime);
}

// Tops the slots up and leaves the stored ones alone: with a ChallengeCount of 3 and one stored
// slot, two are added. Surplus stored slots are kept.
void WeeklyChallengesEventWeekBase::GenerateChallengeSlots() {
    while (static_cast<std::int32_t>(_slots.size()) < ChallengeCount) CreateChallengeSlot(StorageDictionary());
}

void WeeklyChallengesEventWeekBase::CreateChallengeSlot(StorageDictionary storage) {
    auto slot = std::make_unique<WeeklyChallengeSlot>(std::move(storage), _services.routineRunner,
                                                      _services.videoAdsManager, *_pool);
    // The token is not kept, because the slot and its event belong to this week and go with it.
    slot->ChallengeStateChangedEvent.Add(
        [this](QuestState previous, QuestState state) { AnyChallengeSlotStateChangedEvent.Fire(previous, state); }, this);
    _slots.push_back(std::move(slot));
}

double WeeklyChallengesEventWeekBase::GetCooldownDurationHours(std::int32_t activeChallenges) const {
    const auto& hours = _properties->CooldownDurationsHours();
    // Without a list a discarded slot draws again at once.
    if (hours.empty()) return 0.0;
    // More challenges in play pick an earlier entry. With hours {1, 2, 4}, three active give index
    // 0 and 1 hour, two give 2 hours and one gives 4. Five active would give -2, clamped to 0, and
    // none would give 3, clamped to 2.
    const std::int32_t n = static_cast<std::int32_t>(hours.size());
    return hours[static_cast<std::size_t>(std::clamp(n - activeChallenges, 0, n - 1))];
}

void WeeklyChallengesEventWeekBase::Release() {
    for (const auto& slot : _slots) slot->Release();
}

StorageDictionary WeeklyChallengesEventWeekBase::Serialize() {
    // FromStorage finds the week's section by this key; a week without it is dropped on loading.
    _storage.Set(PropertiesBaseKeyKey, _properties->BaseKey());
    std::vector<StorageDictionary> slots;
    for (const auto& slot : _slots) slots.push_back(slot->Serialize());
    _storage.Set(ChallengeSlotsKey, slots, [](const StorageDictionary& d) { return d; });
    _storage.Set(CurrentTargetKey, _target);
    _storage.Set(CurrentProgressKey, _progress);
    _storage.Set(HasCollectedRewardKey, _hasCollectedReward);
    _storage.Set(EndDateTimeKey, _endDateTime);
    _storage.Set(WeeklyChallengesPoolKey, _pool->Serialize());
    return _storage;
}

void WeeklyChallengesEventWeekBase::RequestRewardPopup(std::shared_ptr<Reward> reward) {
    if (!_services.popupManager) return;
    // Requesting the popup does not yet count as collecting. The week is marked only when the
    // popup calls back, so a save made in between still holds the reward as uncollected.
    _services.popupManager->RequestSinglePopup(std::make_shared<ReceiveRewardPopupRequest>(
        std::move(reward), CurrenciesEarnedReason::WeeklyChallengesEventWeek, WarehouseSource::WeeklyChallengesEvent,
        true, [this](const RewardPtr&) { OnRewardCollected(); }));
}

// Each kind keeps its reward once built: absent, or of another stored kind
// (a section whose type changed), the reward reads as the section's.
const StoredFields<WeeklyChallengesEventWeekBuilding>& WeeklyChallengesEventWeekBuilding::Fields() {
    // The table is static and shared by the weeks of this kind, so its rows take the week as a
    // parameter. The cast to the building section holds because the constructor accepts no other
    // section type.
    static const StoredFields<WeeklyChallengesEventWeekBuilding> fields{
        Stored(BuildingRewardKey, &WeeklyChallengesEventWeekBuilding::_buildingReward,
               [](const WeeklyChallengesEventWeekBuilding& week) {
                   return static_cast<const WeeklyChallengesEventWeekBuildingProperties&>(week.Properties()).BuildingReward();
               }),
    };
    return fields;
}

// The currency is a model of its own: the table's nested-model rows read an
// absent key as an empty map, so this row gives the section's reward itself.
const StoredFields<WeeklyChallengesEventWeekCurrency>& WeeklyChallengesEventWeekCurrency::Fields() {
    using Week = WeeklyChallengesEventWeekCurrency;
    static const StoredFields<Week> fields{
        StoredField<Week>{CurrencyRewardKey,
                          [](Week& week, const StorageDictionary& s) {
                              week._currencyReward =
                                  s.Contains(CurrencyRewardKey)
                                      ? Currency(s.GetStorageDict(CurrencyRewardKey))
                                      : static_cast<const WeeklyChallengesEventWeekCurrencyProperties&>(week.Properties())
                                            .CurrencyReward();
                          },
                          [](const Week& week, const StorageDictionary& s) {
                              s.Set(CurrencyRewardKey, week._currencyReward);
                          }},
    };
    return fields;
}

// The chest type under the currency week's key name, as an integer.
const StoredFields<WeeklyChallengesEventWeekTreasureChest>& WeeklyChallengesEventWeekTreasureChest::Fields() {
    static const StoredFields<WeeklyChallengesEventWeekTreasureChest> fields{
        Stored(CurrencyRewardKey, &WeeklyChallengesEventWeekTreasureChest::_treasureChestReward,
               [](const WeeklyChallengesEventWeekTreasureChest& week) {
                   return static_cast<const WeeklyChallengesEventWeekTreasureChestProperties&>(week.Properties())
                       .TreasureChestReward();
               }),
    };
    return fields;
}

WeeklyChallengesEventWeekBuilding::WeeklyChallengesEventWeekBuilding(
    StorageDictionary storage, const WeeklyChallengesEventWeekBuildingProperties& properties,
    const WeeklyChallengesServices& services, DateTime endTime)
    : WeeklyChallengesEventWeekBase(std::move(storage), properties, services, endTime) {
    // An unknown building is logged while its key is still there to name, and then the key is
    // cleared. The empty key is the sign by which CreateWeek leaves the week out.
    ReadReward(*this, Fields(), [&] {
        _building = FindBuilding(services.properties, _buildingReward);
        if (_building) return true;
        Log::Error(Fmt("Cannot determine reward for {0}: {1} is an invalid building", properties.BaseKey(),
                       _buildingReward));
        _buildingReward.clear();
        return false;
    });
}

void WeeklyChallengesEventWeekBuilding::EarnReward() {
    // The reward takes currencies and buildings together, so a building alone comes with an empty
    // set of currencies.
    if (_building)
        RequestRewardPopup(std::make_shared<Reward>(std::make_shared<Currencies>(), std::vector<BuildingPropertiesPtr>{_building}));
}

StorageDictionary WeeklyChallengesEventWeekBuilding::Serialize() {
    StorageDictionary storage = WeeklyChallengesEventWeekBase::Serialize();
    // The base has written the shared keys; the table adds the reward, so that a later load keeps
    // it even if the section's reward has changed.
    Fields().Write(*this, storage);
    return storage;
}

WeeklyChallengesEventWeekCurrency::WeeklyChallengesEventWeekCurrency(
    StorageDictionary storage, const WeeklyChallengesEventWeekCurrencyProperties& properties,
    const WeeklyChallengesServices& services, DateTime endTime)
    : WeeklyChallengesEventWeekBase(std::move(storage), properties, services, endTime) {
    // Read here and not in the base, because the reward member does not exist yet while the base
    // constructor runs.
    ReadReward(*this, Fields());
}

void WeeklyChallengesEventWeekCurrency::EarnReward() { RequestRewardPopup(std::make_shared<Reward>(_currencyReward)); }

StorageDictionary WeeklyChallengesEventWeekCurrency::Serialize() {
    StorageDictionary storage = WeeklyChallengesEventWeekBase::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

WeeklyChallengesEventWeekTreasureChest::WeeklyChallengesEventWeekTreasureChest(
    StorageDictionary storage, const WeeklyChallengesEventWeekTreasureChestProperties& properties,
    const WeeklyChallengesServices& services, DateTime endTime)
    : WeeklyChallengesEventWeekBase(std::move(storage), properties, services, endTime) {
    ReadReward(*this, Fields());
}

void WeeklyChallengesEventWeekTreasureChest::EarnReward() {
    // No popup is requested for a chest: it is handed to the manager and the week is marked as
    // collected in the same call.
    if (Services().treasureChestManager)
        Services().treasureChestManager->EarnTreasureChest(_treasureChestReward, 1, false, false, false);
    OnRewardCollected();
}

StorageDictionary WeeklyChallengesEventWeekTreasureChest::Serialize() {
    StorageDictionary storage = WeeklyChallengesEventWeekBase::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

// ---- Event ------------------------------------------------------------------

std::int32_t WeeklyChallengesEvent::GetWeekIndex(DateTime startTime, DateTime time) {
    // Counts whole weeks from 0: 10 days after the start is 1.43 weeks, so index 1. Truncation
    // goes towards zero, so 3 days before the start also gives 0, and 8 days before gives -1.
    return static_cast<std::int32_t>(std::trunc((time - startTime).TotalDays() / 7.0));
}

DateTime WeeklyChallengesEvent::GetWeekEndTime(DateTime startTime, std::int32_t weekIndex) {
    // A week ends where the next begins: index 0 ends 7 days after the start, and index 2 after 21
    // days.
    return startTime.AddDays(7.0 * (weekIndex + 1));
}

DateTime WeeklyChallengesEvent::GetEventEndTime(DateTime startTime, std::int32_t weeks) {
    // Equals the end of the last week: 4 weeks give 28 days, as GetWeekEndTime does for index 3.
    return startTime.AddDays(7.0 * weeks);
}

std::unique_ptr<WeeklyChallengesEventWeekBase> WeeklyChallengesEvent::CreateWeek(
    StorageDictionary storage, const std::shared_ptr<WeeklyChallengesEventWeekBaseProperties>& properties,
    const WeeklyChallengesServices& services, DateTime endTime) {
    // The section's class picks the week's class. A null section fails all three casts and ends in
    // the error below.
    if (auto* building = dynamic_cast<const WeeklyChallengesEventWeekBuildingProperties*>(properties.get())) {
        auto week = std::make_unique<WeeklyChallengesEventWeekBuilding>(std::move(storage), *building, services, endTime);
        // An unknown building can be neither given nor saved: the week is left out.
        if (week->BuildingReward().empty()) return nullptr;
        return week;
    }
    if (auto* currency = dynamic_cast<const WeeklyChallengesEventWeekCurrencyProperties*>(properties.get()))
        return std::make_unique<WeeklyChallengesEventWeekCurrency>(std::move(storage), *currency, services, endTime);
    if (auto* chest = dynamic_cast<const WeeklyChallengesEventWeekTreasureChestProperties*>(properties.get()))
        return std::make_unique<WeeklyChallengesEventWeekTreasureChest>(std::move(storage), *chest, services, endTime);
    // Only a matching branch moves the storage away, so its keys can still be listed here.
    std::string entries;
    for (const auto& entry : *storage.InternalDictionary()) {
        if (!entries.empty()) entries += ",";
        entries += entry.first;
    }
    Log::Error("Unable to create week '" + (properties ? properties->BaseKey() : std::string()) + "' with type '" +
               (properties ? properties->KindName() : std::string("none")) + "': " + entries);
    return nullptr;
}

std::unique_ptr<WeeklyChallengesEvent> WeeklyChallengesEvent::CreateNew(const WeeklyChallengesServices& services,
                                                                        const WeeklyChallengesLiveOpsEvent& liveOpsEvent) {
    std::vector<std::shared_ptr<WeeklyChallengesEventWeekBaseProperties>> weekProperties;
    if (services.eventProperties) weekProperties = services.eventProperties->WeekProperties();
    // Nulls go first, so that the emptiness test counts real sections and back() below gives one.
    // Sections after a removed null move up a week.
    std::erase(weekProperties, nullptr);
    if (weekProperties.empty()) {
        // Nothing to repeat: no event rather than one without weeks.
        Log::Error("[WeeklyChallengesEvent]: No week properties defined, no weekly challenges event is created.");
        return nullptr;
    }
    std::vector<std::unique_ptr<WeeklyChallengesEventWeekBase>> weeks;
    for (std::int32_t i = 0; i < liveOpsEvent.Weeks(); ++i) {
        const DateTime end = GetWeekEndTime(liveOpsEvent.StartDateTime(), i);
        std::shared_ptr<WeeklyChallengesEventWeekBaseProperties> properties;
        // With 3 sections and 5 weeks, indexes 0 to 2 use their own section, and 3 and 4 repeat
        // the third.
        if (static_cast<std::size_t>(i) < weekProperties.size()) {
            properties = weekProperties[static_cast<std::size_t>(i)];
        } else {
            Log::Warning("Amount of weeks exceeds amount of unique week properties. Repeating the last defined week.");
            properties = weekProperties.back();
        }
        // The end time comes from i and not from the number of weeks made, so a week left out does
        // not move the later ends. The next week then starts early and fills the gap.
        if (auto week = CreateWeek(StorageDictionary(), properties, services, end)) weeks.push_back(std::move(week));
    }
    return std::make_unique<WeeklyChallengesEvent>(StorageDictionary(), services, std::move(weeks));
}

std::unique_ptr<WeeklyChallengesEvent> WeeklyChallengesEvent::FromStorage(StorageDictionary storage,
                                                                          const WeeklyChallengesServices& services) {
    std::vector<std::unique_ptr<WeeklyChallengesEventWeekBase>> weeks;
    for (StorageDictionary stored :
         storage.GetModels<StorageDictionary>(AvailableWeeksKey, [](StorageDictionary d) { return d; })) {
        const std::string key = stored.Get<std::string>(WeeklyChallengesEventWeekBase::PropertiesBaseKeyKey, std::string());
        std::shared_ptr<WeeklyChallengesEventWeekBaseProperties> properties;
        if (services.properties && !key.empty() && services.properties->HasProperties(key))
            properties = services.properties->GetProperties<WeeklyChallengesEventWeekBaseProperties>(key);
        // A week whose section cannot be found is left out, and the others still load.
        if (!properties) continue;
        // The current time serves only a week stored without an end time, which then counts as
        // over.
        if (auto week = CreateWeek(stored, properties, services, AntiCheatDateTime::UtcNow()))
            weeks.push_back(std::move(week));
    }
    return std::make_unique<WeeklyChallengesEvent>(std::move(storage), services, std::move(weeks));
}

WeeklyChallengesEvent::WeeklyChallengesEvent(StorageDictionary storage, const WeeklyChallengesServices& services,
                                             std::vector<std::unique_ptr<WeeklyChallengesEventWeekBase>> weeks)
    : _storage(std::move(storage)), _services(services), _weeks(std::move(weeks)) {
    _requiresAttention = _storage.Get<bool>(RequiresAttentionKey, false);
    // The handlers are added before the timing routine starts, so that they are in place for
    // whatever the first week fires.
    for (const auto& week : _weeks) {
        week->ScoreEarnedEvent.Add([this](std::int64_t amount, const void* source) {
            CheckRequiresAttention();
            ScoreEarnedEvent.Fire(amount, source);
        }, this);
        week->RewardCollectedEvent.Add([this] { OnRewardCollected(); }, this);
    }
    if (_services.routineRunner) {
        _timingRoutine = TimingRoutine();
        _services.routineRunner->StartRoutine(*_timingRoutine);
    }
    // The first session of a day raises the flag without firing the event, as no listener can have
    // been added during construction. Otherwise the stored flag is compared with the slots, and
    // falls if no challenge there is achieved.
    if (CurrentWeek() && _services.gameStats && _services.gameStats->IsFirstSessionOfDay() && !_requiresAttention) {
        _requiresAttention = true;
    } else {
        CheckRequiresAttention();
    }
}

WeeklyChallengesEvent::~WeeklyChallengesEvent() { Release(); }

WeeklyChallengesEventWeekBase* WeeklyChallengesEvent::CurrentWeek() const {
    // Gives null for an event without weeks and after the last week, so callers test the result.
    if (_currentWeekIndex < 0 || _currentWeekIndex >= TotalWeeks()) return nullptr;
    return _weeks[static_cast<std::size_t>(_currentWeekIndex)].get();
}

bool WeeklyChallengesEvent::HasEnded() const {
    // True for an event without weeks, since all_of holds for an empty range. Weeks with a
    // collected reward count as ended, so the event can be over before its last date.
    return std::all_of(_weeks.begin(), _weeks.end(), [](const auto& week) { return week->HasEnded(); });
}

WeeklyChallengesEventWeekBase* WeeklyChallengesEvent::GetNextWeekIfAvailable() const {
    return HasNextWeek() ? _weeks[static_cast<std::size_t>(_currentWeekIndex + 1)].get() : nullptr;
}

void WeeklyChallengesEvent::EarnScore(std::int64_t score) {
    if (auto* week = CurrentWeek()) week->EarnScore(score, nullptr);
}

Routine WeeklyChallengesEvent::TimingRoutine() {
    while (true) {
        if (_currentWeekIndex >= TotalWeeks()) {
            _timingRoutine.reset();
            FinishEvent();
            co_return;
        }
        WeeklyChallengesEventWeekBase* week = CurrentWeek();
        // Weeks that ended while the game was closed are passed over without being started: with
        // all weeks present, an event loaded 15 days after its start goes straight to index 2.
        if (week->EndDateTime() <= AntiCheatDateTime::UtcNow()) {
            UnfollowSlots(week);
            ++_currentWeekIndex;
            continue;
        }
        _weekStartedWeek = week;
        // Added before the yield, because ExpireRoutine announces the start ahead of its wait.
        _weekStartedToken = week->WeekStartedEvent.Add([this](WeeklyChallengesEventWeekBase* w) { OnWeekStarted(w); }, this);
        // The week holds its turn until its date, even if its reward was collected early; the next
        // one does not move forward.
        co_yield week->ExpireRoutine();
        // The past week's slots live on, so they are unhooked here, or a late change in them would
        // ask for attention.
        UnfollowSlots(week);
        ++_currentWeekIndex;
    }
}

void WeeklyChallengesEvent::OnWeekStarted(WeeklyChallengesEventWeekBase* week) {
    if (_weekStartedWeek == week && _weekStartedToken) week->WeekStartedEvent.Remove(_weekStartedToken);
    _weekStartedToken = 0;
    _weekStartedWeek = nullptr;
    // Only one week's slots are followed at a time, so the earlier ones are let go before the new
    // token overwrites theirs.
    UnfollowSlots(_slotsWeek);
    _slotsWeek = week;
    _slotsToken = week->AnyChallengeSlotStateChangedEvent.Add(
        [this](QuestState previous, QuestState state) { OnAnyChallengeSlotStateChanged(previous, state); }, this);
    // A started week asks for attention even with no challenge achieved. This includes a week
    // resumed after loading, because its ExpireRoutine runs from the top again.
    _requiresAttention = true;
    RequiresAttentionChangedEvent.Fire(true);
    WeekStartedEvent.Fire();
}

void WeeklyChallengesEvent::UnfollowSlots(WeeklyChallengesEventWeekBase* week) {
    // Null, or a week that is not being followed, is ignored, so OnRewardCollected and
    // TimingRoutine can both let go of the same week.
    if (!week || week != _slotsWeek) return;
    if (_slotsToken) week->AnyChallengeSlotStateChangedEvent.Remove(_slotsToken);
    _slotsToken = 0;
    _slotsWeek = nullptr;
}

void WeeklyChallengesEvent::OnAnyChallengeSlotStateChanged(QuestState, QuestState newState) {
    // Other states are ignored, so the flag is only raised here; CheckRequiresAttention and
    // ResetRequireAttention are what lower it.
    if (newState != QuestState::Achieved) return;
    _requiresAttention = true;
    RequiresAttentionChangedEvent.Fire(true);
}

void WeeklyChallengesEvent::CheckRequiresAttention() {
    // The flag is worked out again from the slots: one achieved challenge in an unfinished current
    // week is enough. Listeners hear of it only when it changes.
    bool value = false;
    if (auto* week = CurrentWeek(); week && !week->HasFinished()) {
        for (const auto& slot : week->ChallengeSlots())
            if (slot->CurrentChallenge() && slot->CurrentChallenge()->State() == QuestState::Achieved) value = true;
    }
    if (value == _requiresAttention) return;
    _requiresAttention = value;
    RequiresAttentionChangedEvent.Fire(value);
}

void WeeklyChallengesEvent::ResetRequireAttention() {
    _requiresAttention = false;
    RequiresAttentionChangedEvent.Fire(false);
}

void WeeklyChallengesEvent::OnRewardCollected() {
    if (auto* week = CurrentWeek(); week && week->HasFinished()) UnfollowSlots(week);
    // Once all weeks have ended the event finishes at once, without waiting for the last week's
    // date.
    if (HasEnded()) FinishEvent();
}

void WeeklyChallengesEvent::FinishEvent() {
    // Reached when the weeks run out or when the last reward is collected. In the second case the
    // routine is still waiting, and is stopped so that it cannot finish the event again later.
    if (_timingRoutine && _services.routineRunner) _services.routineRunner->StopRoutine(*_timingRoutine);
    _timingRoutine.reset();
    EventFinishedEvent.Fire();
}

void WeeklyChallengesEvent::Release() {
    // The routine walks the weeks, so it stops before they are released. The destructor comes
    // through here as well, so weeks can be released twice, but the routine is not stopped again
    // once it has been reset.
    if (_timingRoutine && _services.routineRunner) _services.routineRunner->StopRoutine(*_timingRoutine);
    _timingRoutine.reset();
    for (const auto& week : _weeks) week->Release();
}

StorageDictionary WeeklyChallengesEvent::Serialize() {
    // Past weeks are saved too. The current index is not: after loading, TimingRoutine finds its
    // place again from the weeks' end times.
    std::vector<StorageDictionary> weeks;
    for (const auto& week : _weeks) weeks.push_back(week->Serialize());
    _storage.Set(AvailableWeeksKey, weeks, [](const StorageDictionary& d) { return d; });
    _storage.Set(RequiresAttentionKey, _requiresAttention);
    return _storage;
}

}  // namespace Korv
