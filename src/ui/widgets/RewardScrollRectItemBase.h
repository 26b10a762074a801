#pragma once
// Base of the item views of reward strips: a preferred size (the step
// between items) and a reveal animation that the strip drives.
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/Layout.h"

namespace Korv {

class RewardScrollRectItemBase : public Component {
public:
    float Width() const;
    float Height() const;

    virtual bool IsAnimating() const { return false; }
    virtual void AnimateIn() {}
    // To the hidden start look, or to the shown end look.
    virtual void ResetAnimation(bool /*resetToEnd*/) {}

    // Design data.
    UI::LayoutElement* LayoutElement() const { return _layoutElement.Get(); }
    void SetLayoutElement(UI::LayoutElement* layoutElement) { _layoutElement = layoutElement; }

private:
    WeakRef<UI::LayoutElement> _layoutElement;
};

}  // namespace Korv
