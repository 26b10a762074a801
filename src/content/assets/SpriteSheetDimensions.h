#pragma once
// The grid a sprite sheet is cut into: x = columns, y = rows.
namespace Korv {

struct SpriteSheetDimensions {
    int x = 0;  // columns
    int y = 0;  // rows

    friend bool operator==(const SpriteSheetDimensions&, const SpriteSheetDimensions&) = default;
};

}  // namespace Korv
