#include "content/assets/RequestableAsset.h"

#include <optional>

#include "content/assets/LoadedAsset.h"
#include "content/assets/RequestableAssets.h"

namespace Korv {

RequestableAsset::RequestableAsset(RequestableAssets& requestableAssets, std::string key, DateTime expirationTime)
    : _requestableAssets(requestableAssets), _key(std::move(key)), _expirationTime(expirationTime) {}

RequestableAsset::~RequestableAsset() { _alive.reset(); }

void RequestableAsset::DownloadAsset() {
    std::weak_ptr<int> alive = _alive;
    _requestableAssets.Request(
        _key, _expirationTime,
        [this, alive] {
            if (!alive.expired()) AssetDownloadedEvent.Fire(this);
        },
        std::nullopt);
}

std::shared_ptr<LoadedAsset> RequestableAsset::LoadAsset() {
    if (_loadedAsset) return _loadedAsset;
    if (_requestableAssets.HasRequestBeenFulfilled(_key, std::nullopt))
        _loadedAsset = _requestableAssets.Load(_key, std::nullopt);
    return _loadedAsset;
}

void RequestableAsset::Dispose() {
    if (_loadedAsset) _loadedAsset->Dispose();
}

}  // namespace Korv
