// What the presents event does with the economy, the popup queue and the
// downloaded content; its declaration sits below the economy so the
// features that only read its state can see it (minigames/PresentsEvent.h).
#include "minigames/PresentsEvent.h"

#include <algorithm>

#include "analytics/Analytics.h"
#include "content/assets/RequestableAsset.h"
#include "content/localization/Localization.h"
#include "core/Guid.h"
#include "core/Log.h"
#include "core/storage/StoredFields.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "minigames/presents/PresentsEventPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::ILocalizedStringPtr;
using Translation::Localization;

// The milestone.

const StoredFields<PresentsEventMilestone>& PresentsEventMilestone::Fields() {
    // Built once and shared by all milestones. Reading and writing use the same table, so a field
    // added here is both loaded and saved.
    static const StoredFields<PresentsEventMilestone> fields{
        Stored(MilestoneKey, &PresentsEventMilestone::_milestone, std::int32_t{0}),
        Stored(RewardKey, &PresentsEventMilestone::_reward, Currency::Invalid),
        Stored(IsCollectedKey, &PresentsEventMilestone::_isCollected, false)};
    return fields;
}

PresentsEventMilestone::PresentsEventMilestone(const PresentsEventMilestoneProperties& properties,
                                               GameState* gameState)
    : _gameState(gameState), _milestone(properties.Milestone()), _reward(properties.Reward()) {}

// Count and reward come from the save, not from the current properties, so a restored milestone
// keeps the values it was stored with.
PresentsEventMilestone::PresentsEventMilestone(StorageDictionary storage, GameState* gameState)
    : _storage(std::move(storage)), _gameState(gameState) {
    Fields().Read(*this, _storage);
}

PresentsEventMilestone::PresentsEventMilestone(StorageDictionary storage, GameState* gameState,
                                               std::int32_t milestone, Currency reward)
    : _storage(std::move(storage)), _gameState(gameState), _milestone(milestone), _reward(std::move(reward)) {}

// Computed from the live balance and not remembered: a milestone at 50 is reached with 50 tickets
// and no longer reached once they drop to 49.
bool PresentsEventMilestone::IsReached() const {
    return _gameState && _gameState->Balance()->GetValue(PresentsEvent::TicketCurrency) >= _milestone;
}

// Does not check IsReached, which the last chance purchase relies on. The flag is set before
// paying, so a nested call during the payout returns early and cannot pay twice.
void PresentsEventMilestone::Collect(GameObject* earnSource) {
    if (_isCollected) return;
    _isCollected = true;
    if (_gameState)
        _gameState->EarnCurrencies(_reward, CurrenciesEarnedReason::PresentsEvent,
                                   FlyingCurrenciesData(earnSource, 1, 1.0f));
    // Fired after the payout because the listening event may end right here and remove its
    // currencies.
    CollectedEvent.Fire();
}

StorageDictionary PresentsEventMilestone::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

// The event.

const StoredFields<PresentsEvent>& PresentsEvent::Fields() {
    // The identifier's default is a function, so each event without a stored one gets its own; a
    // plain value would be made once with this static table and shared.
    static const StoredFields<PresentsEvent> fields{
        Stored(LastShownProgressKey, &PresentsEvent::_lastShownProgress, std::optional<float>{}),
        Stored(UniqueIdentifierKey, &PresentsEvent::_uniqueIdentifier, [] { return Guid::NewGuid(); })};
    return fields;
}

PresentsEvent::PresentsEvent(PresentsEventPropertiesPtr properties, GameState* gameState, PopupManager* popupManager,
                             RequestableAsset* requestableAsset, DateTime startTime, DateTime endTime)
    : _properties(std::move(properties)),
      _gameState(gameState),
      _popupManager(popupManager),
      _requestableAsset(requestableAsset),
      _startTime(startTime),
      _endTime(endTime) {
    // Milestones must exist before Construct, which subscribes to each of them.
    GenerateMilestones();
    Construct();
    if (_gameState) {
        // A new event starts from zero: tickets left in the balance would otherwise count towards
        // its milestones.
        _gameState->RemoveCurrency(GameState::PresentCurrency);
        _gameState->RemoveCurrency(TicketCurrency);
    }
}

