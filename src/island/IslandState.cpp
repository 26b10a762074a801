#include "island/IslandState.h"

#include "economy/GameState.h"

namespace Korv {

IslandState::IslandState(StorageDictionary storage, GameState& gameState)
    : _storage(std::move(storage)),
      _gameState(&gameState),
      _happiness(_storage.Get<int>(HappinessKey, 0)),
      _population(_storage.Get<int>(PopulationKey, 0)),
      _housing(_storage.Get<int>(HousingKey, 0)),
      _employees(_storage.Get<int>(EmployeesKey, 0)),
      _jobs(_storage.Get<int>(JobsKey, 0)) {}

void IslandState::AddPopulation(int pop) {
    _population += pop;
    _gameState->AddGlobalPopulation(pop);
}

void IslandState::AddHousing(int room) {
    _housing += room;
    _gameState->AddGlobalHousing(room);
}

void IslandState::AddHappiness(int smiles) {
    _happiness += smiles;
    _gameState->AddGlobalHappiness(smiles);
}

void IslandState::AddEmployees(int emp) {
    _employees += emp;
    _gameState->AddGlobalEmployees(emp);
}

void IslandState::AddJobs(int jobs) {
    _jobs += jobs;
    _gameState->AddGlobalJobs(jobs);
}

int IslandState::AvailableHappiness() const { return _gameState->GlobalHappiness().Value(); }

int IslandState::AvailablePopulation() const { return _gameState->GlobalPopulation().Value(); }

StorageDictionary IslandState::Serialize() const {
    _storage.Set(HappinessKey, _happiness);
    _storage.Set(PopulationKey, _population);
    _storage.Set(HousingKey, _housing);
    _storage.Set(EmployeesKey, _employees);
    _storage.Set(JobsKey, _jobs);
    return _storage;
}

}  // namespace Korv
