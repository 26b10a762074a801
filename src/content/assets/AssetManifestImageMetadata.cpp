/*
 * Reads one image's manifest entry and later cuts the matching picture into sprites. Parse stores
 * the path and the optional slicing data; LoadImages takes the picture's bytes from the caller,
 * checks them and the grid, then decodes and cuts. Missing slicing data falls back to the defaults
 * in the two getters.
 */
#include "content/assets/AssetManifestImageMetadata.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "content/assets/ImageHeader.h"
#include "core/Compression.h"
#include "core/StringFormat.h"
#include "engine/render/Texture.h"

namespace Korv {

AssetManifestImageMetadata AssetManifestImageMetadata::Parse(const MiniJsonDictionary& json) {
    std::string imagePath;
    if (!json.TryGetValue("ImagePath", imagePath)) throw InvalidDataError("Unable to get value for 'ImagePath'");
    std::optional<ImageSlicedMetadata> sliced;
    MiniJsonDictionary nested;
    if (json.TryGetNestedDictionary("Sliced", nested)) sliced = ImageSlicedMetadata::Parse(nested);
    std::optional<ImageSpriteSheetMetadata> spriteSheet;
    if (json.TryGetNestedDictionary("SpriteSheet", nested)) spriteSheet = ImageSpriteSheetMetadata::Parse(nested);
    return AssetManifestImageMetadata(std::move(imagePath), sliced, spriteSheet);
}

SliceBorder AssetManifestImageMetadata::GetBorder() const {
    return _slicedMetadata ? _slicedMetadata->Border() : ImageSlicedMetadata::DefaultBorder;
}

SpriteSheetDimensions AssetManifestImageMetadata::GetSpriteSheetDimensions() const {
    return _spriteSheetMetadata ? _spriteSheetMetadata->Dimensions() : ImageSpriteSheetMetadata::DefaultDimensions;
}

std::vector<SpritePtr> AssetManifestImageMetadata::LoadImages(std::string_view bytes, const std::string& name) const {
    std::string refused;
    // Comes before decoding, so a refused picture never reaches SDL_image.
    if (!ImageHeader::ReadDecodable(bytes, _imagePath, refused)) throw std::runtime_error(refused);
    const SpriteSheetDimensions grid = GetSpriteSheetDimensions();
    // Multiplied in 64 bits because 65536 x 65536 does not fit in 32. A grid of 128 x 128 is
    // exactly 16384 cells and still passes.
    if (static_cast<std::int64_t>(grid.x) * grid.y > MaxSpriteSheetCells)
        throw std::runtime_error(Fmt("Image '{0}' is cut into {1} x {2} cells, more than allowed", _imagePath, grid.x, grid.y));

    // The stream reads the caller's bytes without copying them, so they must stay alive until
    // decoding ends. The 1 passed to IMG_Load_RW closes the stream, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) throw std::runtime_error(Fmt("Cannot decode image '{0}': {1}", _imagePath, IMG_GetError()));
    TexturePtr texture = Texture::FromSurface(decoded, name);
    // Freed before the texture is tested, so both outcomes release the surface.
    SDL_FreeSurface(decoded);
    if (!texture) throw std::runtime_error(Fmt("Cannot convert image '{0}'", _imagePath));

    // Cell sizes are fractional when the grid does not divide the picture: 100 pixels over 3
    // columns gives about 33.33 each.
    const float width = static_cast<float>(texture->Width()) / static_cast<float>(grid.x);
    const float height = static_cast<float>(texture->Height()) / static_cast<float>(grid.y);
    const SpriteBorder border = GetBorder().ToSpriteBorder();
    std::vector<SpritePtr> sprites;
    sprites.reserve(static_cast<std::size_t>(grid.x) * static_cast<std::size_t>(grid.y));
    // For a picture 200 high with 2 rows, row 0 starts at 200 - 1 * 100 = 100, the lower half, and
    // row 1 at 0. With 4 columns, row 1, column 2 becomes sprite 6, matching its place in the
    // vector.
    for (int row = 0; row < grid.y; ++row) {
        for (int column = 0; column < grid.x; ++column) {
            // Rows count from the bottom of the picture; the texture's pixel
            // rows count from the top.
            RectF rect{column * width, static_cast<float>(texture->Height()) - (row + 1) * height, width, height};
            SpritePtr sprite = Sprite::Create(texture, rect, {0.5f, 0.5f}, PixelsPerUnit, border,
                                              Fmt("{0}_{1}", name, row * grid.x + column));
            if (!sprite) throw std::runtime_error(Fmt("Cannot cut image '{0}'", _imagePath));
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

}  // namespace Korv
