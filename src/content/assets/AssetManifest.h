#pragma once
// The "manifest.json" inside a downloaded asset archive: its texts and the
// images it holds, with how each image is cut into sprites.
#include <string_view>

#include "content/assets/AssetManifestImages.h"
#include "content/assets/AssetManifestTexts.h"

namespace Korv {

class AssetManifest {
public:
    static constexpr const char* TextsKey = "Texts";
    static constexpr const char* ImagesKey = "Images";

    AssetManifest() = default;
    AssetManifest(AssetManifestTexts texts, AssetManifestImages images)
        : Texts(std::move(texts)), Images(std::move(images)) {}

    // Throws InvalidDataError at the first fault, "Texts" before "Images".
    static AssetManifest ParseFromJson(std::string_view json);

    AssetManifestTexts Texts;
    AssetManifestImages Images;
};

}  // namespace Korv
