/*
 * Parses manifest text into the caller's object, clearing its old keys first so that a failed
 * parse does not keep them.
 */
#include "content/assets/RequestableAssetManifest.h"

#include "core/MiniJsonDictionary.h"

namespace Korv {

bool RequestableAssetManifest::TryParse(std::string_view json, RequestableAssetManifest& manifest) {
    manifest._assets.clear();
    MiniJsonDictionary root;
    if (!MiniJsonDictionary::TryParseJson(json, root)) return false;
    return root.TryGetList(AssetsKey, manifest._assets);
}

}  // namespace Korv
