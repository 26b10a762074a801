#pragma once
// Fetches another player's islands for a visit. The backend transport and
// the upload of the player's own islands come with the backend connection;
// until then a pull goes to the fetcher set here, and without one it fails.
#include <functional>
#include <memory>
#include <string>

#include "social/IslandVisitingSource.h"
#include "social/IslandsVisitingData.h"

namespace Korv {

class IslandVisitingManager {
public:
    using SuccessCallback = std::function<void(std::shared_ptr<IslandsVisitingData>, IslandVisitingSource)>;
    using ErrorCallback = std::function<void()>;
    // Answers a pull, now or later, through exactly one of the callbacks.
    using Fetcher = std::function<void(const std::string& userId, IslandVisitingSource source, SuccessCallback onSuccess,
                                       ErrorCallback onError)>;

    IslandVisitingManager() = default;
    explicit IslandVisitingManager(Fetcher fetcher) : _fetcher(std::move(fetcher)) {}
    virtual ~IslandVisitingManager() = default;

    void SetFetcher(Fetcher fetcher) { _fetcher = std::move(fetcher); }

    // A null callback is skipped.
    virtual void PullIslandsData(const std::string& userId, IslandVisitingSource source, SuccessCallback onSuccess,
                                 ErrorCallback onError);

private:
    Fetcher _fetcher;
};

}  // namespace Korv
