/*
 * Tracks which treasure chests can be opened, opens them and holds the rewards until they are
 * handed over. Key purchases, free wooden chests, store products and direct grants meet in one
 * EarnTreasureChest overload, which counts the opening, has a generator roll the rewards, records
 * them as unconsumed and requests a popup. ConsumeRewards later gives the record to the player and
 * drops it; Serialize saves those still pending, and the next constructor shows them again.
 * Openability is cached in _canOpenChest and refreshed by balance, video and timer events.
 */
#include "chests/TreasureChestManager.h"

#include <algorithm>
#include <cmath>

#include "analytics/GameEventSequenceManager.h"
#include "analytics/VideoAds3Manager.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseManager.h"
#include "chests/TreasureChestGenerator.h"
#include "chests/TreasureChestGeneratorV2.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/TreasureChestPopupRequest.h"
#include "chests/TreasureChestProperties.h"
#include "content/FeatureFlagProperties.h"
#include "content/LegacyFeatureFlags.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitForUnscaledTimeSeconds.h"
#include "core/storage/KeptAside.h"
#include "core/storage/StoredFields.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "minigames/PresentsEventManager.h"
#include "privacy/LocalNotificationManager.h"
#include "privacy/NotificationData.h"
#include "quests/Tutorial.h"
#include "quests/TutorialIntermediary.h"
#include "shop/ChestShopProductBundle.h"
#include "shop/types/Korv5StoreProduct.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

namespace {

// Makes the element type pointer-to-const. The buildings themselves are shared with the source
// list, not copied.
ChestBuildingList ToChestBuildings(const std::vector<std::shared_ptr<BuildingProperties>>& list) {
    return ChestBuildingList(list.begin(), list.end());
}

// Wooden has no case here, unlike in EarnedReasonFor, and would be reported as Unknown.
CurrenciesSpentReason SpentReasonFor(TreasureChestType type) {
    switch (type) {
        case TreasureChestType::Silver: return CurrenciesSpentReason::SilverTreasureChest;
        case TreasureChestType::Gold: return CurrenciesSpentReason::GoldTreasureChest;
        case TreasureChestType::Platinum: return CurrenciesSpentReason::PlatinumTreasureChest;
        default: return CurrenciesSpentReason::Unknown;
    }
}

CurrenciesEarnedReason EarnedReasonFor(TreasureChestType type) {
    switch (type) {
        case TreasureChestType::Wooden: return CurrenciesEarnedReason::WoodenTreasureChest;
        case TreasureChestType::Silver: return CurrenciesEarnedReason::SilverTreasureChest;
        case TreasureChestType::Gold: return CurrenciesEarnedReason::GoldTreasureChest;
        case TreasureChestType::Platinum: return CurrenciesEarnedReason::PlatinumTreasureChest;
        default: return CurrenciesEarnedReason::Unknown;
    }
}

}  // namespace

// The unconsumed records are read by hand beside the table: their
// buildings resolve through the balancing data.
const StoredFields<TreasureChestManager>& TreasureChestManager::Fields() {
    // Built on the first call and shared afterwards. Anything added to this table is read by the
    // constructor and written by Serialize.
    static const StoredFields<TreasureChestManager> fields{
        Stored(LastWoodenChestCollectTimeKey, &TreasureChestManager::_lastWoodenChestCollectTime,
               [] { return AntiCheatDateTime::UtcNow(); }),
    };
    return fields;
}

TreasureChestManager::TreasureChestManager() = default;

