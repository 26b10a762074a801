/*
 * Keeps a rectangle fitted to a sprite by recomputing it when the image changes, when its vertices
 * are marked dirty and on layout passes. Listen drops the old subscription before making a new
 * one, so one image at a time drives Resize.
 */
#include "ui/ImageFitter.h"

namespace Korv {

void ImageFitter::SetImage(UI::Image* image) {
    Listen(false);
    _image = image;
    if (!IsActive()) return;
    Listen(true);
    Resize();
}

void ImageFitter::OnEnable() {
    Listen(true);
    Resize();
}

void ImageFitter::OnDisable() { Listen(false); }

void ImageFitter::Listen(bool listen) {
    _geometryChanged.Reset();
    _listened.Reset();
    if (!listen) return;
    if (UI::Image* image = _image.Get()) {
        _geometryChanged = image->DirtyVerticesCallback.Subscribe([this] { Resize(); });
        _listened = image;
    }
}

void ImageFitter::Resize() {
    UI::Image* image = _image.Get();
    if (!image || !image->GetSprite() || !(_maxWidth > 0) || !(_maxHeight > 0)) return;
    const RectF& spriteRect = image->GetSprite()->Rect();
    float w = spriteRect.width;
    float h = spriteRect.height;
    if (w > _maxWidth) {
        h = h * _maxWidth / w;
        w = _maxWidth;
    }
    float width = w, height = h;
    // The height limit works on the already narrowed size: a 200 by 100 sprite within 100 by 40
    // becomes 100 by 50, then 80 by 40.
    if (h > _maxHeight) {
        width = w * _maxHeight / h;
        height = _maxHeight;
    }
    UI::RectTransform* rect = GetRectTransform();
    if (!rect) return;
    if (rect->Width() != width) rect->SetSizeWithCurrentAnchors(UI::Axis::Horizontal, width);
    if (rect->Height() != height) rect->SetSizeWithCurrentAnchors(UI::Axis::Vertical, height);
}

}  // namespace Korv