PresentsEvent::PresentsEvent(StorageDictionary storage, PresentsEventPropertiesPtr properties, GameState* gameState,
                             PopupManager* popupManager, RequestableAsset* requestableAsset, DateTime startTime,
                             DateTime endTime)
    : _storage(std::move(storage)),
      _properties(std::move(properties)),
      _gameState(gameState),
      _popupManager(popupManager),
      _requestableAsset(requestableAsset),
      _startTime(startTime),
      _endTime(endTime) {
    DeserializeMilestones();
    // Covers a missing, empty or unreadable list alike. Unlike the constructor above, this one
    // leaves the balance alone, since the tickets are the player's progress.
    if (_milestones.empty()) GenerateMilestones();
    Construct();
}

PresentsEvent::~PresentsEvent() = default;

void PresentsEvent::Construct() {
    // One request object serves the event's whole life, so ScheduleLastChancePopup can ask whether
    // this very request is already queued.
    _popupRequest = std::make_shared<PresentsEventPopupRequest>(this);
    Fields().Read(*this, _storage);
    for (const auto& milestone : _milestones)
        _milestoneSubscriptions.push_back(milestone->CollectedEvent.Subscribe([this] { OnMilestoneCollected(); }));
    if (_requestableAsset) {
        _assetDownloaded = _requestableAsset->AssetDownloadedEvent.Subscribe([this](RequestableAsset*) { OnAssetDownloaded(); });
        // Called directly as well, because the asset may be there already and then no download
        // event need follow.
        OnAssetDownloaded();
    }
}

void PresentsEvent::GenerateMilestones() {
    _milestones.clear();
    if (!_properties) return;
    for (const auto& p : _properties->MilestoneProperties())
        _milestones.push_back(std::make_shared<PresentsEventMilestone>(*p, _gameState));
}

void PresentsEvent::DeserializeMilestones() {
    _milestones.clear();
    if (!_storage.Contains(MilestonesKey)) return;
    try {
        // One entry that throws discards the whole list, collected flags included, not just that
        // entry.
        _milestones = _storage.GetModels<PresentsEventMilestonePtr>(
            MilestonesKey, [this](StorageDictionary d) { return std::make_shared<PresentsEventMilestone>(std::move(d), _gameState); });
    } catch (const std::exception& e) {
        // A damaged list costs only the milestones: they start afresh.
        Log::Warning(std::string("[PresentsEvent] stored milestones unreadable, generated afresh: ") + e.what());
        _milestones.clear();
    }
}

std::int64_t PresentsEvent::Tickets() const {
    return _gameState ? _gameState->Balance()->GetValue(TicketCurrency) : 0;
}

bool PresentsEvent::IsEnabledOrExpired() const {
    return _assets && (_state == State::Enabled || _state == State::Expired);
}

float PresentsEvent::Progress() const { return GetProgressPercent(Tickets()); }

// The cast selects the ticket overload, which treats the milestone's count as if it were the
// balance.
float PresentsEvent::GetProgressPercent(const PresentsEventMilestone& milestone) const {
    return GetProgressPercent(static_cast<std::int64_t>(milestone.Milestone()));
}

// Each milestone gets an equal share of the bar, whatever its ticket span. With milestones 10, 30
// and 60, the first collected and 20 tickets, i is 1 and the fraction (20 - 10) / (30 - 10) = 0.5,
// giving 1/3 + 0.5/3 = 0.5.
float PresentsEvent::GetProgressPercent(std::int64_t tickets) const {
    const std::size_t n = _milestones.size();
    // Also keeps the unsigned n - 1 below from wrapping round.
    if (n == 0) return 1.0f;
    std::size_t i = 0;
    while (i < n - 1 && _milestones[i]->IsCollected()) ++i;
    // The loop stops at the first uncollected milestone or at the last one, so a collected
    // milestone here means that all are collected.
    const bool allCollected = _milestones[i]->IsCollected();
    const std::int64_t m = _milestones[i]->Milestone();
    const std::int64_t prev = allCollected ? m : (i == 0 ? 0 : _milestones[i - 1]->Milestone());
    float fraction = 0.0f;
    if (m != 0) {
        if (allCollected) {
            fraction = 1.0f;
        } else if (m == prev) {
            // Two milestones at one count leave no span to fill: full once
            // its tickets are there.
            fraction = tickets >= m ? 1.0f : 0.0f;
        } else {
            // Capping at m holds the bar at the end of this share until the milestone is
            // collected: 50 tickets against an uncollected 30 still give a fraction of 1.
            fraction = static_cast<float>(std::min(tickets, m) - prev) / static_cast<float>(m - prev);
        }
    }
    return static_cast<float>(i) / static_cast<float>(n) + fraction / static_cast<float>(n);
}

