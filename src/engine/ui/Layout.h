#pragma once
// Automatic layout. Layout elements report a minimum, preferred and flexible
// size per axis; layout controllers (groups that arrange their children,
// fitters that size their own rectangle) use them. A rebuild runs from a
// layout root: sizes are computed bottom-up and applied top-down, the
// horizontal axis first, then the vertical one (which may depend on widths,
// as wrapped text does).
#include <memory>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv::UI {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // Negative values mean "not given".
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // Among an object's elements the highest priority that gives a value wins.
    virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls its children.
class ILayoutGroup : public ILayoutController {};
// Controls its own rectangle (runs before the groups of the same object).
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

// Overrides the sizes an object reports, or takes it out of layout.
class LayoutElement final : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override;
    void SetIgnoreLayout(bool value);
    float MinWidth() const override { return minWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return layoutPriority_; }
    void SetMinWidth(float v) { Change(minWidth_, v); }
    void SetMinHeight(float v) { Change(minHeight_, v); }
    void SetPreferredWidth(float v) { Change(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Change(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Change(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Change(flexibleHeight_, v); }
    void SetLayoutPriority(int v);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    void Change(float& field, float value);
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect);
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetFlexibleHeight(const RectTransform* rect);
    // The value of the highest-priority element that gives one (the largest
    // among equals); `fallback` when none does.
    static float GetLayoutProperty(const RectTransform* rect, float (ILayoutElement::*property)() const,
                                   float fallback);
    // Minimum, preferred (at least the minimum) and flexible size on an axis
    // in one pass over the object's elements.
    static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);
    // Whether the object takes part in its parent's layout.
    static bool IgnoresLayout(const GameObject* object);
};

// Runs the layout of one root; queued through the update registry.
class LayoutRebuilder final : public ICanvasElement {
public:
    // Queues the layout of the outermost layout group above `rect` (or of
    // `rect` itself when it controls its layout) for the next update.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out `layoutRoot` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);

    void Rebuild(CanvasUpdate stage) override;
    GameObject* ElementObject() const override;
    bool IsDestroyed() const override;
    void LayoutComplete() override;

private:
    explicit LayoutRebuilder(RectTransform* root);
    static void Run(RectTransform* root);
    WeakRef<RectTransform> root_;
};

}  // namespace Korv::UI
