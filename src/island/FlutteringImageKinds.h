#pragma once
// The two kinds of fluttering picture: a still picture at a random size,
// and a frame animation.
#include "engine/WeakRef.h"
#include "ui/FlutteringImage.h"

namespace Korv {

class AnimatedSpriteImage;
namespace UI {
class Image;
}

class ScaleFlutteringImage : public FlutteringImage {
public:
    // Design data: the picture and the range of sizes, both ends included.
    void Setup(UI::Image* image, float minScale = 0.6f, float maxScale = 1.0f);

    // The picture's half-size in pixels; the copy's own scale is not counted.
    Vector3 Extents() const override;
    // A random size for this copy.
    void Initialize() override;

private:
    WeakRef<UI::Image> _image;
    float _minScale = 0.6f;
    float _maxScale = 1.0f;
};

class AnimatedFlutteringImage : public FlutteringImage {
public:
    void Setup(AnimatedSpriteImage* animatedImage) { _animatedImage = animatedImage; }

    // The first frame's half-size in pixels; zero without frames.
    Vector3 Extents() const override;
    // Starts the animation.
    void Initialize() override;

private:
    WeakRef<AnimatedSpriteImage> _animatedImage;
};

}  // namespace Korv
