/*
 * Gives the two kinds of fluttering picture their extents and their start: one takes a random
 * scale, the other plays its frames. Both measure a sprite through the same helper and report zero
 * extents when there is none.
 */
#include "island/FlutteringImageKinds.h"

#include "core/Random.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/AnimatedSpriteImage.h"

namespace Korv {

namespace {
// Local bounds are in units, so they are multiplied by pixels per unit: a 2 by 1 sprite at 100
// gives (100, 50, 0).
Vector3 HalfSizeInPixels(const SpritePtr& sprite) {
    if (!sprite) return {};
    const RectF bounds = sprite->LocalBounds();
    const float ppu = sprite->PixelsPerUnit();
    return {bounds.width * 0.5f * ppu, bounds.height * 0.5f * ppu, 0.0f};
}
}  // namespace

void ScaleFlutteringImage::Setup(UI::Image* image, float minScale, float maxScale) {
    _image = image;
    _minScale = minScale;
    _maxScale = maxScale;
}

Vector3 ScaleFlutteringImage::Extents() const {
    UI::Image* image = _image.Get();
    return image ? HalfSizeInPixels(image->GetSprite()) : Vector3{};
}

void ScaleFlutteringImage::Initialize() {
    const float s = Random::Range(_minScale, _maxScale);
    // One factor serves both axes, which keeps the picture's proportions.
    GetGameObject()->SetLocalScale({s, s, 1.0f});
}

Vector3 AnimatedFlutteringImage::Extents() const {
    AnimatedSpriteImage* animation = _animatedImage.Get();
    if (!animation || animation->Sprites().empty()) return {};
    return HalfSizeInPixels(animation->Sprites().front());
}

void AnimatedFlutteringImage::Initialize() {
    if (AnimatedSpriteImage* animation = _animatedImage.Get()) animation->Play();
}

}  // namespace Korv
