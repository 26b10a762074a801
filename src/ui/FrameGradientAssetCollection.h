#pragma once
// The frame gradient presets by FrameGradientType, also found by surface
// type, currency and building rarity.
#include <optional>

#include "buildings/types/BuildingRarity.h"
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrencyType.h"
#include "island/types/SurfaceType.h"
#include "ui/FrameGradientType.h"
#include "ui/GradientSettings.h"

namespace Korv {

class FrameGradientEntry : public SerializableDictionaryEntry<FrameGradientType, std::optional<GradientSettings>> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class FrameGradientAssetCollection
    : public DictionaryAssetCollection<FrameGradientEntry, FrameGradientType, std::optional<GradientSettings>,
                                       FrameGradientAssetCollection> {
public:
    using Gradients = FrameGradientEntry;
    using DictionaryAssetCollection::DictionaryAssetCollection;
    using DictionaryAssetCollection::GetAsset;

    // The preset of the type the value maps to; a value without one logs
    // "Invalid {0}: {1}" and gives the AllSurfacesInner preset.
    std::optional<GradientSettings> GetAsset(SurfaceType surfaceType) const;
    std::optional<GradientSettings> GetAsset(CurrencyType currencyType) const;
    std::optional<GradientSettings> GetAsset(const Currency& currency) const;
    std::optional<GradientSettings> GetAsset(BuildingRarity rarity) const;

    static FrameGradientType TypeFor(SurfaceType surfaceType);
    static FrameGradientType TypeFor(CurrencyType currencyType);
    static FrameGradientType TypeFor(BuildingRarity rarity);
    // The text style that reads on the type's preset, its light top too;
    // the fallback without a preset or a style of its own.
    static TextStyleType TextStyleFor(FrameGradientType type, TextStyleType fallback);
};

}  // namespace Korv
