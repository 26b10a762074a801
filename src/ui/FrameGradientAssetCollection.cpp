/*
 * Turns game values into frame presets in two steps: a TypeFor overload maps the value to a
 * FrameGradientType, and GetAsset looks that type up. Values without a mapping go through Invalid,
 * which logs them and supplies a common type. TextStyleFor runs on the same presets but copes with
 * their absence.
 */
#include "ui/FrameGradientAssetCollection.h"

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

// Returns a usable type instead of failing, so a TypeFor overload can end in one return statement
// that both logs and falls back.
template <typename E>
FrameGradientType Invalid(const char* typeName, E value) {
    Log::Error(Fmt("Invalid {0}: {1}", typeName, EnumNames<E>::Name(value)));
    return FrameGradientType::AllSurfacesInner;
}

}  // namespace

FrameGradientType FrameGradientAssetCollection::TypeFor(SurfaceType surfaceType) {
    switch (surfaceType) {
        // None is an accepted value here: it shares the preset of AnyTypeOfLand and logs nothing.
        case SurfaceType::None: return FrameGradientType::AllSurfacesInner;
        case SurfaceType::Grass: return FrameGradientType::GrassInner;
        case SurfaceType::Beach: return FrameGradientType::BeachInner;
        case SurfaceType::Water: return FrameGradientType::WaterInner;
        case SurfaceType::Sand: return FrameGradientType::DesertInner;
        case SurfaceType::Rock: return FrameGradientType::RockInner;
        case SurfaceType::Mud: return FrameGradientType::MudInner;
        case SurfaceType::Snow: return FrameGradientType::SnowInner;
        case SurfaceType::AnyTypeOfLand: return FrameGradientType::AllSurfacesInner;
    }
    // The switch has no default, so this is reached only by a number outside the listed surfaces.
    return Invalid("SurfaceType", surfaceType);
}

FrameGradientType FrameGradientAssetCollection::TypeFor(CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::Cash: return FrameGradientType::CashInner;
        case CurrencyType::Gold: return FrameGradientType::GoldInner;
        // Unlike the other two overloads, real enumerators may land here: any currency type but
        // Cash and Gold is logged as invalid.
        default: return Invalid("CurrencyType", currencyType);
    }
}

FrameGradientType FrameGradientAssetCollection::TypeFor(BuildingRarity rarity) {
    switch (rarity) {
        // Rarities take the Outer presets, where surfaces and currencies take Inner ones.
        case BuildingRarity::Common: return FrameGradientType::NormalOuter;
        case BuildingRarity::Rare: return FrameGradientType::RareOuter;
        case BuildingRarity::Legendary: return FrameGradientType::UltraRareOuter;
    }
    return Invalid("BuildingRarity", rarity);
}

TextStyleType FrameGradientAssetCollection::TextStyleFor(FrameGradientType type, TextStyleType fallback) {
    // Instance is asked for only once IsAvailable agrees; otherwise the empty preset below leads
    // to the fallback.
    const FrameGradientAssetCollection* presets = IsAvailable() ? Instance() : nullptr;
    const std::optional<GradientSettings> preset = presets ? presets->GetAsset(type) : std::nullopt;
    return preset && preset->TextStyleType() != TextStyleType::None ? preset->TextStyleType() : fallback;
}

std::optional<GradientSettings> FrameGradientAssetCollection::GetAsset(SurfaceType surfaceType) const {
    return GetAsset(TypeFor(surfaceType));
}

std::optional<GradientSettings> FrameGradientAssetCollection::GetAsset(CurrencyType currencyType) const {
    return GetAsset(TypeFor(currencyType));
}

std::optional<GradientSettings> FrameGradientAssetCollection::GetAsset(const Currency& currency) const {
    // Goes through the CurrencyType overload, so a currency that converts to neither Cash nor Gold
    // is logged too.
    return GetAsset(currency.ToCurrencyType());
}

std::optional<GradientSettings> FrameGradientAssetCollection::GetAsset(BuildingRarity rarity) const {
    return GetAsset(TypeFor(rarity));
}

}  // namespace Korv
