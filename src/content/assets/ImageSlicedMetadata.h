#pragma once
// The "Sliced" part of an image in an asset manifest: the nine-slice border
// of every sprite cut from the image.
#include <string>

#include "content/assets/SliceBorder.h"
#include "core/MiniJsonDictionary.h"

namespace Korv {

class ImageSlicedMetadata {
public:
    static constexpr SliceBorder DefaultBorder{};

    ImageSlicedMetadata() = default;
    explicit ImageSlicedMetadata(SliceBorder border) : _border(border) {}

    static ImageSlicedMetadata Default() { return ImageSlicedMetadata(DefaultBorder); }
    // "Left", "Right", "Top" and "Bottom", each a number >= 0. Throws
    // InvalidDataError at the first fault.
    static ImageSlicedMetadata Parse(const MiniJsonDictionary& json);

    const SliceBorder& Border() const { return _border; }

private:
    SliceBorder _border;
};

}  // namespace Korv
