#pragma once
// Canvases: the roots that UI is drawn from. A screen-space canvas covers the
// screen: its rectangle is the screen size divided by the scale factor and its
// world units are screen pixels (origin bottom-left). A world-space canvas is
// placed and sized like any object and is never scaled; it draws with the
// world's renderers through the cameras.
//
// The update registry runs the UI's per-frame work before drawing: pending
// layout rebuilds (pre-layout, layout and post-layout stages), then pending
// graphic rebuilds (pre-render, late pre-render).
#include <memory>
#include <string>
#include <vector>

#include "engine/WeakRef.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv::UI {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

// Something the registry rebuilds: layout controllers, scroll views, graphics.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate stage) = 0;
    // The object it belongs to; a layout queue is ordered by depth.
    virtual GameObject* ElementObject() const = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
    // Destroyed elements are skipped.
    virtual bool IsDestroyed() const = 0;
};

class CanvasUpdateRegistry {
public:
    // Queues an element for the next layout rebuild; false while a layout
    // rebuild runs (the element is then already being laid out) or when it is
    // queued already.
    static bool TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
        return TryRegisterCanvasElementForLayoutRebuild(element);
    }
    static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
    static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
        return TryRegisterCanvasElementForGraphicRebuild(element);
    }
    // Drops a pending element (call before it goes away).
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    static void DisableCanvasElementForRebuild(ICanvasElement* element) { UnRegisterCanvasElementForRebuild(element); }

    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();
    static bool HasPendingWork();

    // Runs everything pending now. Also runs once per frame in the engine's
    // render phase (and before the UI is drawn).
    static void PerformUpdate();
    // Work the text system runs after the graphic rebuild (glyph atlas growth).
    static void SetAfterGraphicRebuild(void (*hook)());

    // Makes sure the running engine runs PerformUpdate every frame.
    static void EnsureFrameHook();
};

class Canvas final : public UIBehaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);

    // Screen-space root canvases only; world-space canvases stay at 1.
    float ScaleFactor() const;
    void SetScaleFactor(float scale);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    // Drawing order between root canvases (higher in front); a nested canvas
    // with OverrideSorting draws by its own order instead of inline.
    int SortingOrder() const { return sortingOrder_; }
    // A world-space canvas also draws at this order within its sorting layer.
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Sorting layer of a world-space canvas among the world's renderers.
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(const std::string& name);

    // The camera a world-space canvas is seen through (the main camera when unset).
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;
    // Sorting order used between canvases: its own when root or overriding,
    // else the one of the canvas it draws in.
    int EffectiveSortingOrder() const;
    // The canvas this one draws as part of (itself when root or overriding).
    const Canvas* DrawingCanvas() const;

    // Refits a screen-space root canvas to the screen (done every update).
    void UpdateScreenRect();

    // Enabled canvases of active objects, in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();
    // Root canvases and overriding nested canvases, in drawing order.
    static std::vector<Canvas*> DrawingOrder();
    // The same into a buffer of the caller's, which keeps its capacity.
    static void DrawingOrder(std::vector<Canvas*>& out);

    // Runs the pending layout and graphic rebuilds now.
    static void ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void EnsureWorldRenderer();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    WeakRef<Camera> worldCamera_;
};

// Fades, locks and lets touches through a whole branch of UI.
class CanvasGroup final : public UIBehaviour {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // False: the graphics below catch no touches, which fall through to
    // whatever lies beneath.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    // True: the groups above this one do not apply below it.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // Combined effect of every enabled group from `object` up.
    static float CombinedAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Korv::UI
