/*
 * Binds the generic dictionary collection to button styles: each entry pairs a ButtonStyleType
 * with a shared pointer to constant settings, and the collection names itself as the last template
 * argument.
 */
#pragma once
// The button styles by ButtonStyleType.
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "ui/ButtonStyleSettings.h"
#include "ui/ButtonStyleType.h"

namespace Korv {

class ButtonStyleItem : public SerializableDictionaryEntry<ButtonStyleType, ButtonStyleSettingsPtr> {
public:
    ButtonStyleItem() = default;
    // The pointer is moved into the entry, which then shares the settings object instead of
    // copying it.
    ButtonStyleItem(ButtonStyleType key, ButtonStyleSettingsPtr value)
        : SerializableDictionaryEntry(key, std::move(value)) {}
};

class ButtonStyleAssetCollection : public DictionaryAssetCollection<ButtonStyleItem, ButtonStyleType,
                                                                    ButtonStyleSettingsPtr, ButtonStyleAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
