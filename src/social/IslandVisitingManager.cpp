#include "social/IslandVisitingManager.h"

#include "core/Log.h"

namespace Korv {

void IslandVisitingManager::PullIslandsData(const std::string& userId, IslandVisitingSource source,
                                            SuccessCallback onSuccess, ErrorCallback onError) {
    if (!_fetcher) {
        Log::Warning("Island visiting: no backend to pull the islands of " + userId + " from.");
        if (onError) onError();
        return;
    }
    _fetcher(userId, source, [onSuccess](std::shared_ptr<IslandsVisitingData> data, IslandVisitingSource s) {
        if (onSuccess) onSuccess(std::move(data), s);
    }, [onError] {
        if (onError) onError();
    });
}

}  // namespace Korv
