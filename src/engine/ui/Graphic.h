#pragma once
// UI graphics: components that build a mesh over their rectangle. A graphic
// marked dirty is rebuilt by the canvas update before drawing: it fills its
// mesh (OnPopulateMesh), then every enabled mesh effect on its object rewrites
// the mesh in component order, so the order effects were added in decides the
// result (a gradient before an outline colours the outline too).
//
// Colour: the graphic's own colour goes into its vertices; the tint (what
// selectable transitions and fades change) and the canvas groups' alpha are
// applied when drawing, without rebuilding the mesh.
#include <memory>
#include <string>

#include "core/Event.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace Korv::UI {

class Graphic : public UIBehaviour, public ICanvasElement {
public:
    Graphic();
    ~Graphic() override;

    const Color& GetColor() const { return color_; }
    virtual void SetColor(const Color& color);

    // The material drawn with; the default sprite material when none is set.
    const MaterialPtr& GetMaterial() const;
    void SetMaterial(MaterialPtr material);
    bool HasOwnMaterial() const { return material_ != nullptr; }
    // The texture drawn with: white for a plain graphic.
    virtual const Texture* MainTexture() const;

    // Whether the graphic catches pointer events over its rectangle (also
    // when it draws nothing, or is fully transparent).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // A further test after the rectangle test; true by default.
    virtual bool Raycast(Vector2 screenPoint) const;

    Canvas* GetCanvas() const;

    void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    bool IsVerticesDirty() const { return verticesDirty_; }

    // Notifications of each kind of dirtiness (image fitters, text animations).
    Event<> DirtyLayoutCallback;
    Event<> DirtyVerticesCallback;
    Event<> DirtyMaterialCallback;

    // Builds the mesh now if it is dirty.
    void UpdateGeometryNow();
    // The mesh after effects, in the graphic's local space.
    const VertexHelper& Mesh() const { return mesh_; }

    // The tint applied at draw time, and its fades (instant with duration 0).
    const Color& TintColor() const { return tint_; }
    void SetTintColor(const Color& tint);
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Position in its canvas's drawing order at the last walk (-1: not drawn).
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    // Sizes the rectangle to the graphic's natural size (images: the sprite).
    virtual void SetNativeSize() {}

    // ICanvasElement
    void Rebuild(CanvasUpdate stage) override;
    GameObject* ElementObject() const override { return GetGameObject(); }
    bool IsDestroyed() const override { return IsDestroyRequested() || GetGameObject() == nullptr; }
    void GraphicUpdateComplete() override {}

protected:
    // Fills the mesh; the base draws the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    virtual void UpdateGeometry();
    virtual void UpdateMaterial() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override {
        canvas_.Reset();
        SetAllDirty();
    }

    Color color_ = Color::White();

private:
    struct Fade {
        bool running = false;
        Color from, to;
        float duration = 0, elapsed = 0;
        bool ignoreTimeScale = true;
    };

    MaterialPtr material_;
    mutable WeakRef<Canvas> canvas_;
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    bool materialDirty_ = true;
    VertexHelper mesh_;
    Color tint_ = Color::White();
    Fade fade_;
    int depth_ = -1;
};

// A graphic that rectangular masks above it clip.
class MaskableGraphic : public Graphic {
public:
    bool Maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }

private:
    bool maskable_ = true;
};

// Clips the maskable graphics below it to its rectangle; switched on and off
// by enabling the component.
class RectMask2D final : public UIBehaviour {
public:
    // Axis-aligned world rectangle that is kept.
    RectF ClipRect() const;
};

// Base of the components that rewrite a graphic's mesh after it was built.
class BaseMeshEffect : public UIBehaviour {
public:
    Graphic* GetGraphic() const;
    virtual void ModifyMesh(VertexHelper& vh) = 0;

protected:
    void OnEnable() override { Dirty(); }
    void OnDisable() override { Dirty(); }
    void OnDestroy() override { Dirty(); }
    void Dirty() const;
};

// A copy of the mesh under it, offset and flat-coloured.
class Shadow : public BaseMeshEffect {
public:
    const Color& EffectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color);
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance);
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Puts an offset, recoloured copy of the first `count` vertices (and the
    // triangles among them) in front of everything added since; used by the
    // outline for its four copies.
    void AddCopies(VertexHelper& vh, const Vector2* offsets, int copies) const;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

// Four shadows, one towards each diagonal.
class Outline final : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace Korv::UI
