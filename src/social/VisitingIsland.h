#pragma once
// Another player's island, rebuilt read-only from the grid their client
// uploaded. That grid is someone else's data: it is read with caps and
// checks, so a broken or hostile upload shows less, never crashes the visit.
#include <cstddef>
#include <memory>
#include <string>

#include "island/BaseIsland.h"

namespace Korv {

class CurrenciesTrader;
class GameState;
class IslandVisitingCurrencyManager;
class IslandVisitingCurrencySpawner;
class IslandsManager;
class Properties;

class VisitingIsland : public BaseIsland {
public:
    // At most this many grid entries are read, whatever the grid's size.
    static constexpr std::size_t MaxGridEntries = 20000;

    ~VisitingIsland() override;
    VisitingIsland(StorageDictionary storage, IslandSetupPtr islandSetup, Timing* timing, Properties& properties,
                   IslandsManager* islandsManager, GameState* gameState,
                   IslandVisitingCurrencyManager* islandVisitingCurrencyManager, RoutineRunner* routineRunner,
                   PerformanceListener* weatherPerformanceListener, CurrenciesTrader* currenciesTrader,
                   std::string userId);

    const std::string& UserId() const { return _userId; }
    Korv::Properties* GetProperties() const override { return _properties; }
    // Entries of the uploaded grid that could not be read or placed.
    std::size_t SkippedEntries() const { return _skippedEntries; }

    // Nothing is built on a visited island.
    Road* GetPreviewRoad(const GridIndex& index) const override {
        (void)index;
        return nullptr;
    }

private:
    void LoadGrid();
    // The tile of the entry, or null when it is not shown; fault tells an
    // entry that cannot be read or placed from one never shown here.
    GridTilePtr MakeTile(const StorageDictionary& entry, bool& fault);

    Properties* _properties;
    IslandsManager* _islandsManager;
    CurrenciesTrader* _currenciesTrader;
    GameState* _gameState = nullptr;
    std::string _userId;
    std::size_t _skippedEntries = 0;
    std::unique_ptr<IslandVisitingCurrencySpawner> _currencySpawner;
};

}  // namespace Korv