TreasureChestManager::TreasureChestManager(
    StorageDictionary storage, GameState& gameState, LocalNotificationManager& localNotificationManager,
    BuildingWarehouseManager& buildingWarehouseManager, RoutineRunner& routineRunner, PopupManager& popupManager,
    GameStats& gameStats, Properties& properties, VideoAds3Manager& videoAdsManager,
    TutorialIntermediary& tutorialManager, GameEventSequenceManager& gameEventSequenceManager,
    PresentsEventManager& presentsEventManager, LiveOpsEventQueryManager& liveOpsEventQueryManager,
    LegacyFeatureFlags& legacyFeatureFlags, BuildingsManager& buildingsManager, IAPStore& iapStore)
    : Givens(gameState, localNotificationManager, buildingWarehouseManager, routineRunner, popupManager, gameStats,
             properties, videoAdsManager, tutorialManager, gameEventSequenceManager, presentsEventManager,
             liveOpsEventQueryManager, legacyFeatureFlags, buildingsManager, iapStore),
      _inSession(true),
      _storage(std::move(storage)) {
    // Both this entry and the building lists come from the balancing data, which must be loaded
    // before the manager is built.
    const TreasureChestManagerProperties& chestProperties = *properties.Fixed<Slots::TreasureChestManagerProperties>();
    _allLandmarkBuildings = ToChestBuildings(properties.Fixed<Slots::AllLandmarkBuildings>());
    _allBuildings = ToChestBuildings(properties.Fixed<Slots::AllBuildingProperties>());
    _woodenChestRefreshTimeHours = chestProperties.WoodenChestRefreshTimerHours();
    // Read once, so a later change of this flag has no effect on a living manager. The generator
    // flag, by contrast, is looked up at every opening.
    _shouldWatchVideoToOpenWoodenChest = legacyFeatureFlags.WatchVideoToOpenWoodenChest();

    // A new player's first wooden chest waits a full period.
    if (!_storage.Contains(LastWoodenChestCollectTimeKey))
        _storage.Set(LastWoodenChestCollectTimeKey, AntiCheatDateTime::UtcNow());
    // Follows the seeding above, so a new save reads back the time just stored.
    Fields().Read(*this, _storage);
    _unconsumedRewards = KeptAside::ReadOrKeepAside(_storage, UnconsumedRewardsKey, [&] {
        return _storage.GetModels<TreasureChestRewardsPtr>(UnconsumedRewardsKey, [&](StorageDictionary entry) {
            return std::make_shared<TreasureChestRewards>(entry, properties, &gameEventSequenceManager);
        });
    });

    // The chests must exist before the openable states are computed, because
    // UpdatePaidOpenableChests looks each paid type up in this list.
    for (const auto& chest : chestProperties.TreasureChestProperties()) {
        _treasureChests.push_back(std::make_unique<TreasureChest>(gameState, chest, &liveOpsEventQueryManager,
                                                                  &iapStore, &presentsEventManager, chestProperties));
    }

    UpdatePaidOpenableChests();
    UpdateOpenableWoodenChest();
    // The chest may be closed for want of a video although its time is up. The routine then has
    // nothing to wait for, and VideoReadyChangedEvent brings the next change.
    if (!CanOpenChest(TreasureChestType::Wooden)) StartWaitForWoodenChest();

    // Hands out a raw pointer to this object, which Release has to withdraw before the manager
    // goes away.
    localNotificationManager.RegisterNotificationProvider(this);
    _registeredForNotifications = true;

    // The handlers capture this, so their subscriptions are kept and dropped in Release.
    _subscriptions.push_back(gameState.BalanceChangedEvent.Subscribe(
        [this](const CurrenciesPtr&, const CurrenciesPtr&, const FlyingCurrenciesData&) { UpdatePaidOpenableChests(); }));
    _subscriptions.push_back(gameState.LevelUpEvent.Subscribe(
        [this](std::int32_t oldLevel, std::int32_t newLevel) { OnLevelUp(oldLevel, newLevel); }));
    _subscriptions.push_back(videoAdsManager.VideoReadyChangedEvent.Subscribe([this](bool) { UpdateOpenableWoodenChest(); }));
    _subscriptions.push_back(
        tutorialManager.TutorialFinishedEvent.Subscribe([this](Tutorial* tutorial) { OnTutorialFinished(tutorial); }));
    // About you may end while the tutorials are built, before they are
    // relayed (a save left just before it): the free chest is tried at the
    // link then, or a player past level two would never have it.
    _subscriptions.push_back(
        tutorialManager.WhenInitialTutorialFinishedBeforeLink([this] { TryGiveFreeWoodenChest(); }));

    // Openings left from an earlier session are shown again, closing nothing.
    const std::vector<TreasureChestRewardsPtr> left = _unconsumedRewards;
    // Walks a copy, because ConsumeRewards erases from _unconsumedRewards and would invalidate a
    // loop over the member itself.
    for (const TreasureChestRewardsPtr& rewards : left) ShowPopup(rewards, false);
}

TreasureChestManager::~TreasureChestManager() { Release(); }

// May run by hand and again from the destructor: the routine and the registration flag are cleared
// after use, so neither is stopped or withdrawn twice.
void TreasureChestManager::Release() {
    for (const auto& chest : _treasureChests) chest->Release();
    _subscriptions.clear();
    if (_waitForWoodenChestRoutine) {
        Given<RoutineRunner>()->StopRoutine(*_waitForWoodenChestRoutine);
        _waitForWoodenChestRoutine.reset();
    }
    if (_registeredForNotifications) {
        Given<LocalNotificationManager>()->UnregisterNotificationProvider(this);
        _registeredForNotifications = false;
    }
}

