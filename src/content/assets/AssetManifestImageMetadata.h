#pragma once
// One image of a downloaded asset: the archive entry holding the picture
// and how to cut it into sprites (an optional nine-slice border and an
// optional sprite-sheet grid).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/ImageHeader.h"
#include "content/assets/ImageSlicedMetadata.h"
#include "content/assets/ImageSpriteSheetMetadata.h"
#include "core/MiniJsonDictionary.h"
#include "engine/render/Sprite.h"

namespace Korv {

class AssetManifestImageMetadata {
public:
    // Pictures and grids beyond these are refused: downloaded content must
    // not be able to exhaust the device's memory.
    static constexpr std::uint32_t MaxImageSide = ImageHeader::MaxImageSide;
    static constexpr std::uint64_t MaxImagePixels = ImageHeader::MaxImagePixels;
    static constexpr std::int64_t MaxSpriteSheetCells = 16384;
    static constexpr float PixelsPerUnit = 100.0f;

    AssetManifestImageMetadata() = default;
    AssetManifestImageMetadata(std::string imagePath, std::optional<ImageSlicedMetadata> sliced,
                               std::optional<ImageSpriteSheetMetadata> spriteSheet)
        : _imagePath(std::move(imagePath)), _slicedMetadata(sliced), _spriteSheetMetadata(spriteSheet) {}

    // "ImagePath" (a string), the optional "Sliced" and "SpriteSheet"
    // objects. Throws InvalidDataError at the first fault.
    static AssetManifestImageMetadata Parse(const MiniJsonDictionary& json);

    const std::string& ImagePath() const { return _imagePath; }
    bool HasSpriteSheet() const { return _spriteSheetMetadata.has_value(); }
    SliceBorder GetBorder() const;
    SpriteSheetDimensions GetSpriteSheetDimensions() const;

    // Decodes the picture and cuts it into columns x rows sprites, index
    // r * columns + c, row 0 at the bottom; all share the one texture.
    // Throws std::runtime_error for an unreadable or oversized picture.
    std::vector<SpritePtr> LoadImages(std::string_view bytes, const std::string& name = {}) const;

private:
    std::string _imagePath;
    std::optional<ImageSlicedMetadata> _slicedMetadata;
    std::optional<ImageSpriteSheetMetadata> _spriteSheetMetadata;
};

}  // namespace Korv
