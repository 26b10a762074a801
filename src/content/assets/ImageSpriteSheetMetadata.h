#pragma once
// The "SpriteSheet" part of an image in an asset manifest: the grid the
// image is cut into.
#include "content/assets/SpriteSheetDimensions.h"
#include "core/MiniJsonDictionary.h"

namespace Korv {

class ImageSpriteSheetMetadata {
public:
    static constexpr SpriteSheetDimensions DefaultDimensions{1, 1};

    ImageSpriteSheetMetadata() = default;
    explicit ImageSpriteSheetMetadata(SpriteSheetDimensions dimensions) : _dimensions(dimensions) {}

    static ImageSpriteSheetMetadata Default() { return ImageSpriteSheetMetadata(DefaultDimensions); }
    // "Rows" and "Columns", each an integer >= 1. Throws InvalidDataError at
    // the first fault.
    static ImageSpriteSheetMetadata Parse(const MiniJsonDictionary& json);

    const SpriteSheetDimensions& Dimensions() const { return _dimensions; }

private:
    SpriteSheetDimensions _dimensions = DefaultDimensions;
};

}  // namespace Korv
