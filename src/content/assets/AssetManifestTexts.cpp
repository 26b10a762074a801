/*
 * Builds the map of text entries from the "Texts" object and answers lookups in it by key. One bad
 * entry rejects the whole section.
 */
#include "content/assets/AssetManifestTexts.h"

#include "core/Compression.h"

namespace Korv {

AssetManifestTexts AssetManifestTexts::Parse(const MiniJsonDictionary& json) {
    OrderedMap<std::string, AssetManifestTextMetadata> texts;
    for (const auto& [key, value] : json.Dictionary()) {
        MiniJsonDictionary entry;
        if (!MiniJsonDictionary::TryCastObject(value, entry))
            throw InvalidDataError(std::string("Cannot parse object to MiniJsonDictionary: ") + value.TypeName());
        texts.Set(key, AssetManifestTextMetadata::Parse(entry));
    }
    return AssetManifestTexts(std::move(texts));
}

bool AssetManifestTexts::TryGetLocalization(std::string_view key, AssetManifestTextMetadata& text) const {
    if (const AssetManifestTextMetadata* found = _texts.Find(key)) {
        text = *found;
        return true;
    }
    // Clears the output on a miss, so a caller reusing one variable does not keep the previous
    // lookup's text.
    text = {};
    return false;
}

}  // namespace Korv