void TreasureChestManager::Serialize() {
    // Once the session is over the storage keeps what was last written to it.
    if (!_inSession) return;
    Fields().Write(*this, _storage);
    _storage.Set(UnconsumedRewardsKey, _unconsumedRewards);
}

// Returns null when the balancing data has no chest of this type. The pointer stays owned by
// _treasureChests.
TreasureChest* TreasureChestManager::GetTreasureChest(TreasureChestType type) const {
    for (const auto& chest : _treasureChests)
        if (chest->Properties().TreasureChestType() == type) return chest.get();
    return nullptr;
}

// A type that was never updated counts as closed. Using find rather than the index operator keeps
// the query from inserting an entry.
bool TreasureChestManager::CanOpenChest(TreasureChestType type) const {
    auto it = _canOpenChest.find(type);
    return it != _canOpenChest.end() && it->second;
}

bool TreasureChestManager::HasOpenablePaidChest() const {
    return std::any_of(std::begin(PaidChestTypes), std::end(PaidChestTypes),
                       [this](TreasureChestType type) { return CanOpenChest(type); });
}

// Counts kinds of chest, not how often one can be afforded: two affordable paid types plus a ready
// wooden chest give 3.
int TreasureChestManager::OpenableChestCount() const {
    int count = static_cast<int>(std::count_if(std::begin(PaidChestTypes), std::end(PaidChestTypes),
                                               [this](TreasureChestType type) { return CanOpenChest(type); }));
    if (HasOpenableWoodenChest()) ++count;
    return count;
}

// The collect time is what gets saved, and the due time is derived from it, so a new refresh
// period also applies to a wait under way after the next start. Collected at 08:00 with 4 hours,
// the chest is due at 12:00.
DateTime TreasureChestManager::WoodenChestRefreshTime() const {
    return _lastWoodenChestCollectTime.AddHours(_woodenChestRefreshTimeHours);
}

// Goes negative once the chest is due: with a due time of 12:00, 11:00 gives one hour and 13:00
// gives minus one hour.
TimeSpan TreasureChestManager::WoodenChestTimeRemaining() const {
    return WoodenChestRefreshTime() - AntiCheatDateTime::UtcNow();
}

bool TreasureChestManager::WoodenChestTimeExpired() const { return WoodenChestTimeRemaining() <= TimeSpan::Zero; }

TreasureChestGeneratorBase& TreasureChestManager::ActiveTreasureChestGenerator() const {
    // Missing flags select the standard generator. A flag that changes between openings switches
    // generators at the next one, and the other stays built for reuse.
    const auto& flags = Given<Properties>()->Fixed<Slots::FeatureFlagProperties>();
    const bool alternative = flags && flags->UseAlternativeTreasureChestGeneration();
    // Generators keep nothing between openings, so only the one the flag
    // asks for is ever built.
    std::unique_ptr<TreasureChestGeneratorBase>& generator = _generators[alternative ? 1 : 0];
    if (!generator) {
        const TreasureChestManagerProperties& chestProperties =
            *Given<Properties>()->Fixed<Slots::TreasureChestManagerProperties>();
        // Both generators take the same constructor arguments, so one template lambda serves them.
        // G can't be deduced from a call without arguments, hence the explicit operator() below.
        auto make = [&]<typename G>() -> std::unique_ptr<TreasureChestGeneratorBase> {
            return std::make_unique<G>(chestProperties, *Given<GameState>(), Given<BuildingsManager>(),
                                       _allLandmarkBuildings, _allBuildings, Given<PresentsEventManager>(),
                                       Given<GameEventSequenceManager>());
        };
        generator = alternative ? make.operator()<TreasureChestGeneratorV2>() : make.operator()<TreasureChestGenerator>();
    }
    return *generator;
}

bool TreasureChestManager::IsWoodenVideoReady() const {
    return Given<VideoAds3Manager>()->IsVideoReady(VideoSource::OpenWoodenChest);
}

// Stores the state before firing, so a listener that asks CanOpenChest gets the new answer.
// Repeating the same state fires nothing, and neither does a first update to false, because an
// unknown type already reads as closed.
void TreasureChestManager::UpdateOpenableChest(TreasureChestType type, bool canOpen) {
    const bool old = CanOpenChest(type);
    _canOpenChest[type] = canOpen;
    if (old != canOpen) ChestOpenableChangedEvent.Fire(type);
}

