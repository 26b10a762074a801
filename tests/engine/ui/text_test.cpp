// Text on the DejaVu fonts: quads per character, rich text, wrapping,
// alignment, preferred sizes, best fit, scripts and the shadow and outline
// effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "support/ui/UITestSupport.h"

namespace Korv::UI {
namespace {

using Testing::UITest;

class TextTest : public UITest {
protected:
    Text* MakeText(const std::string& s, Vector2 size = {400, 200}, int fontSize = 20) {
        if (!canvas) canvas = MakeCanvas();
        RectTransform* rt = Box(canvas, "text", size);
        auto* t = rt->GetGameObject()->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(s);
        return t;
    }
    static RectF Bounds(const Text* t) {
        const auto& v = t->Mesh().Vertices();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const UIVertex& u : v) {
            x0 = std::min(x0, u.position.x);
            x1 = std::max(x1, u.position.x);
            y0 = std::min(y0, u.position.y);
            y1 = std::max(y1, u.position.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    GameObject* canvas = nullptr;
};

TEST_F(TextTest, FontsAreFoundThroughTheRegistry) {
    ASSERT_NE(FontRegistry::Default(), nullptr);
    EXPECT_FALSE(FontRegistry::FindFile("DejaVuSans.ttf").empty());
    EXPECT_EQ(FontRegistry::Get("NoSuchFamily"), nullptr);
}

TEST_F(TextTest, OneQuadPerVisibleNonSpaceCharacter) {
    struct Case {
        const char* text;
        int quads;
    };
    const Case cases[] = {
        {"Hello", 5},
        {"Hello world", 10},
        {"  a\tb\n c  ", 3},
        {"<b>Bold</b> and <color=#ff0000>red</color>", 10},
        {"<size=30>big</size><i>it</i>", 5},
        {"a < b > c", 5},            // not tags: shown as typed
        {"<wave>x</wave>", 14},       // unknown tag: shown as typed
        {"Привет Γειά", 10},          // Cyrillic and Greek
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = MakeText(c.text);
        UpdateCanvases();
        EXPECT_EQ(t->Mesh().CurrentVertCount(), 4 * c.quads);
        EXPECT_EQ(t->Mesh().CurrentIndexCount(), 6 * c.quads);
        GameObject::Destroy(t->GetGameObject());
        Frames(1);
    }
}

TEST_F(TextTest, QuadsRunTopLeftTopRightBottomRightBottomLeft) {
    Text* t = MakeText("AB");
    UpdateCanvases();
    const auto& v = t->Mesh().Vertices();
    ASSERT_EQ(v.size(), 8u);
    for (int q = 0; q < 2; ++q) {
        const UIVertex* c = &v[q * 4];
        EXPECT_EQ(c[0].position.y, c[1].position.y);
        EXPECT_LT(c[0].position.x, c[1].position.x);
        EXPECT_GT(c[1].position.y, c[2].position.y);
        EXPECT_EQ(c[2].position.y, c[3].position.y);
        EXPECT_EQ(c[0].position.x, c[3].position.x);
    }
    EXPECT_LT(v[1].position.x, v[5].position.x);  // B after A
}

TEST_F(TextTest, RichTextStylesChangeTheGlyphs) {
    Text* plain = MakeText("Wide words");
    Text* bold = MakeText("<b>Wide words</b>");
    Text* big = MakeText("<size=40>Wide words</size>");
    Text* red = MakeText("a<color=#FF000080>b</color><color=lime>c</color>");
    UpdateCanvases();
    EXPECT_GT(bold->PreferredWidth(), plain->PreferredWidth());
    EXPECT_GT(big->PreferredWidth(), plain->PreferredWidth() * 1.8f);
    EXPECT_GT(big->PreferredHeight(), plain->PreferredHeight() * 1.8f);
    const auto& v = red->Mesh().Vertices();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(v[4].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(v[8].color, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(StripRichText("<b>x</b><size=3>y</size> <q>"), "xy <q>");
}

TEST_F(TextTest, WrapsAtTheWidthAndLineSpacingSpreadsTheLines) {
    Text* t = MakeText("one two three four five six seven eight", {120, 400});
    float oneLine = t->PreferredHeight();
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    float unwrapped = t->PreferredHeight();
    t->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    UpdateCanvases();
    EXPECT_GT(oneLine, unwrapped * 2.5f);
    RectF b = Bounds(t);
    EXPECT_LE(b.width, 120.5f);
    EXPECT_GT(t->CachedTextGenerator().LineCount(), 2);

    t->SetLineSpacing(2);
    EXPECT_GT(t->PreferredHeight(), oneLine * 1.6f);
    // Preferred width ignores the box: the whole text on one line.
    EXPECT_GT(t->PreferredWidth(), 200);
}

TEST_F(TextTest, LongWordsBreakAndTooManyLinesAreTruncated) {
    Text* t = MakeText("Supercalifragilistic", {60, 25});
    UpdateCanvases();
    // Only the first line fits the box's height.
    EXPECT_EQ(t->CachedTextGenerator().LineCount(), 1);
    EXPECT_LT(t->Mesh().CurrentVertCount(), 4 * 20);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    UpdateCanvases();
    EXPECT_GT(t->CachedTextGenerator().LineCount(), 1);
    EXPECT_EQ(t->Mesh().CurrentVertCount(), 4 * 20);
}

// The quads of each shown line, top to bottom: a line's glyphs share a
// baseline, the next line's sits a line lower.
std::vector<std::vector<RectF>> QuadsByLine(const Text* t) {
    std::vector<std::vector<RectF>> lines;
    const auto& v = t->Mesh().Vertices();
    for (std::size_t q = 0; q + 3 < v.size(); q += 4) {
        const RectF quad{v[q].position.x, v[q + 2].position.y, v[q + 1].position.x - v[q].position.x,
                         v[q].position.y - v[q + 2].position.y};
        if (lines.empty() || std::abs(lines.back().back().y - quad.y) > 8) lines.emplace_back();
        lines.back().push_back(quad);
    }
    return lines;
}

std::vector<std::size_t> Counts(const std::vector<std::vector<RectF>>& lines) {
    std::vector<std::size_t> counts;
    for (const auto& line : lines) counts.push_back(line.size());
    return counts;
}

// Shaped Arabic arrives turned round for drawing: "C B A" is read "A B C".
// Wrapped, its first words take the first line, each line still drawn in
// that order, and a line starts at the right edge, not a space's width inside
// it. Latin letters wrap from the left. The words: A two isolated behs, B
// five tehs, C three thehs (presentation forms, as the shaping gives them).
TEST_F(TextTest, ShapedArabicLinesWrapFromTheirRightEndAndKeepTheirOrder) {
    const std::string a = "\uFE8F\uFE8F", b = "\uFE95\uFE95\uFE95\uFE95\uFE95", c = "\uFE99\uFE99\uFE99";
    struct Case {
        std::string text;
        float width;  // 0: one word wide, 1: two words, 2: no limit
        std::vector<std::size_t> counts;  // quads per line, top to bottom
    };
    Text* probe = MakeText(b, {1000, 100});
    const float word = probe->PreferredWidth();
    probe->SetText(b + " " + a);
    const float two = probe->PreferredWidth();
    probe->SetText("bbbbb");
    const float latinWord = probe->PreferredWidth();
    const float widths[] = {word + 4, two + 4, 1000};
    const Case cases[] = {
        {c + " " + b + " " + a, 0, {2, 5, 3}},
        {c + " " + b + " " + a, 1, {7, 3}},
        {c + " " + b + " " + a, 2, {10}},
        // Each line between breaks wraps on its own.
        {b + " " + a + "\n" + c + " " + b, 0, {2, 5, 5, 3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const float width = widths[static_cast<int>(k.width)];
        Text* t = MakeText(k.text, {width, 400});
        t->SetAlignment(TextAnchor::UpperRight);
        UpdateCanvases();
        const auto lines = QuadsByLine(t);
        EXPECT_EQ(Counts(lines), k.counts);
        EXPECT_EQ(t->CachedTextGenerator().LineCount(), static_cast<int>(k.counts.size()));
        for (const auto& line : lines) {
            // Drawn left to right: every quad right of the one before it.
            for (std::size_t q = 1; q < line.size(); ++q) EXPECT_GT(line[q].x, line[q - 1].x);
            EXPECT_NEAR(line.back().XMax(), width / 2, 4.0f) << "the line ends at the right edge";
        }
        GameObject::Destroy(t->GetGameObject());
        Frames(1);
    }
    // B and A on one line: the space stands after B's fifth letter.
    Text* t = MakeText(c + " " + b + " " + a, {two + 4, 400});
    UpdateCanvases();
    const auto first = QuadsByLine(t).front();
    ASSERT_EQ(first.size(), 7u);
    std::size_t widest = 0;
    for (std::size_t q = 1; q < first.size(); ++q)
        if (first[q].x - first[q - 1].XMax() > first[widest + 1].x - first[widest].XMax()) widest = q - 1;
    EXPECT_EQ(widest, 4u);
    // Latin letters in the same shape wrap from the left.
    Text* latin = MakeText("ccc bbbbb aa", {latinWord + 4, 400});
    UpdateCanvases();
    EXPECT_EQ(Counts(QuadsByLine(latin)), (std::vector<std::size_t>{3, 5, 2}));
}

// The shaping keeps a Latin name of two words in its own order inside the
// turned-round line ("A Wiiii Mmm B" is read "B Wiiii Mmm A"): wrapped, the
// name's first word comes first, on the earlier line, each word still
// spelled from its left, wide W first.
TEST_F(TextTest, ALatinRunInsideShapedArabicWrapsInItsOwnOrder) {
    const std::string a = "\uFE8F\uFE8F", b = "\uFE95\uFE95\uFE95\uFE95\uFE95";
    const std::string text = a + " Wiiii Mmm " + b;
    Text* probe = MakeText(b, {1000, 100});
    const float word = probe->PreferredWidth();
    probe->SetText(b + " Wiiii");
    const float two = probe->PreferredWidth();
    struct Case {
        float width;
        std::vector<std::size_t> counts;  // quads per line, top to bottom
        std::size_t wLine, wAt;           // where "Wiiii"'s W is drawn: line, quad
    };
    const Case cases[] = {
        {word + 2, {5, 5, 3, 2}, 1, 0},  // one word a line: B, Wiiii, Mmm, A
        {two + 2, {10, 5}, 0, 0},        // B and Wiiii, then Mmm and A
        {1000, {15}, 0, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        Text* t = MakeText(text, {k.width, 400});
        t->SetAlignment(TextAnchor::UpperRight);
        UpdateCanvases();
        const auto lines = QuadsByLine(t);
        EXPECT_EQ(Counts(lines), k.counts);
        ASSERT_GT(lines.size(), k.wLine);
        const auto& line = lines[k.wLine];
        for (std::size_t q = 1; q < line.size(); ++q) EXPECT_GT(line[q].x, line[q - 1].x);
        EXPECT_NEAR(line.back().XMax(), k.width / 2, 4.0f) << "the line ends at the right edge";
        // "Wiiii" spelled from its left: W, the widest, before its i.
        ASSERT_GE(line.size(), k.wAt + 2);
        EXPECT_GT(line[k.wAt].width, 2 * line[k.wAt + 1].width);
        GameObject::Destroy(t->GetGameObject());
        Frames(1);
    }
}

TEST_F(TextTest, NineWayAlignmentPlacesTheBlock) {
    struct Case {
        TextAnchor anchor;
        float ax, ay;  // 0 left/top .. 1 right/bottom
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 0.5f, 0}, {TextAnchor::UpperRight, 1, 0},
        {TextAnchor::MiddleLeft, 0, 0.5f}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 1},   {TextAnchor::LowerCenter, 0.5f, 1}, {TextAnchor::LowerRight, 1, 1},
    };
    Text* t = MakeText("Mm", {300, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        t->SetAlignment(c.anchor);
        UpdateCanvases();
        RectF b = Bounds(t);
        float freeX = 300 - b.width, freeY = 200 - b.height;
        // Glyph boxes sit inside line boxes, so allow a few units of bearing.
        EXPECT_NEAR(b.x - (-150), freeX * c.ax, 4.0f);
        EXPECT_NEAR(100 - b.YMax(), freeY * c.ay, 8.0f);
    }
}

TEST_F(TextTest, PreferredSizesFollowTheFontSizeAndCanvasScale) {
    Text* t = MakeText("Measure me", {400, 100}, 20);
    float w20 = t->PreferredWidth(), h20 = t->PreferredHeight();
    t->SetFontSize(40);
    EXPECT_NEAR(t->PreferredWidth(), w20 * 2, w20 * 0.1f);
    EXPECT_NEAR(t->PreferredHeight(), h20 * 2, h20 * 0.1f);
    // At scale 2 the text is laid out with twice the pixels, in the same units.
    t->GetCanvas()->SetScaleFactor(2);
    EXPECT_NEAR(t->PixelsPerUnit(), 2, 1e-6f);
    EXPECT_NEAR(t->PreferredWidth(), w20 * 2, w20 * 0.1f);
}

TEST_F(TextTest, BestFitStopsAtTheFirstSizeThatFits) {
    Text* t = MakeText("A fairly long caption that must shrink", {200, 40}, 14);
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(8);
    t->SetResizeTextMaxSize(40);
    UpdateCanvases();
    int used = t->CachedTextGenerator().FontSizeUsedForBestFit();
    ASSERT_GT(used, 8);
    ASSERT_LT(used, 40);
    // The chosen size fits, the next size up does not.
    auto heightAt = [&](int size) {
        TextGenerationSettings s = t->GetGenerationSettings({200, 40});
        s.fontSize = size;
        s.resizeTextForBestFit = false;
        TextGenerator g;
        return g.GetPreferredHeight(t->GetText(), s);
    };
    EXPECT_LE(heightAt(used), 40.5f);
    EXPECT_GT(heightAt(used + 1), 40.5f);

    // A text that fits at the largest size keeps it.
    t->SetText("Hi");
    t->GetRectTransform()->SetSizeDelta({400, 100});
    UpdateCanvases();
    EXPECT_EQ(t->CachedTextGenerator().FontSizeUsedForBestFit(), 40);
    // Nothing fits: the smallest size is used.
    t->SetText("far too much text for this tiny box, even at the smallest size there is");
    t->GetRectTransform()->SetSizeDelta({40, 10});
    UpdateCanvases();
    EXPECT_EQ(t->CachedTextGenerator().FontSizeUsedForBestFit(), 8);
}

TEST_F(TextTest, ScriptsFromTheDefaultFontAndItsFallback) {
    FontPtr font = FontRegistry::Default();
    EXPECT_TRUE(font->HasCharacter(U'Ж'));
    EXPECT_TRUE(font->HasCharacter(U'Ω'));
    EXPECT_TRUE(font->HasCharacter(0xFEFB));  // Arabic presentation form (lam-alef)
    if (FontRegistry::FindFile("Loma.ttf").empty()) GTEST_SKIP() << "no Thai font installed";
    EXPECT_FALSE(font->HasCharacter(0x0E01));
    Text* thai = MakeText("สวัสดี");
    UpdateCanvases();
    EXPECT_GT(thai->Mesh().CurrentVertCount(), 0);
    EXPECT_TRUE(font->Glyph(0x0E01, 20, FontStyle::Normal).found);
}

TEST_F(TextTest, ShadowAndOutlineApplyInComponentOrder) {
    Text* t = MakeText("ab");
    auto* shadow = t->GetGameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color(0, 0, 1, 1));
    shadow->SetEffectDistance({2, -2});
    UpdateCanvases();
    // Shadow copy first, then the text: 2 x 2 quads.
    const auto& v = t->Mesh().Vertices();
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(v[0].color, (Color32{0, 0, 255, 255}));
    EXPECT_NEAR(v[0].position.x - v[8].position.x, 2, 1e-4f);
    EXPECT_NEAR(v[0].position.y - v[8].position.y, -2, 1e-4f);

    auto* outline = t->GetGameObject()->AddComponent<Outline>();
    outline->SetEffectColor(Color(1, 0, 0, 0.5f));
    UpdateCanvases();
    // The outline copies the shadowed mesh four times: 5 x 16 vertices.
    ASSERT_EQ(t->Mesh().CurrentVertCount(), 80);
    EXPECT_EQ(t->Mesh().Vertices()[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(t->Mesh().Vertices()[64].color, (Color32{0, 0, 255, 255}));

    shadow->SetEnabled(false);
    UpdateCanvases();
    EXPECT_EQ(t->Mesh().CurrentVertCount(), 40);
    Component::Destroy(outline);
    Frames(1);
    UpdateCanvases();
    EXPECT_EQ(t->Mesh().CurrentVertCount(), 8);
}

TEST_F(TextTest, TriangleStreamSeesSixVerticesPerGlyph) {
    Text* t = MakeText("xyz");
    UpdateCanvases();
    std::vector<UIVertex> stream;
    t->Mesh().GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 18u);
    const auto& v = t->Mesh().Vertices();
    // Corners per glyph: TL, TR, BR, BR, BL, TL.
    EXPECT_EQ(stream[0], v[0]);
    EXPECT_EQ(stream[1], v[1]);
    EXPECT_EQ(stream[2], v[2]);
    EXPECT_EQ(stream[3], v[2]);
    EXPECT_EQ(stream[4], v[3]);
    EXPECT_EQ(stream[5], v[0]);
}

TEST_F(TextTest, ChangingTheTextMarksLayoutAndVertices) {
    Text* t = MakeText("short");
    UpdateCanvases();
    int layoutCalls = 0, vertexCalls = 0;
    t->DirtyLayoutCallback.Add([&] { ++layoutCalls; });
    t->DirtyVerticesCallback.Add([&] { ++vertexCalls; });
    t->SetText("a longer text");
    EXPECT_EQ(layoutCalls, 1);
    EXPECT_EQ(vertexCalls, 1);
    t->SetText("a longer text");
    EXPECT_EQ(vertexCalls, 1);
    EXPECT_TRUE(t->IsVerticesDirty());
    UpdateCanvases();
    EXPECT_FALSE(t->IsVerticesDirty());
    EXPECT_EQ(t->Mesh().CurrentVertCount(), 4 * 11);
}

TEST_F(TextTest, EachOutlineCopyDrawsTheTextsOwnTrianglesAtItsOffset) {
    Text* t = MakeText("ab\ncd");
    UpdateCanvases();
    std::vector<UIVertex> plain;
    t->Mesh().GetUIVertexStream(plain);
    ASSERT_EQ(plain.size(), 4u * 6u);
    auto* outline = t->GetGameObject()->AddComponent<Outline>();
    outline->SetEffectDistance({3, 2});
    // Rebuilt twice: the second build starts from the room the first left.
    for (int build = 0; build < 2; ++build) {
        t->SetVerticesDirty();
        UpdateCanvases();
        std::vector<UIVertex> stream;
        t->Mesh().GetUIVertexStream(stream);
        ASSERT_EQ(stream.size(), 5 * plain.size());
        const Vector2 offsets[4] = {{3, 2}, {3, -2}, {-3, 2}, {-3, -2}};
        for (std::size_t k = 0; k < 5; ++k) {
            for (std::size_t i = 0; i < plain.size(); ++i) {
                const UIVertex& got = stream[k * plain.size() + i];
                const Vector2 d = k < 4 ? offsets[k] : Vector2{0, 0};
                EXPECT_NEAR(got.position.x, plain[i].position.x + d.x, 1e-4f) << "copy " << k << " vertex " << i;
                EXPECT_NEAR(got.position.y, plain[i].position.y + d.y, 1e-4f) << "copy " << k << " vertex " << i;
                EXPECT_EQ(got.uv0, plain[i].uv0);
            }
        }
        // The text itself is drawn last, over its outline.
        EXPECT_EQ(stream.back().color, plain.back().color);
    }
}

TEST_F(TextTest, ALayoutDoesNotDependOnTheTextsLaidOutBeforeIt) {
    // Texts share their working room: a wrapped, multi-line text laid out
    // after others must come out as it does alone.
    const std::string wrapped = "one two three\nfour five six seven";
    TextGenerationSettings settings;
    settings.font = FontRegistry::Default();
    settings.fontSize = 20;
    settings.generationExtents = {110, 300};
    TextGenerator alone;
    ASSERT_TRUE(alone.Populate(wrapped, settings));
    const std::vector<UIVertex> expected = alone.Verts();
    const int lines = alone.LineCount();
    ASSERT_GT(lines, 2);

    TextGenerator other, again;
    TextGenerationSettings wide = settings;
    wide.generationExtents = {1000, 300};
    other.Populate("a much longer text of many words that stays on one line only", wide);
    other.Populate("x", settings);
    ASSERT_TRUE(again.Populate(wrapped, settings));
    EXPECT_EQ(again.Verts(), expected);
    EXPECT_EQ(again.LineCount(), lines);
    EXPECT_GT(other.GetPreferredWidth(wrapped, wide), 0);
    EXPECT_EQ(again.Verts(), expected);
}

}  // namespace
}  // namespace Korv::UI