// Once all are reached and collected the last one is returned, so null means there are no
// milestones at all.
PresentsEventMilestonePtr PresentsEvent::CurrentMilestone() const {
    for (const auto& m : _milestones)
        if (!(m->IsReached() && m->IsCollected())) return m;
    return _milestones.empty() ? nullptr : _milestones.back();
}

// The last chance milestone counts although its tickets are missing. It is matched by pointer and
// set by UpdateLastChanceReward, so that has to run first.
bool PresentsEvent::HasPendingLastChanceRewards() const {
    for (const auto& m : _milestones)
        if (!m->IsCollected() && (m->IsReached() || m == _lastChanceMilestone)) return true;
    return false;
}

void PresentsEvent::SetState(State state) {
    if (state == _state) return;
    const State previous = _state;
    // Stored before firing, so listeners that read the state see the new one.
    _state = state;
    StateChangedEvent.Fire(previous, state);
}

void PresentsEvent::SetCanCollectMilestone(bool value) {
    _canCollectMilestone = value;
    CanCollectMilestoneChangedEvent.Fire(value);
}

void PresentsEvent::UpdateCanCollectMilestone() {
    const bool any = std::any_of(_milestones.begin(), _milestones.end(), [](const auto& m) { return m->CanCollect(); });
    if (any != _canCollectMilestone) SetCanCollectMilestone(any);
}

void PresentsEvent::SubscribeToBalance() {
    // Enable runs again at every re-entry of the active phase: one watch only,
    // or each milestone would be logged twice.
    if (!_gameState || _balanceChanged.Active()) return;
    _balanceChanged = _gameState->BalanceChangedEvent.Subscribe(
        [this](const CurrenciesPtr& oldBalance, const CurrenciesPtr& newBalance, const FlyingCurrenciesData&) {
            const std::int64_t before = oldBalance ? oldBalance->GetValue(TicketCurrency) : 0;
            const std::int64_t after = newBalance ? newBalance->GetValue(TicketCurrency) : 0;
            // Only a rise is logged, and one rise may pass several milestones: from 20 to 35 logs
            // 25 and 30 but not 40. The lower bound is exclusive, so landing exactly on 30 is not
            // logged again by the next rise.
            if (after > before)
                for (const auto& m : _milestones)
                    if (before < m->Milestone() && m->Milestone() <= after) Analytics::PresentsEventMilestoneReached(m->Milestone());
            // After expiry the price depends on the missing tickets, so it has to follow each
            // balance change.
            if (CurrentState() == State::Expired) UpdateLastChanceReward();
            UpdateCanCollectMilestone();
        });
}

void PresentsEvent::PreStart() { SetState(State::PreStart); }

void PresentsEvent::Enable() {
    SetState(State::Enabled);
    SubscribeToBalance();
    // The flag is otherwise only recomputed on a balance change: a restored
    // event would miss its reached milestone until the next one.
    UpdateCanCollectMilestone();
    // Comes last because it may end the event, which drops the balance subscription made above.
    CheckIfFinished();
}

void PresentsEvent::CheckIfFinished() {
    if (_state == State::Ended) return;
    // True for an empty list as well, so an event without milestones ends as soon as it is
    // enabled.
    if (std::all_of(_milestones.begin(), _milestones.end(), [](const auto& m) { return m->IsCollected(); })) End();
}

void PresentsEvent::Expire() {
    // Has to precede the pending check, which reads the milestone chosen here.
    UpdateLastChanceReward();
    if (!HasPendingLastChanceRewards()) {
        End();
        return;
    }
    SetState(State::Expired);
    // An event restored straight into Expired must follow the balance too.
    SubscribeToBalance();
    UpdateCanCollectMilestone();
    // Listens to every popup closing, not just its own, so the offer comes back as long as a
    // reward is pending. The Active check keeps repeated calls from subscribing twice.
    if (_popupManager && !_popupClosed.Active())
        _popupClosed = _popupManager->PopupClosedEvent.Subscribe([this](const PopupRequestPtr&, bool) {
            if (CurrentState() != State::Expired) return;
            if (HasPendingLastChanceRewards())
                ScheduleLastChancePopup();
            else
                End();
        });
    ScheduleLastChancePopup();
}

void PresentsEvent::ScheduleLastChancePopup() {
    if (!_popupManager || _popupManager->IsPopupRequested(_popupRequest)) return;
    _popupManager->RequestSinglePopup(_popupRequest);
}

