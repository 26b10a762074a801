/*
 * Turns characters into glyph pixels packed in one atlas texture per font, and finds and owns the
 * fonts. The registry resolves a family name to files, keeps the opened font and links its
 * fallbacks. On a glyph cache miss the font picks itself or a fallback as the source, renders the
 * character there, reserves room in its own atlas and stores the placement. ApplyAtlas then
 * publishes the new pixels, so it belongs after the glyph requests. Growth or a reset raises the
 * font's generation and a global one, and texture coordinates computed before that are stale.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "core/Log.h"
#include "core/Paths.h"
#include "core/StringFormat.h"

namespace Korv::UI {

namespace {

constexpr int InitialAtlasSize = 512;
constexpr int MaxAtlasSize = 2048;
// An empty border on each side keeps texture filtering from picking up a neighbour: a 10x12 glyph
// takes a 12x14 cell.
constexpr int Padding = 1;

// Raised together with a font's own generation, so one comparison tells whether some atlas has
// changed.
std::uint64_t& GlobalGeneration() {
    static std::uint64_t g = 1;
    return g;
}

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(Fmt("[Font] Cannot start the font renderer: {0}", TTF_GetError()));
        return false;
    }
    return true;
}

struct Registry {
    std::unordered_map<std::string, FontFaces> families{
        {"DejaVuSans", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"}},
        {"DejaVuSansCondensed",
         {"DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf", "DejaVuSansCondensed-Oblique.ttf",
          "DejaVuSansCondensed-BoldOblique.ttf"}},
        {"DejaVuSerif", {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif-BoldItalic.ttf"}},
        {"Loma", {"Loma.ttf", "Loma-Bold.ttf", "Loma-Oblique.ttf", "Loma-BoldOblique.ttf"}},
    };
    std::unordered_map<std::string, FontPtr> loaded;
};

Registry& Reg() {
    static Registry r;
    return r;
}

const char* ThaiFamily = "Loma";
const char* DefaultFamily = "DejaVuSans";

// White space keeps its advance but takes no atlas room. The test includes the no-break,
// ideographic and zero-width spaces.
bool IsWhiteSpace(std::uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == 0x00A0 || cp == 0x3000 ||
           (cp >= 0x2000 && cp <= 0x200B);
}

}  // namespace

// ---------------------------------------------------------------- Font

Font::Font(std::string name, FontFaces paths) : name_(std::move(name)), paths_(std::move(paths)) {
    // Opening the regular face at 16 pixels is the validity test; HasCharacter reuses that same
    // cached face.
    valid_ = EnsureTtf() && !paths_.regular.empty() && Face(16, FontStyle::Normal) != nullptr;
    atlas_ = Texture::Create(InitialAtlasSize, InitialAtlasSize, Color::Clear(), "FontAtlas:" + name_);
}

Font::~Font() {
    // Fonts in the static registry can outlive the shutdown of SDL_ttf, after which closing a face
    // is no longer allowed.
    if (!TTF_WasInit()) return;
    for (auto& [key, face] : faces_)
        if (face) TTF_CloseFont(face);
}

void Font::AddFallback(const std::shared_ptr<Font>& fallback) {
    if (!fallback || fallback.get() == this) return;
    for (const auto& f : fallbacks_)
        if (f.lock() == fallback) return;
    fallbacks_.push_back(fallback);
}

std::vector<std::shared_ptr<Font>> Font::Fallbacks() const {
    std::vector<std::shared_ptr<Font>> out;
    for (const auto& f : fallbacks_)
        if (auto p = f.lock()) out.push_back(std::move(p));
    return out;
}

// Opens one handle per size and style and caches it, null included, so a failed open is not
// repeated for that pair. A style with no file of its own, or whose file does not open, uses the
// regular face with SDL_ttf's synthetic style.
TTF_Font* Font::Face(int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, static_cast<int>(style));
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    const std::string* path = &paths_.regular;
    int synthetic = TTF_STYLE_NORMAL;
    auto pick = [&](const std::string& p, int styleBits) {
        if (!p.empty()) {
            path = &p;
        } else {
            synthetic = styleBits;
        }
    };
    if (style == FontStyle::Bold) pick(paths_.bold, TTF_STYLE_BOLD);
    if (style == FontStyle::Italic) pick(paths_.italic, TTF_STYLE_ITALIC);
    if (style == FontStyle::BoldAndItalic) pick(paths_.boldItalic, TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
    TTF_Font* face = path->empty() ? nullptr : TTF_OpenFont(path->c_str(), pixelSize);
    if (!face && path != &paths_.regular && !paths_.regular.empty()) {
        face = TTF_OpenFont(paths_.regular.c_str(), pixelSize);
        if (style == FontStyle::Bold) synthetic = TTF_STYLE_BOLD;
        if (style == FontStyle::Italic) synthetic = TTF_STYLE_ITALIC;
        if (style == FontStyle::BoldAndItalic) synthetic = TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    }
    if (!face) {
        // Failures are cached too, so the map is empty only for the first face requested, and the
        // error is logged at most once per font.
        if (faces_.empty()) Log::Error(Fmt("[Font] Cannot open '{0}': {1}", *path, TTF_GetError()));
    } else {
        TTF_SetFontStyle(face, synthetic);
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        TTF_SetFontKerning(face, 1);
    }
    faces_[key] = face;
    return face;
}

bool Font::HasCharacter(std::uint32_t codepoint) const {
    auto* self = const_cast<Font*>(this);
    if (auto it = hasCharacter_.find(codepoint); it != hasCharacter_.end()) return it->second;
    // The regular face at one size answers for every size and style.
    TTF_Font* face = self->Face(16, FontStyle::Normal);
    bool has = face && TTF_GlyphIsProvided32(face, codepoint) != 0;
    self->hasCharacter_.emplace(codepoint, has);
    return has;
}

const Font::Metrics& Font::MetricsOf(int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Styles run from 0 to 3, so four slots per size keep the keys apart: 16 pixels in bold gives
    // 65.
    int key = pixelSize * 4 + static_cast<int>(style);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    Metrics m{pixelSize, 0, pixelSize};
    if (TTF_Font* f = Face(pixelSize, style)) m = {TTF_FontAscent(f), TTF_FontDescent(f), TTF_FontLineSkip(f)};
    return metrics_.emplace(key, m).first->second;
}

int Font::Ascent(int pixelSize, FontStyle style) { return MetricsOf(pixelSize, style).ascent; }
int Font::Descent(int pixelSize, FontStyle style) { return MetricsOf(pixelSize, style).descent; }
int Font::LineSkip(int pixelSize, FontStyle style) { return MetricsOf(pixelSize, style).lineSkip; }

int Font::Kerning(std::uint32_t previous, std::uint32_t codepoint, int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Size and style need 12 bits, as 512 * 4 + 3 is 2051, so the code point starts at bit 12. Its
    // 21 bits end below bit 42, where the previous character starts.
    std::uint64_t key = (static_cast<std::uint64_t>(previous) << 42) | (static_cast<std::uint64_t>(codepoint) << 12) |
                        (static_cast<std::uint64_t>(pixelSize) << 2) | static_cast<std::uint64_t>(style);
    if (auto it = kerning_.find(key); it != kerning_.end()) return it->second;
    int k = 0;
    // A pair with a character from a fallback font gets no kerning, as this face has no data for
    // it.
    if (HasCharacter(previous) && HasCharacter(codepoint))
        if (TTF_Font* f = Face(pixelSize, style)) k = TTF_GetFontKerningSizeGlyphs32(f, previous, codepoint);
    kerning_.emplace(key, k);
    return k;
}

// The returned reference survives later insertions but not an atlas reset, which clears glyphs_.
// Any later call that rasterises can cause one, so copy what must last.
const GlyphInfo& Font::Glyph(std::uint32_t codepoint, int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    std::uint64_t key = Key(codepoint, pixelSize, style);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // If no fallback has the character either, this font stays the source, draws its own
    // missing-character glyph, and found is false.
    Font* source = this;
    bool found = HasCharacter(codepoint);
    if (!found) {
        for (const auto& weak : fallbacks_) {
            std::shared_ptr<Font> fb = weak.lock();
            if (fb && fb->IsValid() && fb->HasCharacter(codepoint)) {
                source = fb.get();
                found = true;
                break;
            }
        }
    }
    // Filled as a local and stored last, because Reserve may clear glyphs_ on the way.
    GlyphInfo info;
    info.found = found;
    Rasterise(codepoint, pixelSize, style, *source, info);
    return glyphs_.emplace(key, info).first->second;
}

void Font::Rasterise(std::uint32_t codepoint, int pixelSize, FontStyle style, Font& source, GlyphInfo& out) {
    TTF_Font* face = source.Face(pixelSize, style);
    if (!face) return;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // Set before the early returns below, so white space and glyphs that get no atlas room still
    // move the pen.
    if (TTF_GlyphMetrics32(face, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) out.advance = advance;
    if (IsWhiteSpace(codepoint)) return;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
    if (!s) return;
    // The bitmap's tight bounds: the surface is a whole line high, with the
    // pen at x = -min(0, minx) and the baseline `ascent` rows down.
    int bx0 = s->w, by0 = s->h, bx1 = -1, by1 = -1;
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
            alpha[static_cast<std::size_t>(y) * s->w + x] = a;
            if (a == 0) continue;
            bx0 = std::min(bx0, x);
            bx1 = std::max(bx1, x);
            by0 = std::min(by0, y);
            by1 = std::max(by1, y);
        }
    }
    SDL_UnlockSurface(s);
    int surfaceWidth = s->w;
    SDL_FreeSurface(s);
    if (bx1 < 0) return;
    int w = bx1 - bx0 + 1, h = by1 - by0 + 1;
    int ax = 0, ay = 0;
    if (!Reserve(w + 2 * Padding, h + 2 * Padding, ax, ay)) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            atlas_->SetPixel(ax + Padding + x, ay + Padding + y,
                             Color32{255, 255, 255, alpha[static_cast<std::size_t>(by0 + y) * surfaceWidth + bx0 + x]});
    atlasDirty_ = true;
    out.visible = true;
    out.x = ax + Padding;
    out.y = ay + Padding;
    out.width = w;
    out.height = h;
    // With minx -2 the pen is at column 2, so ink that starts in column 0 gives left -2. An ascent
    // of 15 and a first inked row of 4 give top 11.
    out.left = bx0 + std::min(0, minx);
    out.top = TTF_FontAscent(face) - by0;
}

// Packs cells on shelves: left to right, each shelf as high as its tallest cell, then a new one
// below. When the height runs out the atlas doubles, and at the largest size it starts over at the
// initial one. Each such step retries the loop; the longest path, two doublings, a reset, two
// doublings and the placement, takes six of the eight passes.
bool Font::Reserve(int w, int h, int& x, int& y) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        int size = atlas_->Width();
        if (w > size || h > size) {
            if (size >= MaxAtlasSize) return false;
            Grow();
            continue;
        }
        if (shelfX_ + w > size) {
            shelfY_ += shelfH_;
            shelfX_ = 0;
            shelfH_ = 0;
        }
        if (shelfY_ + h > atlas_->Height()) {
            if (size < MaxAtlasSize) {
                Grow();
                continue;
            }
            // Full at the largest size: start over; texts rebuild by generation.
            atlas_ = Texture::Create(InitialAtlasSize, InitialAtlasSize, Color::Clear(), "FontAtlas:" + name_);
            shelfX_ = shelfY_ = shelfH_ = 0;
            glyphs_.clear();
            ++generation_;
            ++GlobalGeneration();
            continue;
        }
        x = shelfX_;
        y = shelfY_;
        shelfX_ += w;
        shelfH_ = std::max(shelfH_, h);
        return true;
    }
    return false;
}

void Font::Grow() {
    int size = atlas_->Width() * 2;
    TexturePtr bigger = Texture::Create(size, size, Color::Clear(), "FontAtlas:" + name_);
    SDL_Surface* from = atlas_->Surface();
    // Blending onto the clear texture would scale white by its alpha and turn half-covered edges
    // grey; a plain copy keeps colour and alpha as they are.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect rect{0, 0, from->w, from->h};
    SDL_BlitSurface(from, nullptr, bigger->Surface(), &rect);
    bigger->Apply();
    atlas_ = bigger;
    // Glyph pixels stay where they were, but their texture points change.
    ++generation_;
    ++GlobalGeneration();
}

void Font::ApplyAtlas() {
    if (!atlasDirty_) return;
    atlasDirty_ = false;
    atlas_->Apply();
}

std::uint64_t Font::AnyAtlasGeneration() { return GlobalGeneration(); }

// ---------------------------------------------------------------- FontRegistry

std::vector<std::string> FontRegistry::SearchFolders() {
    return {Paths::PackagedDataDir() + "/fonts", "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/tlwg",
            "/usr/share/fonts/truetype", "/usr/local/share/fonts"};
}

std::string FontRegistry::FindFile(const std::string& fileName) {
    if (fileName.empty()) return {};
    std::error_code ec;
    // With an error_code, a file system error counts as not found instead of throwing.
    if (std::filesystem::path(fileName).is_absolute()) return std::filesystem::exists(fileName, ec) ? fileName : "";
    for (const std::string& folder : SearchFolders()) {
        std::filesystem::path p = std::filesystem::path(folder) / fileName;
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return {};
}

void FontRegistry::Register(const std::string& name, FontFaces faces) {
    Reg().families[name] = std::move(faces);
    // Dropping the loaded font makes the next Get open the new files; pointers already handed out
    // keep the old font.
    Reg().loaded.erase(name);
}

FontPtr FontRegistry::Get(const std::string& name) {
    Registry& r = Reg();
    if (auto it = r.loaded.find(name); it != r.loaded.end()) return it->second;
    auto family = r.families.find(name);
    if (family == r.families.end()) {
        Log::Error(Fmt("[Font] Unknown font '{0}'", name));
        return nullptr;
    }
    FontFaces paths{FindFile(family->second.regular), FindFile(family->second.bold), FindFile(family->second.italic),
                    FindFile(family->second.boldItalic)};
    if (paths.regular.empty()) {
        Log::Error(Fmt("[Font] Font file '{0}' not found", family->second.regular));
        return nullptr;
    }
    FontPtr font(new Font(name, paths));
    if (!font->IsValid()) return nullptr;
    // Stored before the fallbacks are linked, because linking recurses: DejaVuSans asks for Loma,
    // Loma asks for DejaVuSans, and that inner call must find the font here or the recursion would
    // not end.
    r.loaded[name] = font;
    // Every family falls back to the default one and to the Thai font.
    if (name != DefaultFamily)
        if (FontPtr d = Get(DefaultFamily)) font->AddFallback(d);
    // The file is looked up first, because Get would log an error when this optional font is not
    // installed.
    if (name != ThaiFamily && FindFile(r.families[ThaiFamily].regular).size() > 0)
        if (FontPtr thai = Get(ThaiFamily)) font->AddFallback(thai);
    return font;
}

FontPtr FontRegistry::Default() { return Get(DefaultFamily); }

}  // namespace Korv::UI