void TreasureChestManager::UpdatePaidOpenableChests() {
    for (TreasureChestType type : PaidChestTypes) {
        TreasureChest* chest = GetTreasureChest(type);
        if (!chest) {
            Log::Error(Fmt("No balancing entry for the {0} treasure chest.", EnumNames<TreasureChestType>::Name(type)));
            // One missing entry must not keep the other paid chests from being updated.
            continue;
        }
        UpdateOpenableChest(type, chest->CanAfford());
    }
}

void TreasureChestManager::UpdateOpenableWoodenChest() {
    if (!_inSession) return;
    // The time must be up in either mode; a ready video counts just when the flag asks for one.
    const bool canOpen =
        WoodenChestTimeExpired() && (!_shouldWatchVideoToOpenWoodenChest || IsWoodenVideoReady());
    UpdateOpenableChest(TreasureChestType::Wooden, canOpen);
}

// Replaces any wait already running, so at most one is tracked and Release can stop it.
void TreasureChestManager::StartWaitForWoodenChest() {
    RoutineRunner& runner = *Given<RoutineRunner>();
    if (_waitForWoodenChestRoutine) runner.StopRoutine(*_waitForWoodenChestRoutine);
    Routine routine = WaitForWoodenChestRoutine();
    // Stored before the start, so a routine that finishes at once can clear the member. Assigned
    // afterwards, a finished routine would be kept as if it were still waiting.
    _waitForWoodenChestRoutine = routine;
    runner.StartRoutine(std::move(routine));
}

Routine TreasureChestManager::WaitForWoodenChestRoutine() {
    // The length is worked out once. A new collect time that lengthens the wait needs
    // StartWaitForWoodenChest again, as OpenWoodenChest does.
    const double seconds = WoodenChestTimeRemaining().TotalSeconds();
    if (seconds > 0) co_yield WaitForUnscaledTimeSeconds(seconds);
    // Cleared before the update, so neither Release nor a restart tries to stop a routine that has
    // done its waiting.
    _waitForWoodenChestRoutine.reset();
    UpdateOpenableWoodenChest();
}

// The intent event fires before the ad is shown and whatever its outcome. An ad that doesn't
// succeed leaves the chest and its timer as they were.
void TreasureChestManager::OpenWoodenChest(const std::shared_ptr<PopupSequence>& popupSequence) {
    ChestOpenIntentEvent.Fire();
    if (!_shouldWatchVideoToOpenWoodenChest) {
        OpenWoodenChest(false);
        return;
    }
    Given<VideoAds3Manager>()->ShowAd(
        [this](bool success, bool) {
            if (success) OpenWoodenChest(true);
        },
        VideoSource::OpenWoodenChest, popupSequence);
}

void TreasureChestManager::OpenWoodenChest(bool watchedVideo) {
    // Checked here and not just at the button, since the session may end or the chest be opened
    // while an ad plays.
    if (!_inSession || !WoodenChestTimeExpired()) return;
    TreasureChest* chest = GetTreasureChest(TreasureChestType::Wooden);
    if (!chest) {
        Log::Error("No balancing entry for the Wooden treasure chest.");
        return;
    }
    // Set after the lookup, so a missing entry doesn't cost the player the period, and before the
    // opening, so a second call during it finds the time not yet expired.
    _lastWoodenChestCollectTime = AntiCheatDateTime::UtcNow();
    EarnTreasureChest(*chest, false, false, true, Currency::Invalid, watchedVideo);
    // Closes the chest for listeners, now that the new collect time has put the due time ahead;
    // the wait for it starts next.
    UpdateOpenableWoodenChest();
    StartWaitForWoodenChest();
    Given<GameEventSequenceManager>()->LogEvent("chest_free", {});
    OpenedWoodenChestEvent.Fire();
}