// Takes the first milestone above the balance, so the list has to be in ascending order for it to
// be the nearest. With 45 tickets, a milestone at 60 and a ticket price of 2, the offer costs 15 *
// 2 = 30 gold. With nothing left to reach, the price is invalid and CollectLastChanceReward
// refuses it.
void PresentsEvent::UpdateLastChanceReward() {
    const std::int64_t tickets = Tickets();
    _lastChanceMilestone = nullptr;
    for (const auto& m : _milestones)
        if (m->Milestone() > tickets) {
            _lastChanceMilestone = m;
            break;
        }
    _lastChanceRewardPrice =
        _lastChanceMilestone && _properties
            ? Currency::GoldCurrency(_lastChanceMilestone->Milestone() - tickets) * _properties->TicketToGoldPrice()
            : Currency::Invalid;
}

void PresentsEvent::CollectLastChanceReward(GameObject* earnSource) {
    if (!_lastChanceMilestone || !_lastChanceRewardPrice.IsValid() || !_gameState) return;
    // The callback holds its own reference to the milestone, because the spending itself changes
    // the balance and may replace or clear _lastChanceMilestone.
    _gameState->SpendCurrencies(_lastChanceRewardPrice, CurrenciesSpentReason::PresentsEvent,
                                [this, milestone = _lastChanceMilestone, earnSource](bool success, CurrenciesPtr,
                                                                                     StorePurchasePtr) {
                                    // A failed payment leaves the offer standing, and an event
                                    // that ended in the meantime hands out nothing.
                                    if (!success || _state == State::Ended) return;
                                    milestone->Collect(earnSource);
                                    // If this was the last uncollected milestone, Collect has
                                    // already ended the event; the second call then finds the
                                    // state unchanged and fires no further state event.
                                    End();
                                });
}

void PresentsEvent::IgnoreLastChanceReward() {
    if (HasPendingLastChanceRewards() || CurrentState() == State::Expired) End();
}

void PresentsEvent::End() {
    SetState(State::Ended);
    _lastChanceMilestone = nullptr;
    // Unsubscribes before the currencies go, so their removal does not run the balance handler of
    // an ended event.
    Release();
    if (_gameState) {
        _gameState->RemoveCurrency(GameState::PresentCurrency);
        _gameState->RemoveCurrency(TicketCurrency);
    }
}

void PresentsEvent::OnMilestoneCollected() { CheckIfFinished(); }

void PresentsEvent::OnAssetDownloaded() {
    // Assets are taken once. A failed load leaves _assets empty, so a later download event tries
    // again.
    if (!_requestableAsset || _assets) return;
    const auto loaded = _requestableAsset->LoadAsset();
    PresentsEventAssetsPtr assets;
    if (!loaded || !PresentsEventAssets::TryLoadFromLoadedAsset(*loaded, assets)) return;
    _assets = std::move(assets);
    AssetsLoadedEvent.Fire(_assets);
    // The state itself has not changed, but IsEnabledOrExpired also depends on the assets, so
    // listeners are told to look again.
    StateChangedEvent.Fire(State::LoadingAssets, _state);
}

ILocalizedStringPtr PresentsEvent::GetCurrencyLocalization(const PresentsEventAssets::CurrencySpritesPtr& sprites,
                                                           bool plural) {
    return plural ? sprites->NamePlural() : sprites->NameSingular();
}

ILocalizedStringPtr PresentsEvent::GetPresentLocalization(bool plural) const {
    return _assets ? GetCurrencyLocalization(_assets->PresentCurrencySprites(), plural) : Localization::Key("unknown");
}

ILocalizedStringPtr PresentsEvent::GetTicketLocalization(bool plural) const {
    return _assets ? GetCurrencyLocalization(_assets->TicketCurrencySprites(), plural) : Localization::Key("unknown");
}

// The milestone subscriptions stay; a collection after the end is stopped by the Ended check in
// CheckIfFinished.
void PresentsEvent::Release() {
    _assetDownloaded.Reset();
    _balanceChanged.Reset();
    _popupClosed.Reset();
}

StorageDictionary PresentsEvent::Serialize() const {
    // Each milestone writes its own dictionary under the key that DeserializeMilestones reads, so
    // collected flags survive a restart.
    _storage.Set(MilestonesKey, _milestones, [](const PresentsEventMilestonePtr& m) { return m->Serialize(); });
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
