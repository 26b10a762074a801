/*
 * Ties OverlayType keys to overlay builders: Overlays is one key and template pair, and
 * OverlayAssetCollection is the dictionary over such pairs, taking its behaviour from the base.
 */
#pragma once
// The world overlay templates (builders) by OverlayType.
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/OverlayTemplate.h"
#include "content/assets/OverlayType.h"
#include "content/assets/SerializableDictionaryEntry.h"

namespace Korv {

class Overlays : public SerializableDictionaryEntry<OverlayType, OverlayTemplate> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

// Naming itself as the last argument gives this collection a base class of its own.
class OverlayAssetCollection
    : public DictionaryAssetCollection<Overlays, OverlayType, OverlayTemplate, OverlayAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
