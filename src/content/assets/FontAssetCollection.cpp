/*
 * Settles which font a text uses: the caller's own when it has one, else the collection's Default
 * entry, or null while no collection instance exists.
 */
#include "content/assets/FontAssetCollection.h"

namespace Korv {

FontPtr FontAssetCollection::GetSupportedFont(const FontPtr& font) {
    if (font) return font;
    FontAssetCollection* collection = Instance();
    return collection ? collection->GetAsset(FontType::Default) : nullptr;
}

FontPtr FontAssetCollection::GetSupportedFont(const FontPtr& font, const Translation::Localization::CulturePtr&) {
    return GetSupportedFont(font);
}

}  // namespace Korv
