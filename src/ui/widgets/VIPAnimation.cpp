/*
 * Builds the icon and switches between its two frame sequences. Create loads both sequences and
 * leaves the image disabled; Initialize supplies the manager and must come before the show for the
 * icon to follow it. Showing applies the current state and subscribes to changes, and hiding drops
 * the subscription.
 */
#include "ui/widgets/VIPAnimation.h"

#include "engine/ui/Image.h"
#include "shop/types/VIPGameManager.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/KitWidgets.h"

namespace Korv {

VIPAnimation* VIPAnimation::Create(GameObject* parent, Vector2 size, Vector2 position) {
    UI::Image* image = Kit::Icon(parent, "VIPIcon", size, position);
    image->SetRaycastTarget(false);
    GameObject* object = image->GetGameObject();
    std::vector<SpritePtr> vip, nonVIP;
    for (int i = 0; i < FramesPerAnimation; ++i) {
        // A frame that is not found is skipped, so a sequence can be shorter than four or empty.
        if (SpritePtr frame = Kit::PackagedArt("Shop/VIPIcon" + std::to_string(i))) vip.push_back(frame);
        if (SpritePtr frame = Kit::PackagedArt("Shop/VIPIconOff" + std::to_string(i))) nonVIP.push_back(frame);
    }
    auto* animated = object->AddComponent<AnimatedSpriteImage>();
    animated->SetImage(image);
    animated->SetFPS(FramesPerSecond);
    // Must come before SetParts, which moves the vectors away and leaves nothing to copy here.
    animated->SetSprites(nonVIP);
    auto* view = object->AddComponent<VIPAnimation>();
    view->SetParts(animated, std::move(vip), std::move(nonVIP));
    image->SetEnabled(false);
    return view;
}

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
    // Without a manager the image still appears, with the frames it already had.
    if (!_vipGameManager) return;
    // The event reports only later changes, so the present state is applied by hand.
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
    // An empty sequence leaves the former frames in place, though ShowsVIP already reports the new
    // state.
    if (!frames.empty()) image->ReplaceSprites(frames);
}

}  // namespace Korv
