/*
 * Forwards the reveal calls of a strip to a weakly held tweener and scales a separate container,
 * skipping whichever of the two is null.
 */
#include "ui/widgets/RewardScrollRectItem.h"

#include "engine/GameObject.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

bool RewardScrollRectItem::IsAnimating() const {
    Tweening::Tweener* tweener = _slideInTweener.Get();
    // False without a tweener, so RevealItemsOneByOne does not wait for this item.
    return tweener && tweener->IsPlaying();
}

void RewardScrollRectItem::AnimateIn() {
    if (Tweening::Tweener* tweener = _slideInTweener.Get()) tweener->Play();
    // Outside the tweener check, so an item without a slide still requests its sound.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Clip::ShowReward, false, 1.0f, 0.0f);
}

void RewardScrollRectItem::ResetAnimation(bool resetToEnd) {
    if (Tweening::Tweener* tweener = _slideInTweener.Get()) tweener->StopAndReset(resetToEnd);
}

void RewardScrollRectItem::SetScale(float scale) {
    if (UI::RectTransform* container = _scaleContainer.Get())
        container->GetGameObject()->SetLocalScale({scale, scale, scale});
}

}  // namespace Korv
