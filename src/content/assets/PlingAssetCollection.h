#pragma once
// The pling templates by PlingType. A template is a builder: it makes one
// pling under the given parent (the pling class comes with the HUD).
#include <functional>

#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/PlingType.h"
#include "content/assets/SerializableDictionaryEntry.h"

namespace Korv {

class GameObject;
class Pling;
using PlingTemplate = std::function<Pling*(GameObject* parent)>;

class Plings : public SerializableDictionaryEntry<PlingType, PlingTemplate> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class PlingAssetCollection : public DictionaryAssetCollection<Plings, PlingType, PlingTemplate, PlingAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
