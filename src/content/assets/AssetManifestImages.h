#pragma once
// The "Images" section of an asset manifest: image key -> image, in the
// order the manifest lists them.
#include <string>

#include "content/assets/AssetManifestImageMetadata.h"
#include "core/MiniJsonDictionary.h"
#include "core/OrderedMap.h"

namespace Korv {

class AssetManifestImages {
public:
    AssetManifestImages() = default;
    explicit AssetManifestImages(OrderedMap<std::string, AssetManifestImageMetadata> images)
        : Images(std::move(images)) {}

    // Throws InvalidDataError at the first fault.
    static AssetManifestImages Parse(const MiniJsonDictionary& json);

    OrderedMap<std::string, AssetManifestImageMetadata> Images;
};

}  // namespace Korv
