#pragma once
// Turns the game's earnings into flights: for every currency that rose, it
// asks the finders (highest priority first) where the icons land and lets
// the spawner fly them, or delivers at once when no icon can fly. Spending
// flies nothing. Cranes fly on the crane count, buildings stored in the
// warehouse and cancelled placements fly their picture.
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/services/SingletonComponent.h"
#include "engine/WeakRef.h"
#include "economy/money/Currency.h"
#include "economy/FlyingCurrenciesData.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"

namespace Korv {

class BaseIslandView;
class BuildingBuilderView;
class BuildingPreview;
class BuildingProperties;
class BuildingWarehouseManager;
class CraneManager;
class CurrencyAnimationSpawner;
class GameState;
class IslandsManagerView;
class WeeklyChallengesEventManager;

class CurrencyAnimator : public SingletonComponent<CurrencyAnimator> {
public:
    void Initialize(CurrencyAnimationSpawner* spawner, GameState* gameState, CraneManager* craneManager,
                    BuildingWarehouseManager* buildingWarehouseManager,
                    WeeklyChallengesEventManager* weeklyChallengesEventManager);
    // Keeps the list sorted by priority, highest first.
    void RegisterCurrencyAnimationTargetFinder(ICurrencyAnimatorTargetFinder* finder);
    // A destroyed finder leaves the list (it must never be asked again).
    void ForgetFinder(ICurrencyAnimatorTargetFinder* finder);
    CurrencyAnimationTarget* FindAnimationTarget(const Currency& currency) const;

    void OnBalanceChanged(const CurrenciesPtr& oldBalance, const CurrenciesPtr& newBalance,
                          const FlyingCurrenciesData& data);
    void OnCraneCountChanged(int delta);
    void OnWarehouseBuildingAdded(const std::shared_ptr<const BuildingProperties>& buildingProperties);
    void OnWeeklyChallengesEventScoreEarned(std::int64_t amount, const void* earnSource);

protected:
    void OnDestroy() override;

private:
    CurrencyAnimationSpawner* _currencyAnimationSpawner = nullptr;
    GameState* _gameState = nullptr;
    std::vector<ICurrencyAnimatorTargetFinder*> _currencyAnimationTargetFinders;
    Subscription _balanceChanged, _craneCountChanged, _warehouseBuildingAdded, _weeklyScoreEarned;
};

// Flies a building's picture back to the shop or warehouse button when
// placing it is cancelled (a moved building flies nothing).
class BuildingCurrencyAnimator : public SingletonComponent<BuildingCurrencyAnimator> {
public:
    void Initialize(CurrencyAnimationSpawner* spawner, IslandsManagerView* islandsManagerView);
    void RegisterBuilderCurrencyAnimationTargetFinder(IBuildingCurrencyAnimatorTargetFinder* finder);
    CurrencyAnimationTarget* FindAnimationTarget(BuildingSource buildingSource) const;
    // The builder view's cancel event lands here.
    void OnBuildCancelled(const BuildingPreview& preview);
    // The builder view of the island shown, whose cancels it follows; none on
    // a visited island or the map.
    BuildingBuilderView* FollowedBuilderView() const { return _buildingBuilderView.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnIslandChanged(BaseIslandView* islandView);

    CurrencyAnimationSpawner* _currencyAnimationSpawner = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    WeakRef<BuildingBuilderView> _buildingBuilderView;
    std::vector<IBuildingCurrencyAnimatorTargetFinder*> _buildingCurrencyAnimatorTargetFinders;
    Subscription _islandChanged, _buildCancelled;
};

// The HUD's finder: always active, priority 0, answering from its tables.
class HUDCurrencyAnimatorTargetFinder : public Component,
                                        public ICurrencyAnimatorTargetFinder,
                                        public IBuildingCurrencyAnimatorTargetFinder {
public:
    // Registers with both animator instances.
    void Initialize();
    int Priority() const override { return 0; }
    bool IsActive() const override { return true; }
    CurrencyAnimationTarget* FindCurrencyAnimationTarget(const Currency& currency) override;
    CurrencyAnimationTarget* FindCurrencyAnimationTarget(BuildingSource buildingSource) override;

    // Scene data.
    void AddTarget(CurrencyType type, CurrencyAnimationTarget* target) { _currencyAnimationTargets.push_back({type, target}); }
    void AddBuildCancelledTarget(BuildingSource source, CurrencyAnimationTarget* target) {
        _buildCancelledAnimationTargets.push_back({source, target});
    }

protected:
    void OnDestroy() override;

private:
    std::vector<SerializedCurrencyAnimationTarget> _currencyAnimationTargets;
    std::vector<SerializedBuildingCurrencyAnimationTarget> _buildCancelledAnimationTargets;
};

}  // namespace Korv
