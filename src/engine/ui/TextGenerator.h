#pragma once
// Lays text out into glyph quads. Works in pixels: the font size and the
// extents are multiplied by the scale factor (the canvas scale), and the
// quads come out in pixels around the extents' pivot; the text component
// divides them back into canvas units.
//
// Rich text (when on): <b>, <i>, <size=N> (N in font-size units) and
// <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name, each closed by its
// </...> tag; anything else is shown as typed. Every visible character that
// is not white space becomes one quad of four vertices (top-left, top-right,
// bottom-right, bottom-left), in text order.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/VertexHelper.h"

namespace Korv::UI {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    FontPtr font;
    Color color = Color::White();
    int fontSize = 14;
    float lineSpacing = 1;
    bool richText = true;
    float scaleFactor = 1;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    bool updateBounds = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Vector2 generationExtents;  // canvas units
    Vector2 pivot{0.5f, 0.5f};
    bool generateOutOfBounds = true;

    friend bool operator==(const TextGenerationSettings&, const TextGenerationSettings&) = default;
};

class TextGenerator {
public:
    // Generates the quads (cached: the same text and settings do nothing).
    bool Populate(const std::string& text, const TextGenerationSettings& settings);
    void Invalidate() { valid_ = false; }

    // Width of the widest line with no width limit, in pixels.
    float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    // Height of the text wrapped at the settings' width, in pixels.
    float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings);

    const std::vector<UIVertex>& Verts() const { return verts_; }
    // Bounds of the laid-out lines, in pixels around the pivot.
    const RectF& RectExtents() const { return extents_; }
    int LineCount() const { return lineCount_; }
    int CharacterCountVisible() const { return visibleCount_; }
    int FontSizeUsedForBestFit() const { return fontSizeUsed_; }
    // Width and height of the laid-out block, in pixels.
    Vector2 BlockSize() const { return blockSize_; }

private:
    std::string text_;
    TextGenerationSettings settings_;
    bool valid_ = false;
    std::uint64_t generation_ = 0;
    std::vector<UIVertex> verts_;
    RectF extents_;
    Vector2 blockSize_;
    int lineCount_ = 0;
    int visibleCount_ = 0;
    int fontSizeUsed_ = 0;
};

// The text with rich-text tags removed (as it shows).
std::string StripRichText(const std::string& text);

}  // namespace Korv::UI
