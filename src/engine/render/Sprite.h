#pragma once
// A sprite is a rectangle of a texture with a pivot, a size in world units
// (pixels / pixels per unit) and optional nine-slice borders.
#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace Korv {

struct RectF {
    float x = 0, y = 0, width = 0, height = 0;
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const RectF& o) const {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    friend bool operator==(const RectF&, const RectF&) = default;

    // The smallest rectangle holding every point; empty for no points.
    static RectF Enclosing(const Vector2* points, std::size_t count) {
        if (count == 0) return {};
        float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
        for (std::size_t i = 1; i < count; ++i) {
            minX = std::min(minX, points[i].x);
            maxX = std::max(maxX, points[i].x);
            minY = std::min(minY, points[i].y);
            maxY = std::max(maxY, points[i].y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

// Nine-slice borders in texture pixels, as an artist sets them on a panel.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    // `rect` in texture pixels from the top-left; `pivot` normalised over the
    // rectangle from its bottom-left ((0.5, 0.5) is the centre).
    static std::shared_ptr<Sprite> Create(TexturePtr texture, RectF rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = DefaultPixelsPerUnit, SpriteBorder border = {},
                                          std::string name = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = DefaultPixelsPerUnit);

    const TexturePtr& GetTexture() const { return texture_; }
    const RectF& Rect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& Border() const { return border_; }
    const std::string& Name() const { return name_; }

    // Size in world units and the local bounds around the pivot.
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    RectF LocalBounds() const;
    // Texture points of the rectangle: (u0, v0) top-left, (u1, v1) bottom-right.
    void TextureCoords(float& u0, float& v0, float& u1, float& v1) const;

private:
    TexturePtr texture_;
    RectF rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = DefaultPixelsPerUnit;
    SpriteBorder border_;
    std::string name_;
};

using SpritePtr = std::shared_ptr<Sprite>;

// Many sprites cut from one texture, found by name. Drawing sprites of one
// atlas back to back costs one draw call.
class SpriteAtlas {
public:
    explicit SpriteAtlas(TexturePtr texture) : texture_(std::move(texture)) {}

    const TexturePtr& GetTexture() const { return texture_; }
    SpritePtr Add(const std::string& name, RectF rect, Vector2 pivot = {0.5f, 0.5f},
                  float pixelsPerUnit = Sprite::DefaultPixelsPerUnit, SpriteBorder border = {});
    // Cuts the texture into columns x rows equal cells named "<prefix>_<n>",
    // row by row from the top-left; used for frame strips and particle sheets.
    std::vector<SpritePtr> SliceGrid(const std::string& prefix, int columns, int rows, Vector2 pivot = {0.5f, 0.5f},
                                     float pixelsPerUnit = Sprite::DefaultPixelsPerUnit);
    // Null, with an error logged, for an unknown name.
    SpritePtr Get(const std::string& name) const;
    bool Contains(const std::string& name) const { return sprites_.count(name) != 0; }
    std::size_t Count() const { return sprites_.size(); }

private:
    TexturePtr texture_;
    std::map<std::string, SpritePtr> sprites_;
};

}  // namespace Korv
