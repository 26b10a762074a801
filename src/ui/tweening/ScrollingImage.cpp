#include "ui/tweening/ScrollingImage.h"

#include "engine/Time.h"

namespace Tweening {

void ScrollingImage::Awake() {
    if (!_material) return;
    _materialInstance = _material->Clone();
    if (Korv::UI::Image* image = _image.Get()) image->SetMaterial(_materialInstance);
}

void ScrollingImage::Update() {
    _offset += _scrollOffset * Korv::Time::DeltaTime();
    // The offset of the main texture, the one under MainTex.
    if (_materialInstance) _materialInstance->SetMainTextureOffset(_offset);
}

}  // namespace Tweening
