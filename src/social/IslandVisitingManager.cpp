/*
 * Exchanges island grids with the backend in both directions. A sync event starts an export from
 * the game save, which is compared with the last sent texts and uploaded on a difference; the
 * success callback then updates those texts. They change in memory and reach the storage through
 * Serialize. Pulls go to the fetcher when one is set, otherwise to the backend client, and come
 * back as an IslandsVisitingData.
 */
#include "social/IslandVisitingManager.h"

#include "backend/GameSparksAutoSyncer.h"
#include "backend/GameSparksException.h"
#include "backend/GameSparksIslandVisiting.h"
#include "backend/GameSparksUtils.h"
#include "core/Log.h"
#include "core/services/StorageController.h"
#include "economy/GameState.h"
#include "island/types/IslandExtensions.h"
#include "social/LikeRegistrar.h"

namespace Korv {

IslandVisitingManager::IslandVisitingManager(StorageDictionary storage,
                                             GameSparksIslandVisiting& gameSparksIslandVisiting, GameState& gameState,
                                             LikeRegistrar& likeRegistrar, GameSparksAutoSyncer& gameSparksAutoSyncer)
    : IslandVisitingManager(std::move(storage), gameSparksIslandVisiting, gameState, &likeRegistrar,
                            gameSparksAutoSyncer.SyncEvent) {
    // The delegated constructor leaves the Givens base default-constructed, so it is filled here.
    static_cast<Givens&>(*this) = Givens(gameSparksIslandVisiting, gameState, likeRegistrar, gameSparksAutoSyncer);
}

IslandVisitingManager::IslandVisitingManager(StorageDictionary storage,
                                             GameSparksIslandVisiting& gameSparksIslandVisiting, GameState& gameState,
                                             LikeTotals* likes, Event<>& syncEvent)
    : _storage(std::move(storage)), _client(&gameSparksIslandVisiting), _gameState(&gameState), _likes(likes) {
    // A damaged record costs only itself: everything then counts as changed.
    try {
        _lastSent = _storage.GetStorageDict(LastSentIslandDataKey);
    } catch (const std::exception&) {
        Log::Warning("The last sent islands cannot be read; all islands are sent again.");
        _lastSent = StorageDictionary();
    }
    // Subscribing comes last, so a sync cannot run an export before the last sent texts are
    // loaded.
    _sync = syncEvent.Subscribe([this] { PushIslandsData(); });
}

void IslandVisitingManager::PullIslandsData(const std::string& userId, IslandVisitingSource source,
                                            SuccessCallback onSuccess, ErrorCallback onError) {
    // A fetcher takes precedence over the client. The wrappers let it call either callback without
    // testing for null.
    if (_fetcher) {
        _fetcher(userId, source, [onSuccess](std::shared_ptr<IslandsVisitingData> data, IslandVisitingSource s) {
            if (onSuccess) onSuccess(std::move(data), s);
        }, [onError] {
            if (onError) onError();
        });
        return;
    }
    if (!_client) {
        Log::Warning("Island visiting: no backend to pull the islands of " + userId + " from.");
        if (onError) onError();
        return;
    }
    // The success callback reads _likes, so it first checks that the manager still exists; if not,
    // neither callback is called. The error callback uses no member and reports in either case.
    LifeWatch alive = _life.Watch();
    _client->PullIslandData(
        userId,
        [this, alive, userId, source, onSuccess](const GSData& record) {
            if (!alive.Alive()) return;
            auto data = IslandsVisitingData::CreateFromResponseData(_likes, userId, record);
            if (onSuccess) onSuccess(std::move(data), source);
        },
        [onError](const GameSparksException& e) {
            GameSparksUtils::LogGameSparksError(&e);
            if (onError) onError();
        });
}

// Reads the saved grid, not the live objects. An empty grid becomes an empty text because
// IslandsVisitingData takes a non-empty text to mean that the island is built on.
std::string IslandVisitingManager::ExportIsland(const std::string& islandKey) {
    StorageDictionary grid = StorageController::GameRoot().GetStorageDict(islandKey).GetStorageDict(IsometricGridKey);
    return grid.InternalDictionary()->empty() ? std::string() : StorageController::StorageToString(grid);
}

// An island without a last sent text compares as empty. One that was never sent and has no grid is
// therefore unchanged, while its first building makes it changed.
bool IslandVisitingManager::HasIslandChanged(const std::string& islandKey, const std::string& data) const {
    return _lastSent.Get<std::string>(islandKey, std::string()) != data;
}

// Replaces what islandsData held. It reads the game state without a null check, so a caller other
// than PushIslandsData must make sure there is one.
bool IslandVisitingManager::ExportIslands(StorageDictionary& islandsData) {
    islandsData = StorageDictionary();
    StorageDictionary islands;
    bool changed = false;
    for (IslandId id : IslandExtensions::AllIslandIds()) {
        const std::string key = EnumNames<IslandId>::Name(id);
        std::string text = ExportIsland(key);
        // Once one island differs the comparison is skipped for the rest, but their texts are
        // still exported, as an upload carries all islands.
        changed = changed || HasIslandChanged(key, text);
        islands.Set(key, std::move(text));
    }
    islandsData.Set("Islands", islands);
    islandsData.Set("Level", _gameState->Level());
    islandsData.Set("LevelProgress", _gameState->LevelProgress());
    islandsData.Set("Happiness", _gameState->GlobalHappiness().Value());
    islandsData.Set("Population", _gameState->GlobalPopulation().Value());
    islandsData.Set("Housing", _gameState->GlobalHousing().Value());
    islandsData.Set("Employees", _gameState->GlobalEmployees().Value());
    islandsData.Set("Jobs", _gameState->GlobalJobs().Value());
    return changed;
}

void IslandVisitingManager::PushIslandsData() {
    // Managers made by default or from a fetcher have neither pointer and push nothing.
    if (!_client || !_gameState) return;
    StorageDictionary islandsData;
    if (!ExportIslands(islandsData)) return;
    // Only an upload that arrived makes its texts the last sent ones.
    StorageDictionary sent = islandsData.GetStorageDict("Islands");
    LifeWatch alive = _life.Watch();
    // Nothing marks an upload as under way: a sync that comes before the answer still compares
    // with the older texts and uploads again.
    _client->PushIslandData(
        islandsData,
        [this, alive, sent] {
            if (!alive.Alive()) return;
            for (const auto& [key, value] : *sent.InternalDictionary()) _lastSent.SetValue(key, value);
        },
        [](const GameSparksException& e) { GameSparksUtils::LogGameSparksError(&e); });
}

// Without this call after an upload, the stored record keeps the older texts, and a manager built
// from it sends the islands again.
void IslandVisitingManager::Serialize() { _storage.Set(LastSentIslandDataKey, _lastSent); }

}  // namespace Korv
