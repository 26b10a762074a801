#pragma once
// The game's fonts by FontType. A text without a font of its own shows the
// collection's Default font.
#include <memory>

#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/FontType.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "content/localization/Localization.h"
#include "engine/ui/Font.h"

namespace Korv {

// Collections hold shared references to the UI toolkit's fonts.
using FontPtr = UI::FontPtr;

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
