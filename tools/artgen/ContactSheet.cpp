/*
 * Lays out sprites as labelled thumbnails on one tall sheet, for looking over a whole set at once.
 * BuildContactSheet sorts the sprites into groups, adds up the height they need, then paints the
 * groups from top to bottom, using DrawText for headings and names. The height pass and the paint
 * pass must advance by the same amounts, or the last rows fall off the sheet. An empty canvas
 * means the font library or a font could not be opened.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace ArtGen {

namespace {

constexpr int SheetWidth = 2400;
// 2400 / 150 gives 16 thumbnails per row, and each row takes 150 + 28 = 178 pixels with its label.
constexpr int Cell = 150;  // thumbnail box
constexpr int Label = 28;

void DrawText(Canvas& c, TTF_Font* font, const std::string& text, int x, int y, Rgba color, int maxWidth) {
    // Long names lose their start: the end (level, shape, frame) matters most.
    std::string shown = text;
    std::size_t cut = 0;
    int w = 0, h = 0;
    // Each turn cuts one more byte from the original text, so only one ellipsis is ever shown. It
    // stops with at least four bytes left, even if they are still too wide.
    while (TTF_SizeUTF8(font, shown.c_str(), &w, &h) == 0 && w > maxWidth && cut + 4 < text.size())
        shown = "…" + text.substr(++cut);
    // The text is rendered white because only its alpha is used, as coverage for the wanted
    // colour.
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, shown.c_str(), white);
    if (!s) return;
    // RGBA32 fixes the byte order in memory on any platform, so alpha is always byte 3 of a pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int yy = 0; yy < rgba->h; ++yy) {
        // Rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes.
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + yy * rgba->pitch;
        for (int xx = 0; xx < rgba->w; ++xx) c.Blend(x + xx, y + yy, color, row[xx * 4 + 3] / 255.0f);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

Canvas BuildContactSheet(const ArtSet& art, const std::string& fontPath, const std::string& groupPrefix) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return {};
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 12);
    TTF_Font* heading = TTF_OpenFont(fontPath.c_str(), 22);
    if (!font || !heading) {
        if (font) TTF_CloseFont(font);
        if (heading) TTF_CloseFont(heading);
        return {};
    }
    // Groups in order of first appearance.
    std::vector<std::string> order;
    std::map<std::string, std::vector<const SpriteArt*>> groups;
    for (const SpriteArt& s : art.Sprites()) {
        // Keeps groups that start with the prefix; an empty prefix keeps them all.
        if (s.group.rfind(groupPrefix, 0) != 0) continue;
        if (!groups.count(s.group)) order.push_back(s.group);
        groups[s.group].push_back(&s);
    }
    const int perRow = SheetWidth / Cell;
    int height = 20;
    for (const std::string& g : order) {
        // Rounds up: 17 sprites make (17 + 15) / 16 = 2 rows, so the group adds 40 + 2 * 178 = 396
        // pixels.
        int rows = (static_cast<int>(groups[g].size()) + perRow - 1) / perRow;
        height += 40 + rows * (Cell + Label);
    }
    Canvas sheet(SheetWidth, height + 20);
    sheet.FillRect(0, 0, SheetWidth, static_cast<float>(sheet.Height()), Rgba::Hex(0x2c3440));
    int y = 20;
    for (const std::string& g : order) {
        DrawText(sheet, heading, g, 16, y, Rgba::Hex(0xf2c230), SheetWidth);
        y += 40;
        const auto& list = groups[g];
        for (std::size_t i = 0; i < list.size(); ++i) {
            int cx = static_cast<int>(i % perRow) * Cell, cy = y + static_cast<int>(i / perRow) * (Cell + Label);
            // Checkerboard behind the picture.
            for (int yy = 4; yy < Cell - 4; ++yy)
                for (int xx = 4; xx < Cell - 4; ++xx)
                    sheet.Set(cx + xx, cy + yy, ((xx / 10 + yy / 10) % 2) ? Rgba::Hex(0x56606e) : Rgba::Hex(0x4a5360));
            const Canvas& img = list[i]->image;
            // Fits the picture into 138 x 138 pixels, keeping its proportions and enlarging at
            // most twice. A 276 x 138 picture gets k = 0.5 and becomes 138 x 69.
            float k = std::min(2.0f, std::min((Cell - 12.0f) / img.Width(), (Cell - 12.0f) / img.Height()));
            int w = std::max(1, static_cast<int>(img.Width() * k)), h = std::max(1, static_cast<int>(img.Height() * k));
            Canvas thumb = k != 1 ? img.Scaled(w, h) : img;
            int ox = cx + (Cell - thumb.Width()) / 2, oy = cy + (Cell - thumb.Height()) / 2;
            sheet.Draw(thumb, ox, oy);
            // The pivot, as a small red cross.
            float px = ox + list[i]->pivotX * thumb.Width(), py = oy + (1 - list[i]->pivotY) * thumb.Height();
            sheet.Line({px - 3, py}, {px + 3, py}, 1, Rgba::Hex(0xff3b3b));
            sheet.Line({px, py - 3}, {px, py + 3}, 1, Rgba::Hex(0xff3b3b));
            std::string name = list[i]->name;
            std::size_t slash = name.find('/');
            // Drops the name up to its first slash to save label width.
            DrawText(sheet, font, slash == std::string::npos ? name : name.substr(slash + 1), cx + 4, cy + Cell,
                     Rgba::Hex(0xe8ecf0), Cell - 8);
        }
        y += static_cast<int>((list.size() + perRow - 1) / perRow) * (Cell + Label);
    }
    TTF_CloseFont(font);
    TTF_CloseFont(heading);
    return sheet;
}

}  // namespace ArtGen
