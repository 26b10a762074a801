#pragma once
// Fetches another player's islands for a visit. The backend transport and
// the upload of the player's own islands come with the backend connection;
// until then a pull goes to the fetcher set here, and without one it fails.
#include <functional>
#include <memory>
#include <string>

#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/UntouchedEntry.h"
#include "social/types/IslandVisitingSource.h"
#include "social/IslandsVisitingData.h"

namespace Korv {

class GameSparksAutoSyncer;
class GameSparksIslandVisiting;
class GameState;
class LikeRegistrar;

class IslandVisitingManager
    : public UntouchedEntry,
      public Givens<GameSparksIslandVisiting, GameState, LikeRegistrar, GameSparksAutoSyncer> {
public:
    using SuccessCallback = std::function<void(std::shared_ptr<IslandsVisitingData>, IslandVisitingSource)>;
    using ErrorCallback = std::function<void()>;
    // Answers a pull, now or later, through exactly one of the callbacks.
    using Fetcher = std::function<void(const std::string& userId, IslandVisitingSource source, SuccessCallback onSuccess,
                                       ErrorCallback onError)>;

    // Outside a session (tests): pulls go to the fetcher, or fail.
    IslandVisitingManager() = default;
    explicit IslandVisitingManager(Fetcher fetcher) : _fetcher(std::move(fetcher)) {}
    // storage: its "OtherIslandsData" entry, kept as saved until the upload
    // of the player's own islands exists.
    IslandVisitingManager(StorageDictionary storage, GameSparksIslandVisiting& gameSparksIslandVisiting,
                          GameState& gameState, LikeRegistrar& likeRegistrar,
                          GameSparksAutoSyncer& gameSparksAutoSyncer)
        : UntouchedEntry(std::move(storage)),
          Givens(gameSparksIslandVisiting, gameState, likeRegistrar, gameSparksAutoSyncer) {}
    virtual ~IslandVisitingManager() = default;

    void SetFetcher(Fetcher fetcher) { _fetcher = std::move(fetcher); }

    // A null callback is skipped.
    virtual void PullIslandsData(const std::string& userId, IslandVisitingSource source, SuccessCallback onSuccess,
                                 ErrorCallback onError);

private:
    Fetcher _fetcher;
};

}  // namespace Korv
