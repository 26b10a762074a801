#include "ui/widgets/VIPAnimation.h"

#include "engine/ui/Image.h"
#include "shop/types/VIPGameManager.h"
#include "ui/AnimatedSpriteImage.h"

namespace Korv {

void VIPAnimation::SetParts(AnimatedSpriteImage* image, std::vector<SpritePtr> vipFrames,
                            std::vector<SpritePtr> nonVIPFrames) {
    _image = image;
    _vipFrames = std::move(vipFrames);
    _nonVIPFrames = std::move(nonVIPFrames);
}

void VIPAnimation::ShowInternal() {
    GetGameObject()->SetActive(true);
    if (AnimatedSpriteImage* image = _image.Get())
        if (UI::Image* shown = image->Image()) shown->SetEnabled(true);
    if (!_vipGameManager) return;
    Apply(_vipGameManager->IsVIP());
    _changed = _vipGameManager->IsVIPChangedEvent.Subscribe([this](bool isVIP) { Apply(isVIP); });
}

void VIPAnimation::HideInternal() {
    _changed.Reset();
    if (AnimatedSpriteImage* image = _image.Get())
        if (UI::Image* shown = image->Image()) shown->SetEnabled(false);
}

void VIPAnimation::OnDestroy() {
    _changed.Reset();
    _vipGameManager = nullptr;
    ActivatableComponent::OnDestroy();
}

void VIPAnimation::Apply(bool isVIP) {
    _showsVIP = isVIP;
    AnimatedSpriteImage* image = _image.Get();
    if (!image) return;
    const auto& frames = isVIP ? _vipFrames : _nonVIPFrames;
    if (!frames.empty()) image->ReplaceSprites(frames);
}

}  // namespace Korv
