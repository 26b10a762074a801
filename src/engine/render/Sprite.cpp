/*
 * Validates and builds sprites, converts their pixel rectangles to world bounds and texture
 * coordinates, and cuts atlases into named sprites. Everything funnels through the full Create,
 * which logs and returns null on bad input, so a sprite it returns has a texture and a positive
 * size. Rectangles measure y down from the texture's top, whereas pivots and local bounds measure
 * y up from the bottom.
 */
#include "engine/render/Sprite.h"

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

// Keeping the rectangle inside the texture is up to the caller; only its size is checked here.
std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, RectF rect, Vector2 pivot, float pixelsPerUnit,
                                       SpriteBorder border, std::string name) {
    if (!texture) {
        Log::Error("Cannot create a sprite without a texture");
        return nullptr;
    }
    if (rect.width <= 0 || rect.height <= 0 || pixelsPerUnit <= 0) {
        Log::Error(Fmt("Cannot create sprite {0}: empty rectangle or pixels per unit", name));
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->border_ = border;
    // The name is read through the member because the texture argument has already been moved
    // from.
    sprite->name_ = name.empty() ? sprite->texture_->Name() : std::move(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Vector2 pivot, float pixelsPerUnit) {
    // Hands null on so that the full overload reports the error, before the texture's size is read
    // below.
    if (!texture) return Create(nullptr, RectF{}, pivot, pixelsPerUnit);
    RectF rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(texture, rect, pivot, pixelsPerUnit, {}, texture->Name());
}

// Places the pivot at the local origin. A 100 x 100 pixel sprite with pivot (0.5, 0.25) at 100
// pixels per unit spans -0.5 to 0.5 across and -0.25 to 0.75 upwards.
RectF Sprite::LocalBounds() const {
    Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Divides by the texture's size: x 50 and width 50 in a 200-pixel-wide texture give u0 0.25 and u1
// 0.5.
void Sprite::TextureCoords(float& u0, float& v0, float& u1, float& v1) const {
    float tw = static_cast<float>(texture_->Width());
    float th = static_cast<float>(texture_->Height());
    u0 = rect_.x / tw;
    v0 = rect_.y / th;
    u1 = (rect_.x + rect_.width) / tw;
    v1 = (rect_.y + rect_.height) / th;
}

SpritePtr SpriteAtlas::Add(const std::string& name, RectF rect, Vector2 pivot, float pixelsPerUnit,
                           SpriteBorder border) {
    auto sprite = Sprite::Create(texture_, rect, pivot, pixelsPerUnit, border, name);
    // A repeated name replaces the atlas entry, while holders of the earlier sprite keep it. A
    // failed creation leaves the atlas as it was.
    if (sprite) sprites_[name] = sprite;
    return sprite;
}

std::vector<SpritePtr> SpriteAtlas::SliceGrid(const std::string& prefix, int columns, int rows, Vector2 pivot,
                                              float pixelsPerUnit) {
    std::vector<SpritePtr> out;
    // A missing texture or a count below one yields an empty list without logging.
    if (!texture_ || columns <= 0 || rows <= 0) return out;
    // Float division, so sizes that don't divide evenly give fractional cells rather than leftover
    // pixels.
    float cw = static_cast<float>(texture_->Width()) / static_cast<float>(columns);
    float ch = static_cast<float>(texture_->Height()) / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            // The number equals the sprite's index in the returned list: with 4 columns, row 1,
            // column 2 is number 6.
            std::string name = prefix + "_" + std::to_string(row * columns + col);
            out.push_back(Add(name, RectF{col * cw, row * ch, cw, ch}, pivot, pixelsPerUnit));
        }
    }
    return out;
}

// Use Contains to probe for a name, since a miss here logs an error.
SpritePtr SpriteAtlas::Get(const std::string& name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        // An atlas may have been constructed with a null texture, so its name is read only when
        // there is one.
        Log::Error(Fmt("Sprite {0} is not in the atlas of {1}", name, texture_ ? texture_->Name() : std::string()));
        return nullptr;
    }
    return it->second;
}

}  // namespace Korv
