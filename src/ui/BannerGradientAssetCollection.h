/*
 * Binds the generic dictionary collection to banner types as keys and shared gradients as values,
 * with no behaviour of its own.
 */
#pragma once
// The banner colour gradients by BannerGradientType.
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "ui/BackgroundGradient.h"
#include "ui/BannerGradientType.h"

namespace Korv {

class BannerGradientEntry : public SerializableDictionaryEntry<BannerGradientType, GradientPtr> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

// Names itself as the last template argument, so the base knows the concrete collection type.
class BannerGradientAssetCollection
    : public DictionaryAssetCollection<BannerGradientEntry, BannerGradientType, GradientPtr,
                                       BannerGradientAssetCollection> {
public:
    using Gradients = BannerGradientEntry;
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
