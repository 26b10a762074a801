#pragma once
// Lets a list make sure its layout has been computed before it measures
// itself: enabled, it asks for a layout rebuild and notes when the rebuild
// ran; EnsureLayout forces the pending layout when it has not.
#include "engine/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

class LayoutRebuilder final : public UI::ICanvasElement {
public:
    explicit LayoutRebuilder(UI::RectTransform* transform) : transform(transform) {}
    ~LayoutRebuilder() override;
    LayoutRebuilder(const LayoutRebuilder&) = delete;
    LayoutRebuilder& operator=(const LayoutRebuilder&) = delete;

    void Enable();
    void Disable();
    void EnsureLayout();
    bool HasRebuiltLayout() const { return _hasRebuiltLayout; }

    void Rebuild(UI::CanvasUpdate stage) override;
    GameObject* ElementObject() const override;
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return transform.Get() == nullptr; }

    WeakRef<UI::RectTransform> transform;

private:
    bool _hasRebuiltLayout = false;
};

}  // namespace Korv
