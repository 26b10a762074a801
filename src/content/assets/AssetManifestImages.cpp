/*
 * Converts each member of the "Images" object into image metadata under the same key. A single bad
 * entry throws and discards the whole section; an empty object gives an empty map.
 */
#include "content/assets/AssetManifestImages.h"

#include "core/Compression.h"

namespace Korv {

AssetManifestImages AssetManifestImages::Parse(const MiniJsonDictionary& json) {
    OrderedMap<std::string, AssetManifestImageMetadata> images;
    for (const auto& [key, value] : json.Dictionary()) {
        MiniJsonDictionary entry;
        if (!MiniJsonDictionary::TryCastObject(value, entry))
            throw InvalidDataError(std::string("Cannot parse object to MiniJsonDictionary: ") + value.TypeName());
        images.Set(key, AssetManifestImageMetadata::Parse(entry));
    }
    return AssetManifestImages(std::move(images));
}

}  // namespace Korv
