/*
 * Ties PlingType keys to Pling pointers, with Plings as the single entry and PlingAssetCollection
 * as the dictionary over them.
 */
#pragma once
// The pling templates by PlingType.
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/PlingType.h"
#include "content/assets/SerializableDictionaryEntry.h"

namespace Korv {

// A forward declaration is enough here, since the entries hold pointers.
class Pling;

class Plings : public SerializableDictionaryEntry<PlingType, Pling*> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class PlingAssetCollection : public DictionaryAssetCollection<Plings, PlingType, Pling*, PlingAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
