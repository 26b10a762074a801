/*
 * Decides what flies where when the player gains something. One component listens for balance,
 * crane, warehouse and weekly score changes, asks the registered finders for a target and passes
 * the flight to the spawner; a second does the same for placements cancelled on the current
 * island. The HUD's finder answers both from its own tables. The animators have to exist before
 * finders register, since a registration without one is dropped, and Initialize must supply the
 * spawner before an icon can fly.
 */
#include "game/hud/CurrencyAnimator.h"

#include <algorithm>

#include "buildings/BuildingBuilderView.h"
#include "buildings/BuildingImage.h"
#include "buildings/BuildingPreview.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/CraneManager.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "economy/GameState.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/FlyingCurrency.h"
#include "island/IslandView.h"
#include "island/IslandsManagerView.h"
#include "liveops/weekly/WeeklyChallengesEventManager.h"

namespace Korv {

namespace {
// The popups' finders below the HUD register with the animator through these.
const bool finderHooksSet = [] {
    CurrencyAnimationHooks& hooks = CurrencyAnimationHooks::Get();
    hooks.registerFinder = [](ICurrencyAnimatorTargetFinder* finder) {
        if (CurrencyAnimator::IsAvailable()) CurrencyAnimator::Instance()->RegisterCurrencyAnimationTargetFinder(finder);
    };
    hooks.forgetFinder = [](ICurrencyAnimatorTargetFinder* finder) {
        if (CurrencyAnimator::IsAvailable()) CurrencyAnimator::Instance()->ForgetFinder(finder);
    };
    return true;
}();
}  // namespace

void CurrencyAnimator::Initialize(CurrencyAnimationSpawner* spawner, GameState* gameState, CraneManager* craneManager,
                                  BuildingWarehouseManager* buildingWarehouseManager,
                                  WeeklyChallengesEventManager* weeklyChallengesEventManager) {
    _currencyAnimationSpawner = spawner;
    _gameState = gameState;
    // Each service is optional, and one that is null is not subscribed to. The handlers capture
    // this component, so OnDestroy has to reset the subscriptions.
    if (gameState)
        _balanceChanged = gameState->BalanceChangedEvent.Subscribe(
            [this](CurrenciesPtr oldBalance, CurrenciesPtr newBalance, FlyingCurrenciesData data) {
                OnBalanceChanged(oldBalance, newBalance, data);
            });
    if (craneManager)
        _craneCountChanged = craneManager->CraneCountChangedEvent.Subscribe([this](int delta) { OnCraneCountChanged(delta); });
    if (buildingWarehouseManager)
        _warehouseBuildingAdded = buildingWarehouseManager->WarehouseBuildingAddedEvent.Subscribe(
            [this](std::shared_ptr<const BuildingProperties> properties) { OnWarehouseBuildingAdded(properties); });
    if (weeklyChallengesEventManager)
        _weeklyScoreEarned = weeklyChallengesEventManager->ScoreEarnedEvent.Subscribe(
            [this](std::int64_t amount, const void* earnSource) { OnWeeklyChallengesEventScoreEarned(amount, earnSource); });
}

void CurrencyAnimator::RegisterCurrencyAnimationTargetFinder(ICurrencyAnimatorTargetFinder* finder) {
    if (!finder) return;
    _currencyAnimationTargetFinders.push_back(finder);
    // Highest priority comes first, and the stable sort keeps registration order among equals:
    // adding a 5 to the list 5, 1 gives the old 5, the new 5, then 1.
    std::stable_sort(_currencyAnimationTargetFinders.begin(), _currencyAnimationTargetFinders.end(),
                     [](auto* a, auto* b) { return a->Priority() > b->Priority(); });
}

// The list holds plain pointers, so a finder has to be removed here before it is destroyed.
void CurrencyAnimator::ForgetFinder(ICurrencyAnimatorTargetFinder* finder) { std::erase(_currencyAnimationTargetFinders, finder); }

// Takes the first active finder that knows a target, so a lower priority is asked only when those
// above are inactive or return null.
CurrencyAnimationTarget* CurrencyAnimator::FindAnimationTarget(const Currency& currency) const {
    for (ICurrencyAnimatorTargetFinder* finder : _currencyAnimationTargetFinders) {
        if (!finder->IsActive()) continue;
        if (CurrencyAnimationTarget* target = finder->FindCurrencyAnimationTarget(currency)) return target;
    }
    Log::Warning("No CurrencyAnimationTarget found for Currency '" + currency.Name.value_or("") + "'");
    return nullptr;
}

void CurrencyAnimator::OnBalanceChanged(const CurrenciesPtr& oldBalance, const CurrenciesPtr& newBalance,
                                        const FlyingCurrenciesData& data) {
    if (!oldBalance || !newBalance) return;
    // Losses are dropped: a change from 100 to 150 in one currency and from 30 to 10 in another
    // leaves only the gain of 50.
    CurrenciesPtr gained = (newBalance - oldBalance)->WithoutNegative();
    if (!gained || gained->IsEmpty()) return;
    for (int i = 0; i < gained->KeyCount(); ++i) {
        Currency currency = gained->GetCurrency(i);
        if (currency.IsMatchingName("Crane")) continue;  // cranes fly on the crane count
        CurrencyAnimationTarget* target = FindAnimationTarget(currency);
        if (!target) continue;
        // There are three outcomes: two or more icons run as a staggered routine, a single one
        // plays at once, and with no template or an amount of 0 the receivers are told directly,
        // so that they still learn of the gain.
        const bool hasTemplate = _currencyAnimationSpawner && _currencyAnimationSpawner->CurrencyHasFlyingCurrency(currency);
        const int amount = data.AmountOfFlyingCurrencies();
        if (hasTemplate && amount >= 2) {
            StartRoutine(_currencyAnimationSpawner->SpawnFlyingCurrencyRoutine(currency, target, amount, data.EarnSource(),
                                                                               data.Multiplier()));
        } else if (hasTemplate && amount == 1) {
            _currencyAnimationSpawner->PlayAnimation(currency, target, data.EarnSource(), data.Multiplier(), 0);
        } else {
            // The loop walks a copy, so a receiver may change the target's own list while it is
            // being told. Null is passed for the icon, as nothing flew.
            for (ICurrencyAnimationTarget* receiver : std::vector<ICurrencyAnimationTarget*>(target->Targets()))
                receiver->FlyingCurrencyFinishedPlaying(nullptr, currency, false);
        }
    }
}

void CurrencyAnimator::OnCraneCountChanged(int delta) {
    // Cranes are given no earning object, so their icons start at the spawner's own position. A
    // delta of 3 gives three icons with the values 0, 0 and 3.
    Currency currency("Crane", delta);
    CurrencyAnimationTarget* target = FindAnimationTarget(currency);
    if (!_currencyAnimationSpawner) return;
    // As many icons as cranes, without the batch cap.
    if (delta >= 2)
        StartRoutine(_currencyAnimationSpawner->SpawnFlyingCurrencyRoutine(currency, target, delta, nullptr, 1.0f));
    else
        _currencyAnimationSpawner->PlayAnimation(currency, target, nullptr, 1.0f, 0);
}

void CurrencyAnimator::OnWarehouseBuildingAdded(const std::shared_ptr<const BuildingProperties>& buildingProperties) {
    Currency currency("Building", 1);
    CurrencyAnimationTarget* target = FindAnimationTarget(currency);
    if (!_currencyAnimationSpawner) return;
    // The address of the properties doubles as the earning object, so the icon starts at the
    // source registered for that building, if there is one.
    FlyingCurrency* icon =
        _currencyAnimationSpawner->PlayAnimation(currency, target, buildingProperties.get(), 1.0f, 0);
    // A pooled icon may still show the building of its last flight, so the picture is set for each
    // flight. The icon may be null, and it may have no building picture.
    if (icon && icon->BuildingImage())
        icon->BuildingImage()->Initialize(buildingProperties.get(), MaterialType::UITransparent, 200, false, true);
}

void CurrencyAnimator::OnWeeklyChallengesEventScoreEarned(std::int64_t amount, const void* earnSource) {
    if (amount <= 0) return;  // a lowered score flies nothing
    Currency currency("WeeklyChallengeEventScore", amount);
    CurrencyAnimationTarget* target = FindAnimationTarget(currency);
    if (!target) return;
    if (_currencyAnimationSpawner && _currencyAnimationSpawner->CurrencyHasFlyingCurrency(currency)) {
        _currencyAnimationSpawner->PlayAnimation(currency, target, earnSource, 1.0f, 0);
        return;
    }
    // No icon can fly: the bar hears of the score at once.
    for (ICurrencyAnimationTarget* receiver : std::vector<ICurrencyAnimationTarget*>(target->Targets()))
        receiver->FlyingCurrencyFinishedPlaying(nullptr, currency, false);
}

void CurrencyAnimator::OnDestroy() {
    // The subscriptions go first, so no event can reach a handler after the pointers are cleared.
    _balanceChanged.Reset();
    _craneCountChanged.Reset();
    _warehouseBuildingAdded.Reset();
    _weeklyScoreEarned.Reset();
    _gameState = nullptr;
    _currencyAnimationSpawner = nullptr;
    SingletonComponent::OnDestroy();
}

// ---- cancelled placement ----

void BuildingCurrencyAnimator::Initialize(CurrencyAnimationSpawner* spawner, IslandsManagerView* islandsManagerView) {
    _currencyAnimationSpawner = spawner;
    _islandsManagerView = islandsManagerView;
    _islandChanged.Reset();
    if (!islandsManagerView) return;
    _islandChanged = islandsManagerView->IslandChangedEvent.Subscribe([this](BaseIslandView* view) { OnIslandChanged(view); });
    // The event tells only of later changes, so the island already showing is taken up by hand. A
    // null view is fine, as the cast in the handler then gives null.
    OnIslandChanged(islandsManagerView->CurrentIslandView());
}

void BuildingCurrencyAnimator::OnIslandChanged(BaseIslandView* islandView) {
    // The previous island's builder is let go before the new view is looked at, so changing to an
    // island without a builder leaves no subscription behind.
    _buildCancelled.Reset();
    _buildingBuilderView = nullptr;
    // Only the player's own islands place buildings.
    auto* own = dynamic_cast<IslandView*>(islandView);
    BuildingBuilderView* builder = own ? own->GetBuildingBuilderView() : nullptr;
    if (!builder) return;
    _buildingBuilderView = builder;
    _buildCancelled = builder->BuilidCancelledEvent.Subscribe([this](BuildingPreview* preview) {
        if (preview) OnBuildCancelled(*preview);
    });
}

void BuildingCurrencyAnimator::OnDestroy() {
    _islandChanged.Reset();
    _buildCancelled.Reset();
    _buildingBuilderView = nullptr;
    SingletonComponent::OnDestroy();
}

void BuildingCurrencyAnimator::RegisterBuilderCurrencyAnimationTargetFinder(IBuildingCurrencyAnimatorTargetFinder* finder) {
    if (finder) _buildingCurrencyAnimatorTargetFinders.push_back(finder);
}

// Unlike the currency search, finders are asked in registration order, with no priority and no
// check for being active.
CurrencyAnimationTarget* BuildingCurrencyAnimator::FindAnimationTarget(BuildingSource buildingSource) const {
    for (IBuildingCurrencyAnimatorTargetFinder* finder : _buildingCurrencyAnimatorTargetFinders)
        if (CurrencyAnimationTarget* target = finder->FindCurrencyAnimationTarget(buildingSource)) return target;
    Log::Warning("No CurrencyAnimationTarget found for BuildingSource '" +
                 std::string(EnumNames<BuildingSource>::Name(buildingSource)) + "'");
    return nullptr;
}

void BuildingCurrencyAnimator::OnBuildCancelled(const BuildingPreview& preview) {
    if (preview.BuildingSource() == BuildingSource::Moving) return;
    CurrencyAnimationTarget* target = FindAnimationTarget(preview.BuildingSource());
    if (!target || !_currencyAnimationSpawner) return;
    // The value is 0 because the icon only shows the building and carries no amount. The preview's
    // address is the earning object by which a source is matched.
    FlyingCurrency* icon = _currencyAnimationSpawner->SpawnFlyingCurrency(Currency("Building", 0), target, &preview, 1.0f);
    if (icon && icon->BuildingImage())
        icon->BuildingImage()->Initialize(preview.BuildingProperties().get(), MaterialType::UITransparent, 200, false, true);
}

// ---- the HUD's finder ----

void HUDCurrencyAnimatorTargetFinder::Initialize() {
    if (CurrencyAnimator::IsAvailable()) CurrencyAnimator::Instance()->RegisterCurrencyAnimationTargetFinder(this);
    if (BuildingCurrencyAnimator::IsAvailable())
        BuildingCurrencyAnimator::Instance()->RegisterBuilderCurrencyAnimationTargetFinder(this);
}

CurrencyAnimationTarget* HUDCurrencyAnimatorTargetFinder::FindCurrencyAnimationTarget(const Currency& currency) {
    return FindInEntries(_currencyAnimationTargets, currency.ToCurrencyType());
}

CurrencyAnimationTarget* HUDCurrencyAnimatorTargetFinder::FindCurrencyAnimationTarget(BuildingSource buildingSource) {
    // The first entry for the source decides: if its target is gone the result is null, and later
    // entries are not tried.
    for (const SerializedBuildingCurrencyAnimationTarget& entry : _buildCancelledAnimationTargets)
        if (entry._buildingSource == buildingSource) return entry._currencyAnimationTarget.Get();
    return nullptr;
}

void HUDCurrencyAnimatorTargetFinder::OnDestroy() {
    if (CurrencyAnimator::IsAvailable()) CurrencyAnimator::Instance()->ForgetFinder(this);
}

}  // namespace Korv
