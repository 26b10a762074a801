#pragma once
// A mesh effect that recolours the vertices of the UI graphic on its object
// with a blend of a top and a bottom colour. The blend replaces the
// vertices' colour, so the graphic's own colour does not show through.
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"
#include "ui/GradientSettings.h"
#include "ui/GradientStyle.h"

namespace Korv {

class UIGradientBase : public UI::BaseMeshEffect {
public:
    GradientStyle GetGradientStyle() const { return _gradientStyle; }
    void SetGradientStyle(GradientStyle style);
    const Color& TopColor() const { return _topColor; }
    const Color& BottomColor() const { return _bottomColor; }
    float ColorFadeOffset() const { return _colorFadeOffset; }

    // Sets the colours and the offset and has the graphic rebuild its mesh.
    void ChangeGradient(const Color& topColor, const Color& bottomColor, float colorFadeOffset);
    // The preset's colours and offset.
    virtual void ApplyGradient(const GradientSettings& preset);

    void ModifyMesh(UI::VertexHelper& vh) override;

protected:
    // Recolours the graphic's mesh.
    virtual void ApplyGradient(UI::VertexHelper& vh) = 0;

    // Blend position to colour: t clamped to 0..1, linear per channel.
    static Color32 Blend(const Color& from, const Color& to, float t);

    GradientStyle _gradientStyle = GradientStyle::Vertical;
    Color _topColor = Color::Black();
    Color _bottomColor = Color::White();
    float _colorFadeOffset = 0;  // -1 to 1
};

}  // namespace Korv
