#pragma once
// The "Texts" section of an asset manifest: text key -> text, in the order
// the manifest lists them.
#include <string>
#include <string_view>

#include "content/assets/AssetManifestTextMetadata.h"
#include "core/MiniJsonDictionary.h"
#include "core/OrderedMap.h"

namespace Korv {

class AssetManifestTexts {
public:
    AssetManifestTexts() = default;
    explicit AssetManifestTexts(OrderedMap<std::string, AssetManifestTextMetadata> texts) : _texts(std::move(texts)) {}

    // Throws InvalidDataError at the first fault.
    static AssetManifestTexts Parse(const MiniJsonDictionary& json);

    bool TryGetLocalization(std::string_view key, AssetManifestTextMetadata& text) const;
    const OrderedMap<std::string, AssetManifestTextMetadata>& Texts() const { return _texts; }

private:
    OrderedMap<std::string, AssetManifestTextMetadata> _texts;
};

}  // namespace Korv
