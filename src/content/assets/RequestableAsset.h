#pragma once
// A feature's handle of one downloadable asset: asks for the download and
// later loads the asset, keeping it until Dispose. Attach to
// AssetDownloadedEvent before calling DownloadAsset: an asset that is
// already cached raises the event inside the call.
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "core/Event.h"

namespace Korv {

class LoadedAsset;
class RequestableAssets;

class RequestableAsset {
public:
    RequestableAsset(RequestableAssets& requestableAssets, std::string key, DateTime expirationTime);
    ~RequestableAsset();
    RequestableAsset(const RequestableAsset&) = delete;
    RequestableAsset& operator=(const RequestableAsset&) = delete;

    const std::string& Key() const { return _key; }

    void DownloadAsset();
    // The asset loaded earlier; else, once the download is fulfilled, loads
    // and keeps it; else none. After Dispose it answers the emptied asset.
    std::shared_ptr<LoadedAsset> LoadAsset();
    void Dispose();

    // Raised when the asset is available.
    Event<RequestableAsset*> AssetDownloadedEvent;

private:
    RequestableAssets& _requestableAssets;
    std::string _key;
    DateTime _expirationTime;
    std::shared_ptr<LoadedAsset> _loadedAsset;
    // The download may finish after the handle is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Korv
