#pragma once
// The game's fonts by FontType. A text without a font of its own shows the
// collection's Default font.
#include <memory>

#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/FontType.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "content/localization/Localization.h"

namespace Korv {

// The UI toolkit's font; collections only hold references to it.
class Font;
using FontPtr = std::shared_ptr<Font>;

class Fonts : public SerializableDictionaryEntry<FontType, FontPtr> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class FontAssetCollection : public DictionaryAssetCollection<Fonts, FontType, FontPtr, FontAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;

    // The given font when there is one, else the collection's Default font.
    static FontPtr GetSupportedFont(const FontPtr& font);
    // The culture does not change the answer.
    static FontPtr GetSupportedFont(const FontPtr& font, const Translation::Localization::CulturePtr& culture);
};

}  // namespace Korv
