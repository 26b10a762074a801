/*
 * Turns the manifest's JSON text into an AssetManifest by finding its two required sections and
 * handing each to its own parser. Errors from those parsers pass straight through, so a partly
 * filled manifest is never returned.
 */
#include "content/assets/AssetManifest.h"

#include "core/Compression.h"

namespace Korv {

AssetManifest AssetManifest::ParseFromJson(std::string_view json) {
    MiniJsonDictionary root;
    if (!MiniJsonDictionary::TryParseJson(json, root)) throw InvalidDataError("Cannot parse json to dictionary");
    MiniJsonDictionary texts;
    if (!root.TryGetNestedDictionary(TextsKey, texts))
        throw InvalidDataError("Cannot find 'Texts' in AssetManifest json");
    // Runs before "Images" is looked up, which fixes the order in which faults are reported.
    AssetManifestTexts parsedTexts = AssetManifestTexts::Parse(texts);
    MiniJsonDictionary images;
    if (!root.TryGetNestedDictionary(ImagesKey, images))
        throw InvalidDataError("Cannot find 'Images' in AssetManifest json");
    AssetManifestImages parsedImages = AssetManifestImages::Parse(images);
    return AssetManifest(std::move(parsedTexts), std::move(parsedImages));
}

}  // namespace Korv
