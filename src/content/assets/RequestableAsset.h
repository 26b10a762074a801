#pragma once
// A feature's handle of one downloadable asset: asks for the download and
// later loads the asset, keeping it until Dispose. Attach to
// AssetDownloadedEvent before calling DownloadAsset: an asset that is
// already cached raises the event inside the call.
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/LifeToken.h"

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

    // Asks for the asset in the player's current language: a copy cached in
    // another language (downloaded before a language change) still serves
    // until this one arrives, but does not end the request.
    void DownloadAsset();
    // The asset loaded earlier; else, once the download is fulfilled, loads
    // and keeps it; else none. One loaded in a stand-in language is loaded
    // again once the current language is there. After Dispose it answers
    // the emptied asset.
    std::shared_ptr<LoadedAsset> LoadAsset();
    void Dispose();

    // Raised when the asset is available.
    Event<RequestableAsset*> AssetDownloadedEvent;

private:
    RequestableAssets& _requestableAssets;
    std::string _key;
    DateTime _expirationTime;
    std::shared_ptr<LoadedAsset> _loadedAsset;
    // The language _loadedAsset was meant to be in, when it had it stored.
    std::string _loadedLanguage;
    // The download may finish after the handle is gone.
    LifeToken _life;
};

}  // namespace Korv
