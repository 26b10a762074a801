/*
 * Pairs each TextStyleType key with a shared, read-only TextStyleSettings and defines the
 * collection in which TextStyleView looks styles up.
 */
#pragma once
// The text styles by TextStyleType.
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "ui/TextStyleSettings.h"
#include "ui/types/TextStyleType.h"

namespace Korv {

class TextStyleItem : public SerializableDictionaryEntry<TextStyleType, TextStyleSettingsPtr> {
public:
    TextStyleItem() = default;
    TextStyleItem(TextStyleType key, TextStyleSettingsPtr value) : SerializableDictionaryEntry(key, std::move(value)) {}
};

// Names itself as the last base argument, so the base template knows the concrete collection type.
class TextStyleAssetCollection
    : public DictionaryAssetCollection<TextStyleItem, TextStyleType, TextStyleSettingsPtr, TextStyleAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
