#pragma once
// One text of a downloaded asset: shown verbatim (never translated) in the
// given text style.
#include <string>

#include "core/MiniJsonDictionary.h"
#include "ui/types/TextStyleType.h"

namespace Korv {

class AssetManifestTextMetadata {
public:
    AssetManifestTextMetadata() = default;
    AssetManifestTextMetadata(std::string text, Korv::TextStyleType style) : _text(std::move(text)), _style(style) {}

    // "Text" (a string) and the optional "TextStyleType" (a member name in
    // any case, or a number). Throws InvalidDataError at the first fault.
    static AssetManifestTextMetadata Parse(const MiniJsonDictionary& json);

    const std::string& Text() const { return _text; }
    Korv::TextStyleType TextStyleType() const { return _style; }

private:
    std::string _text;
    Korv::TextStyleType _style = Korv::TextStyleType::None;
};

}  // namespace Korv
