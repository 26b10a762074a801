/*
 * Reads one text entry, where the text is required and the style is not. Without a style name the
 * style stays None, but a name that cannot be parsed throws instead of falling back.
 */
#include "content/assets/AssetManifestTextMetadata.h"

#include "core/Compression.h"
#include "core/EnumExtensions.h"

namespace Korv {

AssetManifestTextMetadata AssetManifestTextMetadata::Parse(const MiniJsonDictionary& json) {
    std::string text;
    if (!json.TryGetValue("Text", text)) throw InvalidDataError("Unable to get value for 'Text'");
    Korv::TextStyleType style = Korv::TextStyleType::None;
    std::string styleName;
    if (json.TryGetValue("TextStyleType", styleName)) {
        if (!EnumExtensions::TryParseEnum(styleName, style))
            throw InvalidDataError("Unable to parse value for 'TextStyleType' to 'TextStyleType': " + styleName);
    }
    return AssetManifestTextMetadata(std::move(text), style);
}

}  // namespace Korv
