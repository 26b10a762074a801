/*
 * Chooses which buildings of a visited island carry a currency piece and follows them until
 * collection. The grid's free buildings are shuffled, then sorted by preference, and the first
 * ones get a reward. Each of these is kept with its event subscription in one list, which is how a
 * later collection is matched to a piece.
 */
#include "social/IslandVisitingCurrencySpawner.h"

#include <algorithm>

#include "core/Random.h"
#include "island/IsometricGrid.h"
#include "social/IslandVisitingCurrencyManager.h"
#include "social/VisitingBuilding.h"

namespace Korv {

IslandVisitingCurrencySpawner::IslandVisitingCurrencySpawner(IslandVisitingCurrencyManager& manager,
                                                             IsometricGrid& isometricGrid, IslandId islandId,
                                                             std::string userId)
    : _manager(manager), _isometricGrid(isometricGrid), _islandId(islandId), _userId(std::move(userId)) {}

void IslandVisitingCurrencySpawner::SpawnCurrencies() {
    const auto data = _manager.GetCurrencyData(_userId);
    if (!data) return;
    std::vector<VisitingBuilding*> candidates;
    _isometricGrid.ForEachGridObject([&](IGridObject* object) {
        auto* building = dynamic_cast<VisitingBuilding*>(object);
        // Buildings that already carry a reward are left out, so a piece still lying there is
        // neither replaced nor reported as shown twice.
        if (building && !building->HasReward()) candidates.push_back(building);
    });
    // Shuffles in place from the back. Range must leave out its upper bound: at i equal to the
    // size, index i would lie past the end.
    for (std::size_t i = candidates.size(); i > 1; --i)
        std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(i)))]);
    // Pieces left uncollected last time go elsewhere first.
    const std::vector<std::string>* shown = data->GetBuildingsShowingCurrency(_islandId);
    auto wasShown = [shown](const VisitingBuilding* b) {
        return shown && std::find(shown->begin(), shown->end(), b->UniqueIdentifier()) != shown->end();
    };
    // Being stable, the sort keeps the shuffled order within its four groups: not shown and
    // commercial, not shown, shown and commercial, shown.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const VisitingBuilding* a, const VisitingBuilding* b) {
        const bool aShown = wasShown(a), bShown = wasShown(b);
        if (aShown != bShown) return !aShown;
        return a->IsCommercialBuilding() && !b->IsCommercialBuilding();
    });
    const int count = _manager.GetCurrencyAmountRemaining(_userId, _islandId);
    // The count is tested before the cast, since a negative one would become a huge size. A count
    // of 5 with 3 candidates gives 3 pieces.
    const std::size_t pieces = count > 0 ? std::min(static_cast<std::size_t>(count), candidates.size()) : 0;
    for (std::size_t i = 0; i < pieces; ++i) {
        VisitingBuilding* building = candidates[i];
        building->SetReward(_manager.Currency());
        _followed.emplace_back(building, building->RewardCollectedEvent.Subscribe(
                                             [this](VisitingBuilding& collected, const Currency&, float) { OnCollected(collected); }));
        _manager.CurrencyShown(_userId, _islandId, building->UniqueIdentifier());
    }
}

// A building that is no longer followed is ignored, so one piece is reported as collected once.
void IslandVisitingCurrencySpawner::OnCollected(VisitingBuilding& building) {
    auto it = std::find_if(_followed.begin(), _followed.end(), [&](const auto& f) { return f.first == &building; });
    if (it == _followed.end()) return;
    _followed.erase(it);
    _manager.CurrencyCollected(_userId, _islandId, building.UniqueIdentifier());
}

}  // namespace Korv
