#pragma once
// The five counters of one island. Every change moves the matching global
// total of the game state by the same delta, so the globals stay the sums
// over all islands.
#include <string_view>

#include "core/storage/StorageDictionary.h"

namespace Korv {

class GameState;
template <typename Model>
class StoredFields;

class IslandState : public IStorable {
public:
    static constexpr std::string_view HappinessKey = "Happiness";
    static constexpr std::string_view PopulationKey = "Population";
    static constexpr std::string_view HousingKey = "Housing";
    static constexpr std::string_view EmployeesKey = "Employees";
    static constexpr std::string_view JobsKey = "Jobs";

    // The game state must outlive the island state; without one (tools and
    // benchmarks) the counters move alone.
    IslandState(StorageDictionary storage, GameState* gameState);

    int Happiness() const { return _happiness; }
    int Population() const { return _population; }
    int Housing() const { return _housing; }
    int Employees() const { return _employees; }
    int Jobs() const { return _jobs; }

    void AddPopulation(int pop);
    void AddHousing(int room);
    void AddHappiness(int smiles);
    void AddEmployees(int emp);
    void AddJobs(int jobs);

    // The game's current global happiness and population.
    int AvailableHappiness() const;
    int AvailablePopulation() const;

    StorageDictionary Serialize() const override;

private:
    static const StoredFields<IslandState>& Fields();

    StorageDictionary _storage;
    GameState* _gameState;
    int _happiness = 0;
    int _population = 0;
    int _housing = 0;
    int _employees = 0;
    int _jobs = 0;
};

}  // namespace Korv
