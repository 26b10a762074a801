#pragma once
// A reward item that slides in through a tweener with the reward sound.
#include "engine/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/RewardScrollRectItemBase.h"

namespace Korv {

class RewardScrollRectItem : public RewardScrollRectItemBase {
public:
    bool IsAnimating() const override;
    void AnimateIn() override;
    void ResetAnimation(bool resetToEnd) override;
    void SetScale(float scale);

    // Design data.
    Tweening::Tweener* SlideInTweener() const { return _slideInTweener.Get(); }
    void SetSlideInTweener(Tweening::Tweener* tweener) { _slideInTweener = tweener; }
    UI::RectTransform* ScaleContainer() const { return _scaleContainer.Get(); }
    void SetScaleContainer(UI::RectTransform* container) { _scaleContainer = container; }

private:
    WeakRef<Tweening::Tweener> _slideInTweener;
    WeakRef<UI::RectTransform> _scaleContainer;
};

}  // namespace Korv
