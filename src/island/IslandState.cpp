/*
 * Keeps one island's counters and carries each change on to the game-wide totals. One field table
 * ties storage keys to members; the constructor reads through it and Serialize writes through it,
 * so both use the same keys.
 */
#include "island/IslandState.h"

#include "core/storage/StoredFields.h"
#include "economy/GameState.h"

namespace Korv {

// Built on the first call and shared by all islands. A new counter needs a row here to be loaded
// and saved.
const StoredFields<IslandState>& IslandState::Fields() {
    static const StoredFields<IslandState> fields{
        Stored(HappinessKey, &IslandState::_happiness, 0),
        Stored(PopulationKey, &IslandState::_population, 0),
        Stored(HousingKey, &IslandState::_housing, 0),
        Stored(EmployeesKey, &IslandState::_employees, 0),
        Stored(JobsKey, &IslandState::_jobs, 0),
    };
    return fields;
}

IslandState::IslandState(StorageDictionary storage, GameState* gameState)
    : _storage(std::move(storage)), _gameState(gameState) {
    // Fills the members directly, not through the Add methods, so loading an island moves no
    // global total.
    Fields().Read(*this, _storage);
}

void IslandState::AddPopulation(int pop) {
    _population += pop;
    if (_gameState) _gameState->AddGlobalPopulation(pop);
}

void IslandState::AddHousing(int room) {
    _housing += room;
    if (_gameState) _gameState->AddGlobalHousing(room);
}

void IslandState::AddHappiness(int smiles) {
    _happiness += smiles;
    if (_gameState) _gameState->AddGlobalHappiness(smiles);
}

void IslandState::AddEmployees(int emp) {
    _employees += emp;
    if (_gameState) _gameState->AddGlobalEmployees(emp);
}

void IslandState::AddJobs(int jobs) {
    _jobs += jobs;
    if (_gameState) _gameState->AddGlobalJobs(jobs);
}

int IslandState::AvailableHappiness() const { return _gameState ? _gameState->GlobalHappiness().Value() : 0; }

int IslandState::AvailablePopulation() const { return _gameState ? _gameState->GlobalPopulation().Value() : 0; }

StorageDictionary IslandState::Serialize() const {
    // The counters change only in the members, so storage is brought up to date here before it is
    // returned.
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
