#pragma once
// A text graphic: glyph quads from the text generator over the rectangle,
// drawn with the font's atlas. Its preferred width is the unwrapped width of
// its text, its preferred height the height of the text wrapped at its
// current width, both at its font size.
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextGenerator.h"

namespace Korv::UI {

class Text : public MaskableGraphic, public ILayoutElement {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text_; }
    virtual void SetText(const std::string& text);

    // The default font until one is set.
    const FontPtr& GetFont() const;
    void SetFont(FontPtr font);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool value);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    // Best fit: the largest size from max down to min at which the text fits.
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value);
    int ResizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size);
    int ResizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size);

    // Generator pixels per canvas unit: the canvas scale factor.
    float PixelsPerUnit() const;
    // Settings for laying the text out in a box of `extents` canvas units.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    // The generator of the shown mesh, and one free for measuring.
    TextGenerator& CachedTextGenerator() { return generator_; }
    TextGenerator& CachedTextGeneratorForLayout() const { return layoutGenerator_; }

    const Texture* MainTexture() const override;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }

    // Queues again the texts whose glyphs moved in their font's atlas.
    static void RefreshStaleTexts();

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    void OnEnable() override;
    void OnDisable() override;
    // Copies the generator's quads into the mesh, scaled to canvas units.
    void AddGeneratedQuads(VertexHelper& vh, const TextGenerator& generator) const;

private:
    template <typename T>
    void Change(T& field, const T& value, bool layout) {
        if (field == value) return;
        field = value;
        measured_ = {};
        SetVerticesDirty();
        if (layout) SetLayoutDirty();
    }

    // Preferred sizes as last measured, with what they were measured for.
    struct Measured {
        float width = -1, widthScale = 0;
        float height = -1, heightScale = 0, heightWidth = 0;
    };

    std::string text_;
    mutable FontPtr font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1;
    bool richText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    TextGenerator generator_;
    mutable TextGenerator layoutGenerator_;
    std::uint64_t meshGeneration_ = 0;
    bool hasMesh_ = false;
    mutable Measured measured_;
};

}  // namespace Korv::UI
