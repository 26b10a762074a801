/*
 * Turns a UTF-8 string with optional rich-text tags into textured glyph quads, or just into a
 * preferred width or height. Parse resolves the tags into one styled character per code point,
 * Layout places these as items on wrapped lines, and Populate aligns the lines in the box and
 * writes four vertices per visible glyph. Measuring runs the same first two steps and stops there.
 * Parse and Layout write into one scratch space per thread, so a result has to be read before the
 * next text is laid out on that thread. Layout counts pixels downwards from the block's top;
 * Populate flips this to y upwards, with the pivot as origin.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace Korv::UI {

namespace {

// A code point with the state of the tags open around it already resolved, so that Layout needs no
// knowledge of tags.
struct RichChar {
    std::uint32_t cp = 0;
    bool bold = false;
    bool italic = false;
    int size = -1;  // font-size units; -1: the settings' size
    bool hasColor = false;
    Color32 color;
};

// A character placed on a line. Line breaks and carriage returns get no item and right-to-left
// lines are reordered, so an item's index differs from its character's; ch leads back to the
// character.
struct Item {
    std::size_t ch = 0;  // index into the characters
    float x = 0;         // pen position in the line, pixels
    float advance = 0;
    GlyphInfo glyph;
    int px = 0;
    bool space = false;
};

// A line is a run of the layout's items, so a layout reuses one item list.
struct Line {
    std::size_t begin = 0, end = 0;  // items [begin, end)
    // Reaches to the end of the last character that is not a space, so trailing spaces do not
    // shift centred or right-aligned lines.
    float width = 0;
    int ascent = 0;
    int lineSkip = 0;
    float y = 0;  // top, pixels down from the block's top
};

// Arabic presentation forms come only out of the game's Arabic and Persian
// shaping, which hands each line over turned round for drawing left to
// right: such a line is wrapped from its right end, where it begins.
bool IsShapedArabic(std::uint32_t cp) { return (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFC); }

// Layout lets a line break after these characters, never starts a new line on account of one, and
// Populate draws no quad for them.
bool IsSpace(std::uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x00A0 || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200B);
}

// Letters and digits the shaping keeps in their own order, with the spaces
// between them: Latin (and Greek, Cyrillic) letters, Western and
// Arabic-Indic digits.
bool IsKeptLetterOrDigit(std::uint32_t cp) {
    return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') ||
           (cp >= 0x00C0 && cp <= 0x024F && cp != 0x00D7 && cp != 0x00F7) || (cp >= 0x0370 && cp <= 0x052F) ||
           (cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9);
}

// Within a shaped right-to-left line, the shaping leaves runs of Latin
// text, digits and punctuation in their own left-to-right order, a name of
// two words included: such a run is read from its left end. A space is in a
// run only between two of its letters or digits, as the shaping has it.
bool InKeptRun(const std::vector<RichChar>& chars, std::size_t begin, std::size_t end, std::size_t i) {
    // For "ab cd" between Arabic words, the space between b and c is kept in the run, while the
    // one beside the Arabic letter is not. The two bounds tests come first so that the neighbours
    // can be read.
    const std::uint32_t cp = chars[i].cp;
    if (IsSpace(cp))
        return i > begin && i + 1 < end && IsKeptLetterOrDigit(chars[i - 1].cp) && IsKeptLetterOrDigit(chars[i + 1].cp);
    return !IsShapedArabic(cp) && cp != '\n' && cp != '\r';
}

// Decodes one UTF-8 sequence; malformed bytes come out as U+FFFD.
std::uint32_t DecodeUtf8(const std::string& s, std::size_t& i) {
    // Read as unsigned: a plain char may be negative for bytes from 0x80 up, which would upset the
    // comparisons and shifts below.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = 0;
    std::uint32_t cp;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        cp = c & 0x1F;
        extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
        cp = c & 0x0F;
        extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
        cp = c & 0x07;
        extra = 3;
    } else {
        ++i;
        return 0xFFFD;
    }
    // On a bad or missing continuation byte, i stops at that byte, so it is decoded afresh: E2 82
    // 41 gives U+FFFD and then 'A'. The position moves on by at least one byte in each case, which
    // lets the loop in Parse end.
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
            i += k;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool ParseHexColor(const std::string& v, Color32& out) {
    // Either '#' with six digits or '#' with eight, the last two being alpha; without them alpha
    // is 255.
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    // Checked beforehand because strtol would accept signs and blanks and stop quietly at a wrong
    // character.
    for (std::size_t i = 1; i < v.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return false;
    auto hex = [&](std::size_t at) { return static_cast<std::uint8_t>(std::strtol(v.substr(at, 2).c_str(), nullptr, 16)); };
    out = {hex(1), hex(3), hex(5), v.size() == 9 ? hex(7) : static_cast<std::uint8_t>(255)};
    return true;
}

// Takes a hex colour or a name, bare or in matching quotes. Names are compared in lower case; out
// is written on success alone.
bool ParseColor(std::string v, Color32& out) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (ParseHexColor(v, out)) return true;
    std::string lower;
    for (char c : v) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    struct Named {
        const char* name;
        Color32 c;
    };
    static const Named names[] = {
        {"black", {0, 0, 0, 255}},        {"white", {255, 255, 255, 255}},  {"red", {255, 0, 0, 255}},
        {"green", {0, 128, 0, 255}},      {"lime", {0, 255, 0, 255}},       {"blue", {0, 0, 255, 255}},
        {"yellow", {255, 255, 0, 255}},   {"cyan", {0, 255, 255, 255}},     {"aqua", {0, 255, 255, 255}},
        {"magenta", {255, 0, 255, 255}},  {"fuchsia", {255, 0, 255, 255}},  {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},   {"orange", {255, 165, 0, 255}},   {"purple", {128, 0, 128, 255}},
        {"brown", {165, 42, 42, 255}},    {"navy", {0, 0, 128, 255}},       {"silver", {192, 192, 192, 255}},
        {"teal", {0, 128, 128, 255}},     {"maroon", {128, 0, 0, 255}},     {"olive", {128, 128, 0, 255}},
        {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}},
    };
    for (const Named& n : names) {
        if (lower == n.name) {
            out = n.c;
            return true;
        }
    }
    return false;
}

// Tries to read a tag at text[i] == '<'; on success applies it and moves i past it.
bool ApplyTag(const std::string& text, std::size_t& i, int& bold, int& italic, std::vector<int>& sizes,
              std::vector<Color32>& colors) {
    // On failure i still stands at the '<', and the callers then treat it as ordinary text, so an
    // unknown or unfinished tag is shown as written.
    std::size_t close = text.find('>', i + 1);
    if (close == std::string::npos) return false;
    std::string tag = text.substr(i + 1, close - i - 1);
    bool ok = false;
    // Tags are compared exactly: "<B>" or "< b>" is text. Bold and italic are counters, sizes and
    // colours are stacks, so tags of different kinds may overlap without nesting.
    if (tag == "b") {
        ++bold;
        ok = true;
    } else if (tag == "/b") {
        // A closing tag with nothing open is not a tag and stays in the text.
        if (bold > 0) --bold, ok = true;
    } else if (tag == "i") {
        ++italic;
        ok = true;
    } else if (tag == "/i") {
        if (italic > 0) --italic, ok = true;
    } else if (tag.rfind("size=", 0) == 0) {
        std::string v = tag.substr(5);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        // The number must fill the whole value and lie from 1 to 999: in "12px", end stops at the
        // 'p' and the tag is refused.
        if (!v.empty() && end && *end == '\0' && n > 0 && n < 1000) {
            // Stacked so that closing an inner size brings back the outer one: in
            // "<size=20>a<size=30>b</size>c" the c is 20 again.
            sizes.push_back(static_cast<int>(n));
            ok = true;
        }
    } else if (tag == "/size") {
        if (!sizes.empty()) sizes.pop_back(), ok = true;
    } else if (tag.rfind("color=", 0) == 0) {
        Color32 c;
        if (ParseColor(tag.substr(6), c)) {
            colors.push_back(c);
            ok = true;
        }
    } else if (tag == "/color") {
        if (!colors.empty()) colors.pop_back(), ok = true;
    }
    if (ok) i = close + 1;
    return ok;
}

// Line breaks stay in as characters for Layout to act on. Clearing out keeps its memory for the
// next text.
void Parse(const std::string& text, bool rich, std::vector<RichChar>& out) {
    out.clear();
    int bold = 0, italic = 0;
    std::vector<int> sizes;
    std::vector<Color32> colors;
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<' && ApplyTag(text, i, bold, italic, sizes, colors)) continue;
        RichChar c;
        c.cp = DecodeUtf8(text, i);
        c.bold = bold > 0;
        c.italic = italic > 0;
        c.size = sizes.empty() ? -1 : sizes.back();
        if (!colors.empty()) {
            c.hasColor = true;
            c.color = colors.back();
        }
        out.push_back(c);
    }
}

// Tags add to the base style and cannot take from it: in a bold text, <i> gives bold italic.
FontStyle StyleOf(FontStyle base, const RichChar& c) {
    bool bold = c.bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    bool italic = c.italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    if (bold && italic) return FontStyle::BoldAndItalic;
    if (bold) return FontStyle::Bold;
    if (italic) return FontStyle::Italic;
    return FontStyle::Normal;
}

struct LayoutResult {
    std::vector<Item> items;
    std::vector<Line> lines;
    float maxWidth = 0;
    float height = 0;
};

// What one layout works in, kept from text to text: a counter showing a new
// value every frame lays out without allocating.
struct Scratch {
    std::vector<RichChar> chars;
    LayoutResult layout;
};

Scratch& ScratchSpace() {
    // One per thread, so threads do not overwrite each other's layout; on the same thread, the
    // next Parse or Layout does.
    static thread_local Scratch scratch;
    return scratch;
}

// Takes the largest ascent and line skip among the items, so one large character makes room for
// itself on the whole line. Spaces count towards the height but not the width.
void FinishLine(Line& line, const std::vector<Item>& items, Font& font, int basePx, FontStyle baseStyle) {
    line.width = 0;
    line.ascent = 0;
    line.lineSkip = 0;
    for (std::size_t k = line.begin; k < line.end; ++k) {
        const Item& it = items[k];
        if (!it.space) line.width = std::max(line.width, it.x + it.advance);
        line.ascent = std::max(line.ascent, font.Ascent(it.px, baseStyle));
        line.lineSkip = std::max(line.lineSkip, font.LineSkip(it.px, baseStyle));
    }
    // A blank line has no items to measure, so it gets the height of the base size.
    if (line.begin == line.end) {
        line.ascent = font.Ascent(basePx, baseStyle);
        line.lineSkip = font.LineSkip(basePx, baseStyle);
    }
}

// Places chars at the given font size and wraps them at wrapWidth pixels; a negative width means
// no wrapping. The size is a parameter of its own because best fit tries several. Text is handled
// in stretches between line breaks: place appends the items in reading order, and turnBack then
// restores drawing order where the stretch is right to left. A last pass measures and stacks the
// lines. Even empty text yields one line.
void Layout(const std::vector<RichChar>& chars, const TextGenerationSettings& s, int fontSize, float wrapWidth,
            LayoutResult& out) {
    out.items.clear();
    out.lines.clear();
    out.maxWidth = 0;
    out.height = 0;
    Font& font = *s.font;
    const float scale = s.scaleFactor > 0 ? s.scaleFactor : 1.0f;
    // Font sizes become whole pixels, at least 1: size 14 at a scale of 1.5 gives 21. Size tags
    // are converted the same way in place.
    const int basePx = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    std::vector<Item>& items = out.items;
    // The last line is always the open one: it runs to the end of the items.
    auto newLine = [&](std::size_t begin) {
        // Lines share one item list without gaps, so the start of a line is also the end of the
        // one before.
        if (!out.lines.empty()) out.lines.back().end = begin;
        Line line;
        line.begin = line.end = begin;
        out.lines.push_back(line);
    };
    auto lastItem = [&]() -> const Item* {
        return items.size() > out.lines.back().begin ? &items.back() : nullptr;
    };
    newLine(0);
    // Counted from the line's first item; 0 means that the line has no space to break after.
    std::size_t breakAt = 0;  // items of the line before this many may stay on it when wrapping
    std::uint32_t prev = 0;
    int prevPx = 0;
    FontStyle prevStyle = FontStyle::Normal;
    auto place = [&](std::size_t k) {
        const RichChar& c = chars[k];
        // Dropped, so that "\r\n" makes a single line break.
        if (c.cp == '\r') return;
        int px = c.size > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(c.size) * scale))) : basePx;
        FontStyle style = StyleOf(s.fontStyle, c);
        Item item;
        item.ch = k;
        item.px = px;
        item.glyph = font.Glyph(c.cp, px, style);
        item.space = IsSpace(c.cp);
        // Kerning pairs belong to one size and style, so none is applied across a change of either
        // or at the start of a stretch, where prev is 0.
        float kern = (prev && prevPx == px && prevStyle == style) ? static_cast<float>(font.Kerning(prev, c.cp, px, style)) : 0;
        item.advance = static_cast<float>(item.glyph.advance);
        const Item* last = lastItem();
        float pen = last ? last->x + last->advance + kern : 0;
        // A space may run past the edge, and a line's first item stays however wide it is, so a
        // box narrower than a character still gets one character per line. The 0.01 absorbs
        // rounding.
        if (wrapWidth >= 0 && !item.space && last && pen + item.advance > wrapWidth + 0.01f) {
            const std::size_t begin = out.lines.back().begin;
            const std::size_t count = items.size() - begin;
            if (breakAt > 0 && breakAt < count) {
                // Move the word in progress to the next line.
                float x0 = items[begin + breakAt].x;
                // With advances of 10 and a width of 55, "aaa bbb" overflows at the second b,
                // which would end at 60. breakAt is 4 and the line has 5 items, so the first b
                // moves from 40 to 0 on the new line and the second b follows at 10.
                for (std::size_t m = begin + breakAt; m < items.size(); ++m) items[m].x -= x0;
                newLine(begin + breakAt);
            } else {
                // Either the line ends in the space to break after, or the word is longer than the
                // line and is cut here.
                newLine(items.size());
            }
            breakAt = 0;
            // The open line and the item positions have changed, so the pen is worked out again.
            last = lastItem();
            pen = last ? last->x + last->advance + kern : 0;
        }
        item.x = pen;
        items.push_back(item);
        // The space itself stays on the line it ends.
        if (item.space) breakAt = items.size() - out.lines.back().begin;
        prev = c.cp;
        prevPx = px;
        prevStyle = style;
    };
    // A right-to-left line in drawing order begins at its right end: it is
    // wrapped in reading order (its characters taken from the end, a kept
    // left-to-right run from its own left end), and each wrapped line is
    // then turned back into drawing order.
    auto turnBack = [&](std::size_t firstLine, std::size_t runBegin, std::size_t runEnd) {
        // The open line's end is otherwise set when the next line begins, and the loop needs it
        // now.
        out.lines.back().end = items.size();
        for (std::size_t li = firstLine; li < out.lines.size(); ++li) {
            const Line& line = out.lines[li];
            // Say characters 0 and 1 are Arabic and 2 and 3 are "ab". They were placed in the
            // order 2, 3, 1, 0; the reversal gives 0, 1, 3, 2, and turning the kept run round
            // again gives 0, 1, 2, 3.
            std::reverse(items.begin() + static_cast<std::ptrdiff_t>(line.begin),
                         items.begin() + static_cast<std::ptrdiff_t>(line.end));
            // A kept run's part on this line now stands backwards (its
            // characters one before the other): turned round again, without
            // the spaces it broke at, which stay at the line's ends.
            for (std::size_t m = line.begin; m < line.end;) {
                std::size_t n = m + 1;
                if (InKeptRun(chars, runBegin, runEnd, items[m].ch))
                    while (n < line.end && items[n].ch + 1 == items[n - 1].ch &&
                           InKeptRun(chars, runBegin, runEnd, items[n].ch))
                        ++n;
                // Narrows the part to be turned to what lies between its outer spaces.
                std::size_t a = m, b = n;
                while (a < b && items[a].space) ++a;
                while (b > a && items[b - 1].space) --b;
                std::reverse(items.begin() + static_cast<std::ptrdiff_t>(a), items.begin() + static_cast<std::ptrdiff_t>(b));
                m = n;
            }
            // The spaces a line broke at now lead it: they take no room.
            float pen = 0;
            std::uint32_t before = 0;
            int beforePx = 0;
            FontStyle beforeStyle = FontStyle::Normal;
            bool started = false;
            for (std::size_t m = line.begin; m < line.end; ++m) {
                Item& it = items[m];
                const RichChar& c = chars[it.ch];
                if (!started && it.space) {
                    it.x = 0;
                    continue;
                }
                const FontStyle style = StyleOf(s.fontStyle, c);
                // Positions and kerning are built anew from the left, since the neighbours are no
                // longer those the pen saw while placing.
                if (started && before && beforePx == it.px && beforeStyle == style)
                    pen += static_cast<float>(font.Kerning(before, c.cp, it.px, style));
                started = true;
                it.x = pen;
                pen += it.advance;
                before = c.cp;
                beforePx = it.px;
                beforeStyle = style;
            }
        }
    };
    for (std::size_t k = 0; k < chars.size();) {
        // Nothing carries over a line break: neither a place to wrap at nor a character to kern
        // with.
        if (chars[k].cp == '\n') {
            newLine(items.size());
            breakAt = 0;
            prev = 0;
            ++k;
            continue;
        }
        std::size_t end = k;
        bool rightToLeft = false;
        // One shaped character makes the whole stretch up to the line break right to left.
        for (; end < chars.size() && chars[end].cp != '\n'; ++end) rightToLeft = rightToLeft || IsShapedArabic(chars[end].cp);
        if (rightToLeft) {
            // The stretch begins on the line open now, and wrapping adds lines after it; turnBack
            // has to cover them all.
            const std::size_t firstLine = out.lines.size() - 1;
            // Walks from the right end. A kept run is found back to its left end and placed
            // forwards from there; any other character is placed singly.
            for (std::size_t m = end; m > k;) {
                std::size_t from = m;
                while (from > k && InKeptRun(chars, k, end, from - 1)) --from;
                if (from == m) {
                    place(--m);
                    continue;
                }
                for (std::size_t q = from; q < m; ++q) place(q);
                m = from;
            }
            turnBack(firstLine, k, end);
        } else {
            for (std::size_t m = k; m < end; ++m) place(m);
        }
        k = end;
    }
    out.lines.back().end = items.size();
    float y = 0;
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        Line& line = out.lines[i];
        FinishLine(line, items, font, basePx, FontStyle::Normal);
        line.y = y;
        out.maxWidth = std::max(out.maxWidth, line.width);
        bool last = i + 1 == out.lines.size();
        // The spacing factor stretches the step between lines but not the last line: three lines
        // with a skip of 20 and a spacing of 1.5 start at 0, 30 and 60, and the height is 80.
        out.height = y + static_cast<float>(line.lineSkip);
        if (!last) y += static_cast<float>(line.lineSkip) * s.lineSpacing;
    }
}

float WrapWidth(const TextGenerationSettings& s) {
    if (s.horizontalOverflow != HorizontalWrapMode::Wrap) return -1;
    // Held at 0 or more because a negative value would tell Layout not to wrap at all.
    return std::max(0.0f, s.generationExtents.x * (s.scaleFactor > 0 ? s.scaleFactor : 1.0f));
}

}  // namespace

// Reads tags with the same ApplyTag as Parse, so it removes just what Parse would take as tags; a
// lone "</b>" remains. The open tags are tracked for that reason alone.
std::string StripRichText(const std::string& text) {
    std::string out;
    int bold = 0, italic = 0;
    std::vector<int> sizes;
    std::vector<Color32> colors;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<' && ApplyTag(text, i, bold, italic, sizes, colors)) continue;
        out.push_back(text[i++]);
    }
    return out;
}

bool TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings) {
    if (!settings.font) {
        verts_.clear();
        valid_ = false;
        return false;
    }
    // Besides text and settings, the atlas generation has to match: the stored quads hold texture
    // coordinates, which a new generation makes stale.
    if (valid_ && text == text_ && settings == settings_ && generation_ == settings.font->AtlasGeneration())
        return true;
    text_ = text;
    settings_ = settings;
    Font& font = *settings.font;
    Scratch& scratch = ScratchSpace();
    const std::vector<RichChar>& chars = scratch.chars;
    Parse(text, settings.richText, scratch.chars);
    const float scale = settings.scaleFactor > 0 ? settings.scaleFactor : 1.0f;
    const float extW = settings.generationExtents.x * scale;
    const float extH = settings.generationExtents.y * scale;
    LayoutResult& layout = scratch.layout;
    int size = settings.fontSize;
    // Asking for glyphs during layout can bring the atlas to a new generation, leaving glyph
    // places fetched earlier in the same pass out of date. The layout is then repeated, three
    // passes at most.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::uint64_t generation = font.AtlasGeneration();
        if (settings.resizeTextForBestFit) {
            // Largest size first; the first one that fits is used.
            int top = std::max(settings.resizeTextMaxSize, settings.resizeTextMinSize);
            int bottom = std::min(settings.resizeTextMaxSize, settings.resizeTextMinSize);
            // Used when no candidate fits, even though the text then overflows the box.
            size = bottom;
            for (int candidate = top; candidate >= bottom; --candidate) {
                Layout(chars, settings, candidate, WrapWidth(settings), layout);
                // Half a pixel of tolerance keeps rounding from rejecting a size that fits.
                bool fitsHeight = layout.height <= extH + 0.5f;
                bool fitsWidth = layout.maxWidth <= extW + 0.5f;
                if (fitsHeight && fitsWidth) {
                    size = candidate;
                    break;
                }
            }
            if (size == bottom) Layout(chars, settings, size, WrapWidth(settings), layout);
        } else {
            Layout(chars, settings, size, WrapWidth(settings), layout);
        }
        if (font.AtlasGeneration() == generation) break;
    }
    fontSizeUsed_ = size;
    font.ApplyAtlas();
    // Taken after the layout, so that the next call compares against the atlas state reached here.
    generation_ = font.AtlasGeneration();

    verts_.clear();
    visibleCount_ = 0;
    const float ax = AnchorFactor(settings.textAnchor, 0);
    const float ay = AnchorFactor(settings.textAnchor, 1);
    // The box's upper-left corner seen from the pivot: a box of 200 by 100 with its pivot at 0.5,
    // 0.5 has left at -100 and top at 50.
    const float left = -settings.pivot.x * extW;
    const float top = (1 - settings.pivot.y) * extH;
    std::size_t shown = layout.lines.size();
    // Lines are dropped whole, from the first whose bottom passes the box by more than a pixel: in
    // a height of 50, lines ending at 20, 40 and 60 leave two shown.
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        shown = 0;
        while (shown < layout.lines.size() &&
               layout.lines[shown].y + static_cast<float>(layout.lines[shown].lineSkip) <= extH + 1.0f)
            ++shown;
    }
    float blockH = 0;
    // Overwritten at each step, so it ends as the bottom of the last shown line, or 0 if none is
    // shown.
    for (std::size_t i = 0; i < shown; ++i) blockH = layout.lines[i].y + static_cast<float>(layout.lines[i].lineSkip);
    float blockW = 0;
    for (std::size_t i = 0; i < shown; ++i) blockW = std::max(blockW, layout.lines[i].width);
    blockSize_ = {blockW, blockH};
    lineCount_ = static_cast<int>(shown);
    // Shares out the height left over: 100 for a block of 40 puts a middle anchor 30 down. A block
    // taller than the box gives a negative offset, so a middle anchor overflows equally above and
    // below.
    const float offY = (extH - blockH) * ay;
    const float atlasW = static_cast<float>(font.AtlasTexture()->Width());
    const float atlasH = static_cast<float>(font.AtlasTexture()->Height());
    const Color32 base = settings.color.ToColor32();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (std::size_t li = 0; li < shown; ++li) {
        const Line& line = layout.lines[li];
        // Each line is aligned by its own width, not as part of the block.
        const float offX = (extW - line.width) * ax;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const Item& it = layout.items[k];
            // Skipped items leave no empty quad, so verts_ holds exactly four vertices per counted
            // glyph.
            if (it.space || !it.glyph.visible) continue;
            const RichChar& c = chars[it.ch];
            const GlyphInfo& g = it.glyph;
            float x0 = left + offX + it.x + static_cast<float>(g.left);
            float x1 = x0 + static_cast<float>(g.width);
            // The baseline lies ascent below the line's top and the glyph's top edge lies g.top
            // above the baseline: with 12 and 9, the quad starts 3 pixels below the line's top.
            // Subtracting from top turns the downward distance into upward y.
            float y0 = top - (offY + line.y + static_cast<float>(line.ascent - g.top));
            float y1 = y0 - static_cast<float>(g.height);
            float u0 = static_cast<float>(g.x) / atlasW, v0 = static_cast<float>(g.y) / atlasH;
            float u1 = static_cast<float>(g.x + g.width) / atlasW, v1 = static_cast<float>(g.y + g.height) / atlasH;
            Color32 color = base;
            if (c.hasColor) {
                color = c.color;
                // A tag's alpha is multiplied by the text's own, so fading the text fades its
                // coloured parts too: 128 with 128 gives 64.
                color.a = static_cast<std::uint8_t>(c.color.a * base.a / 255);
            }
            // Upper left, upper right, lower right, lower left. Text::AddGeneratedQuads takes the
            // vertices in fours and relies on this grouping.
            verts_.push_back({{x0, y0, 0}, color, {u0, v0}});
            verts_.push_back({{x1, y0, 0}, color, {u1, v0}});
            verts_.push_back({{x1, y1, 0}, color, {u1, v1}});
            verts_.push_back({{x0, y1, 0}, color, {u0, v1}});
            ++visibleCount_;
            minX = std::min(minX, x0);
            maxX = std::max(maxX, x1);
            minY = std::min(minY, y1);
            maxY = std::max(maxY, y0);
        }
    }
    // With no quads the bounds still hold their huge starting values, so an empty rectangle is
    // given instead.
    extents_ = verts_.empty() ? RectF{} : RectF{minX, minY, maxX - minX, maxY - minY};
    valid_ = true;
    return true;
}

// The width in pixels of the longest line, broken at line breaks alone; the caller divides by the
// scale. The font size is used as set, without best fit, and the stored quads are left as they
// are.
float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0;
    Scratch& scratch = ScratchSpace();
    Parse(text, settings.richText, scratch.chars);
    Layout(scratch.chars, settings, settings.fontSize, -1, scratch.layout);
    settings.font->ApplyAtlas();
    return scratch.layout.maxWidth;
}

// The height in pixels when wrapped at the width of generationExtents; their height is not read,
// so no line is cut off. Empty text still has the height of one line.
float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0;
    Scratch& scratch = ScratchSpace();
    Parse(text, settings.richText, scratch.chars);
    Layout(scratch.chars, settings, settings.fontSize, WrapWidth(settings), scratch.layout);
    settings.font->ApplyAtlas();
    return scratch.layout.height;
}

}  // namespace Korv::UI
