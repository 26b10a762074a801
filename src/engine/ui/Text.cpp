/*
 * Keeps a text's settings, builds its mesh through generator_ and answers questions about its
 * preferred size through layoutGenerator_. The setters go through Change or SetFont, which drop
 * the measured sizes and mark the graphic dirty; OnPopulateMesh later builds the quads from the
 * settings as they stand then. The generators work in pixels while the mesh and the preferred
 * sizes are in canvas units, so results are divided by PixelsPerUnit on the way out. Enabled texts
 * also sit in one shared list, which RefreshStaleTexts walks to queue again the meshes built
 * against another atlas generation.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace Korv::UI {

namespace {
// Holds plain pointers it does not own, so a text has to leave the list before it dies: OnDisable
// removes it, and the destructor does so again for a text destroyed while still listed.
std::vector<Text*>& EnabledTexts() {
    static std::vector<Text*> list;
    return list;
}
}  // namespace

Text::Text() = default;
Text::~Text() { std::erase(EnabledTexts(), this); }

void Text::SetText(const std::string& text) { Change(text_, text, true); }

// Fills the mutable font_ on first use, so font_ itself stays null until someone asks;
// RefreshStaleTexts reads it directly and tests for that.
const FontPtr& Text::GetFont() const {
    if (!font_) font_ = FontRegistry::Default();
    return font_;
}

void Text::SetFont(FontPtr font) {
    if (font_ == font) return;
    font_ = std::move(font);
    measured_ = {};
    SetAllDirty();
}

void Text::SetFontSize(int size) { Change(fontSize_, std::clamp(size, 0, 300), true); }
void Text::SetFontStyle(FontStyle style) { Change(fontStyle_, style, true); }
void Text::SetLineSpacing(float spacing) { Change(lineSpacing_, spacing, true); }
void Text::SetSupportRichText(bool value) { Change(richText_, value, true); }
// Alignment moves the lines inside the box without altering the preferred sizes, hence no layout
// pass.
void Text::SetAlignment(TextAnchor anchor) { Change(alignment_, anchor, false); }
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) { Change(horizontalOverflow_, mode, true); }
void Text::SetVerticalOverflow(VerticalWrapMode mode) { Change(verticalOverflow_, mode, true); }
void Text::SetResizeTextForBestFit(bool value) { Change(bestFit_, value, true); }
void Text::SetResizeTextMinSize(int size) { Change(bestFitMin_, std::clamp(size, 0, 300), true); }
// The two limits are clamped separately, so the minimum may exceed the maximum; Populate puts them
// in order.
void Text::SetResizeTextMaxSize(int size) { Change(bestFitMax_, std::clamp(size, 1, 300), true); }

float Text::PixelsPerUnit() const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return 1;
    return canvas->ScaleFactor();
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.font = GetFont();
    s.color = color_;
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.scaleFactor = PixelsPerUnit();
    s.fontStyle = fontStyle_;
    s.textAnchor = alignment_;
    s.resizeTextForBestFit = bestFit_;
    s.resizeTextMinSize = bestFitMin_;
    s.resizeTextMaxSize = bestFitMax_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.generationExtents = extents;
    RectTransform* rt = GetRectTransform();
    s.pivot = rt ? rt->Pivot() : Vector2{0.5f, 0.5f};
    return s;
}

const Texture* Text::MainTexture() const {
    const FontPtr& font = GetFont();
    if (font && font->AtlasTexture()) return font->AtlasTexture().get();
    return MaskableGraphic::MainTexture();
}

float Text::PreferredWidth() const {
    float scale = PixelsPerUnit();
    // A width of -1 means not measured yet. The scale is part of the key because font sizes are
    // rounded to whole pixels, so the width in units can differ from scale to scale.
    if (measured_.width >= 0 && measured_.widthScale == scale) return measured_.width;
    TextGenerationSettings s = GetGenerationSettings({0, 0});
    s.resizeTextForBestFit = false;
    measured_.width = layoutGenerator_.GetPreferredWidth(text_, s) / scale;
    measured_.widthScale = scale;
    return measured_.width;
}

float Text::PreferredHeight() const {
    RectTransform* rt = GetRectTransform();
    float width = rt ? rt->Width() : 0;
    float scale = PixelsPerUnit();
    // The height also depends on the width the text wraps at, so a resized rectangle is measured
    // again.
    if (measured_.height >= 0 && measured_.heightScale == scale && measured_.heightWidth == width)
        return measured_.height;
    TextGenerationSettings s = GetGenerationSettings({width, 0});
    s.resizeTextForBestFit = false;
    measured_.height = layoutGenerator_.GetPreferredHeight(text_, s) / scale;
    measured_.heightScale = scale;
    measured_.heightWidth = width;
    return measured_.height;
}

void Text::AddGeneratedQuads(VertexHelper& vh, const TextGenerator& generator) const {
    const float unitsPerPixel = 1.0f / PixelsPerUnit();
    const auto& verts = generator.Verts();
    UIVertex quad[4];
    for (std::size_t i = 0; i + 3 < verts.size(); i += 4) {
        for (int k = 0; k < 4; ++k) {
            quad[k] = verts[i + k];
            // At a scale factor of 2, a vertex at 30 pixels lands at 15 units.
            quad[k].position = quad[k].position * unitsPerPixel;
        }
        vh.AddUIVertexQuad(quad);
    }
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    const FontPtr& font = GetFont();
    if (!rt || !font) return;
    generator_.Populate(text_, GetGenerationSettings(rt->Size()));
    AddGeneratedQuads(vh, generator_);
    // Read after Populate, whose layout may itself bring the atlas to a new generation.
    meshGeneration_ = font->AtlasGeneration();
    hasMesh_ = true;
}

void Text::OnEnable() {
    if (std::find(EnabledTexts().begin(), EnabledTexts().end(), this) == EnabledTexts().end())
        EnabledTexts().push_back(this);
    CanvasUpdateRegistry::SetAfterGraphicRebuild(&Text::RefreshStaleTexts);
    MaskableGraphic::OnEnable();
}

void Text::OnDisable() {
    std::erase(EnabledTexts(), this);
    MaskableGraphic::OnDisable();
}

void Text::RefreshStaleTexts() {
    for (Text* t : EnabledTexts()) {
        if (!t->hasMesh_ || !t->font_) continue;
        // A new generation concerns where glyphs lie in the atlas, not how large they are, so the
        // vertices alone are queued and the measured sizes are kept.
        if (t->meshGeneration_ != t->font_->AtlasGeneration()) t->SetVerticesDirty();
    }
}

}  // namespace Korv::UI