void TreasureChestManager::BuyChestWithKeys(TreasureChest& chest, bool hasBonusLandmarkChance) {
    ChestOpenIntentEvent.Fire();
    GameState& gameState = *Given<GameState>();
    // The price is fixed before spending and captured by value, so the statistics get the amount
    // that was charged.
    const Currency cost = chest.Properties().GetCost(gameState.DiamondKeysEnabled());
    const TreasureChestType type = chest.Properties().TreasureChestType();
    // The callback keeps this pointer, so the chest must outlive the spending. Chests in
    // _treasureChests sit behind unique_ptr and keep their address.
    TreasureChest* target = &chest;
    gameState.SpendCurrencies(cost, SpentReasonFor(type),
                              [this, target, cost, type, hasBonusLandmarkChance](bool success, CurrenciesPtr, auto) {
                                  if (!success) {
                                      Log::Error("Trying to open a metallic chest while the player does not have "
                                                 "enough keys.");
                                      return;
                                  }
                                  // Rewards are rolled only after the keys are paid; a failed
                                  // payment leaves no record and no popup.
                                  EarnTreasureChest(*target, false, hasBonusLandmarkChance, true, cost, false);
                                  ChestPurchasedWithKeysEvent.Fire(type);
                                  Given<GameEventSequenceManager>()->LogChestWithKeys(type);
                              });
}

// Grants chests without a price. An amount of 3 makes three separate rolls, three unconsumed
// records and three popup requests; zero or less does nothing.
void TreasureChestManager::EarnTreasureChest(TreasureChestType type, std::int64_t amount, bool isVIP,
                                             bool hasBonusLandmarkChance, bool canCloseOtherPopups) {
    if (!_inSession || amount <= 0) return;
    TreasureChest* chest = GetTreasureChest(type);
    if (!chest) {
        Log::Error(Fmt("No balancing entry for the {0} treasure chest: {1} not given.", static_cast<int>(type), amount));
        return;
    }
    for (std::int64_t i = 0; i < amount; ++i)
        EarnTreasureChest(*chest, isVIP, hasBonusLandmarkChance, canCloseOtherPopups, Currency::Invalid, false);
}

void TreasureChestManager::EarnTreasureChest(TreasureChest& chest, bool isVIP, bool hasBonusLandmarkChance,
                                             bool canCloseOtherPopups, const Currency& cost, bool watchedVideo) {
    const TreasureChestType type = chest.Properties().TreasureChestType();
    // Counted before the rewards exist. For a wooden chest this count is also what stops
    // TryGiveFreeWoodenChest from acting again.
    Given<GameStats>()->TreasureChestOpened(type, cost, watchedVideo);
    TreasureChestRewardsPtr rewards =
        ActiveTreasureChestGenerator().GenerateTreasureChest(chest.Properties(), hasBonusLandmarkChance, isVIP);
    // Recorded before the popup is requested, so the rewards are already part of the saved state
    // if the popup is never finished.
    _unconsumedRewards.push_back(rewards);
    ShowPopup(rewards, canCloseOtherPopups);
}

void TreasureChestManager::ShowPopup(const TreasureChestRewardsPtr& rewards, bool canCloseOtherPopups) {
    PopupManager& popups = *Given<PopupManager>();
    // Read before the new request goes in, which could otherwise be mistaken for the popup that
    // was on top.
    const PopupRequestPtr top = popups.TopPopupRequest();
    // A chest popup on top keeps the others open, so several chests earned in a row don't close
    // one another. Any other kind of popup gives way if the caller allows it.
    const bool closeOthers = canCloseOtherPopups && popups.IsShowingPopup() &&
                             !std::dynamic_pointer_cast<TreasureChestPopupRequest>(top);
    popups.RequestInActiveSequence(std::make_shared<TreasureChestPopupRequest>(rewards, false, true, true));
    if (closeOthers) popups.CloseAllOpenPopups(false);
}

// The step where the player actually receives an opening. The XP multiplier is the one in force
// now, not the one at the time of opening.
void TreasureChestManager::ConsumeRewards(const TreasureChestRewardsPtr& rewards) {
    if (!_inSession || !rewards) return;
    const CurrenciesEarnedReason reason = EarnedReasonFor(rewards->TreasureChestType());
    rewards->Reward().Give(*Given<GameState>(), *Given<PresentsEventManager>(), *Given<BuildingWarehouseManager>(),
                           WarehouseSource::Chest, Given<LiveOpsEventQueryManager>()->GetXPMultiplier(), reason);
    // Compares pointers, so another pending opening with equal contents stays in the list.
    std::erase(_unconsumedRewards, rewards);
}

// The free chest needs both level 2 and the finished initial tutorial. Either may come first, so
// this handler and OnTutorialFinished both try, and the later one meets the conditions.
void TreasureChestManager::OnLevelUp(std::int32_t, std::int32_t newLevel) {
    if (newLevel == 2) TryGiveFreeWoodenChest();
}

