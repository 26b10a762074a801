#include "content/assets/RequestableAsset.h"

#include <optional>

#include "content/assets/LoadedAsset.h"
#include "content/assets/RequestableAssets.h"

namespace Korv {

RequestableAsset::RequestableAsset(RequestableAssets& requestableAssets, std::string key, DateTime expirationTime)
    : _requestableAssets(requestableAssets), _key(std::move(key)), _expirationTime(expirationTime) {}

RequestableAsset::~RequestableAsset() { _life.End(); }

void RequestableAsset::DownloadAsset() {
    LifeWatch alive = _life.Watch();
    _requestableAssets.Request(
        _key, _expirationTime,
        [this, alive] {
            if (alive.Alive()) AssetDownloadedEvent.Fire(this);
        },
        RequestableAssets::CurrentLanguageISOCode());
}

std::shared_ptr<LoadedAsset> RequestableAsset::LoadAsset() {
    const std::string language = RequestableAssets::CurrentLanguageISOCode();
    const bool inLanguage = _requestableAssets.HasRequestBeenFulfilled(_key, language);
    // A disposed asset stays what the handle answers; a stand-in language
    // gives way once the player's language has arrived.
    if (_loadedAsset && (!_loadedAsset->IsValid() || _loadedLanguage == language || !inLanguage)) return _loadedAsset;
    if (_requestableAssets.HasRequestBeenFulfilled(_key, std::nullopt)) {
        // Holders of the stand-in keep it until they let go.
        if (auto loaded = _requestableAssets.Load(_key, language)) {
            _loadedAsset = std::move(loaded);
            _loadedLanguage = inLanguage ? language : std::string();
        }
    }
    return _loadedAsset;
}

void RequestableAsset::Dispose() {
    if (_loadedAsset) _loadedAsset->Dispose();
}

}  // namespace Korv
