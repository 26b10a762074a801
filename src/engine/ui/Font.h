#pragma once
// Fonts for UI text, on SDL2_ttf. A font is a family of up to four faces
// (regular, bold, italic, bold italic) plus fallback fonts for characters it
// lacks (the default family falls back to a Thai font when one is
// installed). Glyphs are rasterised on first use, white with their coverage
// as alpha, into one atlas texture per font; text tints them through the
// vertex colour. When the atlas grows its generation changes and every text
// of the font rebuilds.
//
// Font files are found by the registry: the packaged data folder's "fonts"
// folder first, then the system font folders.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace Korv::UI {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// File names (or absolute paths) of a family's faces; empty faces are made
// from the regular one with a synthetic style.
struct FontFaces {
    std::string regular, bold, italic, boldItalic;
};

struct GlyphInfo {
    bool visible = false;    // has pixels (white space has none)
    int x = 0, y = 0;        // atlas pixel rectangle
    int width = 0, height = 0;
    int left = 0;            // from the pen position to the bitmap's left edge
    int top = 0;             // from the baseline up to the bitmap's top edge
    int advance = 0;
    bool found = true;       // some face of the chain has the character
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }
    // False when the regular face could not be opened.
    bool IsValid() const { return valid_; }

    // Tried in order for characters this family lacks. Held weakly: the
    // registry owns every font (and families may fall back on each other).
    void AddFallback(const std::shared_ptr<Font>& fallback);
    std::vector<std::shared_ptr<Font>> Fallbacks() const;
    // Whether this family (not its fallbacks) has the character.
    bool HasCharacter(std::uint32_t codepoint) const;

    // Metrics at a pixel size, of the face for `style`.
    int Ascent(int pixelSize, FontStyle style = FontStyle::Normal);
    int Descent(int pixelSize, FontStyle style = FontStyle::Normal);
    int LineSkip(int pixelSize, FontStyle style = FontStyle::Normal);
    // The glyph at a pixel size, rasterised into this font's atlas (from a
    // fallback font when this family lacks it).
    const GlyphInfo& Glyph(std::uint32_t codepoint, int pixelSize, FontStyle style);
    int Kerning(std::uint32_t previous, std::uint32_t codepoint, int pixelSize, FontStyle style);

    const TexturePtr& AtlasTexture() const { return atlas_; }
    // Changes whenever glyph positions in the atlas change (growth or reset).
    std::uint64_t AtlasGeneration() const { return generation_; }
    // Makes new glyph pixels visible to the devices (one upload per batch).
    void ApplyAtlas();

    static std::uint64_t AnyAtlasGeneration();

private:
    friend class FontRegistry;
    Font(std::string name, FontFaces paths);
    TTF_Font* Face(int pixelSize, FontStyle style);
    void Rasterise(std::uint32_t codepoint, int pixelSize, FontStyle style, Font& source, GlyphInfo& out);
    bool Reserve(int w, int h, int& x, int& y);
    void Grow();

    std::string name_;
    FontFaces paths_;
    bool valid_ = false;
    std::vector<std::weak_ptr<Font>> fallbacks_;
    std::map<std::pair<int, int>, TTF_Font*> faces_;  // (pixel size, style) -> handle
    struct Metrics {
        int ascent = 0, descent = 0, lineSkip = 0;
    };
    const Metrics& MetricsOf(int pixelSize, FontStyle style);
    static std::uint64_t Key(std::uint32_t codepoint, int pixelSize, FontStyle style) {
        return (static_cast<std::uint64_t>(codepoint) << 16) | (static_cast<std::uint64_t>(pixelSize) << 2) |
               static_cast<std::uint64_t>(style);
    }
    std::unordered_map<std::uint64_t, GlyphInfo> glyphs_;
    std::unordered_map<int, Metrics> metrics_;                 // by pixel size x 4 + style
    std::unordered_map<std::uint64_t, int> kerning_;           // by pair, size and style
    std::unordered_map<std::uint32_t, bool> hasCharacter_;
    TexturePtr atlas_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    bool atlasDirty_ = false;
    std::uint64_t generation_ = 1;
};

using FontPtr = std::shared_ptr<Font>;

class FontRegistry {
public:
    // The family of that name (built in: "DejaVuSans", "DejaVuSansCondensed",
    // "DejaVuSerif", "Loma"); null and an error when its files are missing.
    static FontPtr Get(const std::string& name);
    // "DejaVuSans", with the Thai font as fallback when installed.
    static FontPtr Default();
    // Adds (or replaces) a family; fonts made from it later use these files.
    static void Register(const std::string& name, FontFaces faces);
    // Full path of a font file, searched in SearchFolders(); empty when missing.
    static std::string FindFile(const std::string& fileName);
    static std::vector<std::string> SearchFolders();
};

}  // namespace Korv::UI