void TreasureChestManager::OnTutorialFinished(Tutorial* tutorial) {
    if (tutorial && tutorial->Type() == TutorialType::AboutYou) TryGiveFreeWoodenChest();
}

// Makes the first wooden chest openable early but opens nothing itself. A player who has opened
// one before is turned away, so the timer isn't reset a second time.
void TreasureChestManager::TryGiveFreeWoodenChest() {
    if (Given<GameStats>()->NumberOfWoodenChestsOpened().Value() != 0) return;
    if (!Given<TutorialIntermediary>()->InitialTutorialFinished()) return;
    if (Given<GameState>()->Level() < 2) return;
    // Moves the collect time back one full period: at 10:00 with 4 hours it becomes 06:00, which
    // leaves zero time remaining, and zero counts as expired. A required video must still be
    // ready.
    _lastWoodenChestCollectTime = AntiCheatDateTime::UtcNow().AddHours(-_woodenChestRefreshTimeHours);
    UpdateOpenableWoodenChest();
}

// An unknown type yields an empty name and a log entry, so callers have to cope with an empty
// string.
std::string TreasureChestManager::GetIAPGameProductNameFromChestType(TreasureChestType type) const {
    if (TreasureChest* chest = GetTreasureChest(type)) return chest->Properties().IAPGameProductName();
    Log::Error(Fmt("No balancing entry for treasure chest type {0}.", static_cast<int>(type)));
    return {};
}

// The first chest on sale in balancing order wins. The output is written on both paths and is null
// when the result is false.
bool TreasureChestManager::TryGetActiveChestSale(LiveOpsEvent*& liveOpsEvent) const {
    for (const auto& chest : _treasureChests) {
        const auto& bundle = chest->ShopProductBundle();
        if (bundle && bundle->IsOnSale()) {
            liveOpsEvent = bundle->SaleEvent();
            return true;
        }
    }
    liveOpsEvent = nullptr;
    return false;
}

// Looks at the category alone, so a yes here can still end in a false from ConsumeProduct when no
// chest carries the product name. Keep the categories in step with the switch there.
bool TreasureChestManager::CanConsumeProduct(const Korv5StoreProduct& product) const {
    switch (product.Category()) {
        case StoreProductCategory::Chest:
        case StoreProductCategory::ChestOTO:
        case StoreProductCategory::ChestBonusLandmarkChance:
        case StoreProductCategory::ChestSaleBonusLandmarkChance: return true;
        default: return false;
    }
}

Translation::ILocalizedStringPtr TreasureChestManager::GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const {
    return nullptr;
}

// The product name picks the chest and the category decides the bonus landmark chance. False means
// that nothing was given. Store products carry no key price, hence the invalid cost.
bool TreasureChestManager::ConsumeProduct(const Korv5StoreProduct& product) {
    TreasureChest* chest = nullptr;
    for (const auto& c : _treasureChests) {
        if (c->Properties().IAPGameProductName() == product.GameProductName()) {
            chest = c.get();
            break;
        }
    }
    if (!chest) {
        Log::Error("Can't consume product '" + product.Title() + "' because game product name '" +
                   product.GameProductName() + "' can't be matched to a chest.");
        return false;
    }
    switch (product.Category()) {
        case StoreProductCategory::Chest:
        case StoreProductCategory::ChestOTO:
            EarnTreasureChest(*chest, false, false, true, Currency::Invalid, false);
            return true;
        case StoreProductCategory::ChestBonusLandmarkChance:
        case StoreProductCategory::ChestSaleBonusLandmarkChance:
            EarnTreasureChest(*chest, false, true, true, Currency::Invalid, false);
            return true;
        default:
            Log::Error(Fmt("Can't consume product '{0}' because the product category is not handled as expected: {1}",
                           product.Title(), static_cast<int>(product.Category())));
            return false;
    }
}

// Offers a reminder for the wooden chest while it is still waiting. A chest already due, or an
// ended session, gives an empty list.
std::vector<NotificationData> TreasureChestManager::GetNotifications() const {
    if (!_inSession) return {};
    const double seconds = WoodenChestTimeRemaining().TotalSeconds();
    if (seconds <= 0) return {};
    // The cast drops the fraction, so 5400.8 seconds are passed on as 5400.
    return {NotificationData(NotificationId::TreasureChests, NotificationChannelId::FreeRewards,
                             static_cast<int>(seconds), Translation::Localization::Key("notification_wooden_chest"),
                             false)};
}

}  // namespace Korv
