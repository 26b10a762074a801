#pragma once
// Scrolls the texture of an image endlessly by moving the texture offset of
// the image's own copy of a material; the texture's wrap mode repeats it.
#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Tweening {

class ScrollingImage : public Korv::Component {
public:
    static constexpr const char* MainTex = "_MainTex";

    Korv::Vector2 Offset() const { return _offset; }
    const Korv::MaterialPtr& MaterialInstance() const { return _materialInstance; }

    // Design data: the material to copy, the image that shows it and the
    // speed in texture units per second.
    void SetMaterial(Korv::MaterialPtr material) { _material = std::move(material); }
    void SetImage(Korv::UI::Image* image) { _image = image; }
    void SetScrollOffset(Korv::Vector2 perSecond) { _scrollOffset = perSecond; }

protected:
    void Awake() override;
    void Update() override;

private:
    Korv::MaterialPtr _material;
    Korv::WeakRef<Korv::UI::Image> _image;
    Korv::Vector2 _scrollOffset{0.0f, 0.0f};
    Korv::MaterialPtr _materialInstance;
    Korv::Vector2 _offset{0.0f, 0.0f};
};

}  // namespace Tweening
