#pragma once
// One painter per family of pictures; each adds its pictures to the set in a
// fixed order.
#include <cstdint>
#include <string>
#include <vector>

#include "Art.h"
#include "Catalogue.h"

namespace ArtGen {

std::string BuildingSpriteName(const std::string& baseKey, int level);

void PaintGround(ArtSet& art, const Catalogue& cat);
// Which surface spills a fringe over which, lowest first; written to the
// manifest so the island draws the fringes the pictures were painted for.
const std::vector<std::string>& FringeOrder();
// A surface's three colours and the gentle pattern its tiles share (period
// one cell), so the painted backgrounds match the ground tiles.
struct GroundColours {
    Rgba base, light, dark;
};
GroundColours GroundLook(const std::string& surface);
float GroundPattern(float u, float v);
void PaintConstruction(ArtSet& art);
void PaintBuildings(ArtSet& art, const Catalogue& cat);
void PaintRoads(ArtSet& art, const Catalogue& cat);
void PaintScenery(ArtSet& art, const Catalogue& cat);
void PaintWeather(ArtSet& art);
void PaintAgents(ArtSet& art, const Catalogue& cat);
void PaintIslandProps(ArtSet& art);
void PaintIcons(ArtSet& art);
void PaintCurrencies(ArtSet& art);
void PaintUi(ArtSet& art);
void PaintParticles(ArtSet& art);
void PaintQuests(ArtSet& art);
void PaintCharacters(ArtSet& art);
// A head-and-shoulders picture on a clear ground; `extra` is "", "hat",
// "beard" or "cap".
struct PortraitLook {
    const char* name;
    Rgba hair, shirt, skin;
    bool woman;
    const char* extra;
};
Canvas Portrait(const PortraitLook& look, int size);
// The backend's avatar bundle: a zip of round portraits, one PNG each.
std::vector<std::uint8_t> AvatarBundle();
void PaintChests(ArtSet& art);
void PaintLiveOps(ArtSet& art);
void PaintGiftCodes(ArtSet& art);
void PaintAccount(ArtSet& art);
void PaintPresents(ArtSet& art);
void PaintMinigames(ArtSet& art);
void PaintShop(ArtSet& art);
// The world map's pictures; the islands' from the layouts in layoutsFolder.
void PaintWorldMap(ArtSet& art, const std::string& layoutsFolder);

// A top-to-bottom gradient between y0 and y1, flat beyond them.
Paint Vertical(Rgba top, Rgba bottom, float y0, float y1);

// Shared small drawings (coins, keys, cranes...) that icons, currencies and
// balloons reuse at any size, centred on (cx, cy).
void DrawCoin(Canvas& c, float cx, float cy, float r, Rgba face, Rgba rim);
void DrawKey(Canvas& c, float cx, float cy, float size, Rgba metal);
void DrawStar(Canvas& c, float cx, float cy, float r, Rgba color);
void DrawGem(Canvas& c, float cx, float cy, float r, Rgba color);
void DrawCrane(Canvas& c, float cx, float cy, float size);
void DrawCurrencySymbol(Canvas& c, const std::string& currency, float cx, float cy, float size);

}  // namespace ArtGen
