#include "island/IslandState.h"

#include "economy/GameState.h"

namespace Korv {

IslandState::IslandState(StorageDictionary storage, GameState* gameState)
    : _storage(std::move(storage)),
      _gameState(gameState),
      _happiness(_storage.Get<int>(HappinessKey, 0)),
      _population(_storage.Get<int>(PopulationKey, 0)),
      _housing(_storage.Get<int>(HousingKey, 0)),
      _employees(_storage.Get<int>(EmployeesKey, 0)),
      _jobs(_storage.Get<int>(JobsKey, 0)) {}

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
    _storage.Set(HappinessKey, _happiness);
    _storage.Set(PopulationKey, _population);
    _storage.Set(HousingKey, _housing);
    _storage.Set(EmployeesKey, _employees);
    _storage.Set(JobsKey, _jobs);
    return _storage;
}

}  // namespace Korv
