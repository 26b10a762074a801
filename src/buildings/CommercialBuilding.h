#pragma once
// Shops and offices: their employees and jobs count towards their island's
// totals, and they earn profit or convert currencies over time.
#include <memory>
#include <optional>

#include "buildings/Building.h"
#include "buildings/CommercialBuildingProperties.h"
#include "economy/CurrencyConversionProcess.h"

namespace Korv {

class IslandState;
class PresentsEventManager;

class CommercialBuilding : public Building {
public:
    CommercialBuilding(
        StorageDictionary storage, std::shared_ptr<const CommercialBuildingProperties> properties, IsometricGrid& isometricGrid,
        GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
        GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
        GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
        IslandId islandId, IslandState* islandState, PresentsEventManager* presentsEventManager, std::optional<bool> wasBuiltWithCash)
      : Building(std::move(storage), std::move(properties), isometricGrid, index, routineRunner, timing, multipliers,
                 gameState, gameStats, popupManager, craneManager, islandsManager, gameEventSequenceManager,
                 liveOpsEventQueryManager, islandId, wasBuiltWithCash),
        _islandState(islandState),
        _presentsEventManager(presentsEventManager) {}

    IslandState* GetIslandState() const { return _islandState; }

    // Seconds until the running conversion or profit wait ends; 0 when none runs.
    double ProfitTimeLeft() const { return _profitTimeLeft; }
    // The running currency conversion, or null.
    const std::shared_ptr<Korv::CurrencyConversionProcess>& CurrencyConversionProcess() const {
        return _currencyConversionProcess;
    }

    // Set from outside until the profit and conversion processes live here.
    void SetProfitTimeLeft(double seconds) { _profitTimeLeft = seconds; }
    void SetCurrencyConversionProcess(std::shared_ptr<Korv::CurrencyConversionProcess> process) {
        _currencyConversionProcess = std::move(process);
    }

private:
    IslandState* _islandState;
    PresentsEventManager* _presentsEventManager;
    double _profitTimeLeft = 0.0;
    std::shared_ptr<Korv::CurrencyConversionProcess> _currencyConversionProcess;
};

}  // namespace Korv
