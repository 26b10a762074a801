/*
 * Holds the ray images and their tweener by weak reference, so destroyed ones are skipped.
 */
#include "ui/Rays.h"

namespace Korv {

void Rays::SetRays(const std::vector<UI::Image*>& rays) {
    // Replaces the earlier set; a colour set before is not carried over to the new images.
    _rays.clear();
    for (UI::Image* ray : rays) _rays.emplace_back(ray);
}

void Rays::SetColor(const Color& color) {
    for (const auto& ray : _rays)
        if (UI::Image* image = ray.Get()) image->SetColor(color);
}

void Rays::StartAnimation() {
    Tweening::Tweener* tweener = _tweener.Get();
    if (tweener && !tweener->IsPlaying()) tweener->Play();
}

void Rays::StopAnimation() {
    Tweening::Tweener* tweener = _tweener.Get();
    if (tweener && tweener->IsPlaying()) tweener->Stop();
}

}  // namespace Korv
