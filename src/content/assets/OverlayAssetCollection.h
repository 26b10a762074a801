#pragma once
// The world overlay templates by OverlayType.
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/OverlayType.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "island/Overlay.h"

namespace Korv {

class Overlays : public SerializableDictionaryEntry<OverlayType, Overlay*> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class OverlayAssetCollection
    : public DictionaryAssetCollection<Overlays, OverlayType, Overlay*, OverlayAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
