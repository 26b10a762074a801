/*
 * Turns the "Rows" and "Columns" of a manifest's "SpriteSheet" object into grid dimensions,
 * throwing on the first one that is missing or below 1.
 */
#include "content/assets/ImageSpriteSheetMetadata.h"

#include <climits>
#include <cstdint>

#include "core/Compression.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

int ReadGridMember(const MiniJsonDictionary& json, const char* name) {
    // Read in 64 bits so that a huge count is capped instead of wrapping: 3000000000 becomes
    // 2147483647.
    int64_t value = 0;
    if (!json.TryGetIntegerNumber(name, value)) throw InvalidDataError(std::string("Missing data for key ") + name);
    if (value < 1) throw InvalidDataError(Fmt("The value for {0} ({1}) should be >= 1", name, value));
    // Oversized grids are refused when the image is cut.
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace

ImageSpriteSheetMetadata ImageSpriteSheetMetadata::Parse(const MiniJsonDictionary& json) {
    // x counts columns and y rows, so 2 rows of 5 columns give x 5, y 2.
    SpriteSheetDimensions dimensions;
    dimensions.y = ReadGridMember(json, "Rows");
    dimensions.x = ReadGridMember(json, "Columns");
    return ImageSpriteSheetMetadata(dimensions);
}

}  // namespace Korv
