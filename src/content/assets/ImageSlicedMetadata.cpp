/*
 * Turns the four border numbers of a manifest's "Sliced" object into a SliceBorder, throwing on
 * the first one that is missing or negative.
 */
#include "content/assets/ImageSlicedMetadata.h"

#include "core/Compression.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

float ReadBorderMember(const MiniJsonDictionary& json, const char* name) {
    double value = 0.0;
    if (!json.TryGetFloatingPointNumber(name, value)) throw InvalidDataError(std::string("Missing data for key ") + name);
    if (value < 0.0) throw InvalidDataError(Fmt("The value for {0} ({1}) should be >= 0", name, value));
    return static_cast<float>(value);
}

}  // namespace

ImageSlicedMetadata ImageSlicedMetadata::Parse(const MiniJsonDictionary& json) {
    // The border packs its sides as x left, y right, z top and w bottom, so both horizontal sides
    // come before the vertical ones.
    SliceBorder border;
    border.x = ReadBorderMember(json, "Left");
    border.y = ReadBorderMember(json, "Right");
    border.z = ReadBorderMember(json, "Top");
    border.w = ReadBorderMember(json, "Bottom");
    return ImageSlicedMetadata(border);
}

}  // namespace Korv
