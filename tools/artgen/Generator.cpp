/*
 * Paints the art set from the balancing file and writes it out as PNGs with a JSON manifest.
 * Generate passes one ArtSet through the painters in turn and leaves the catalogue in it. WriteArt
 * works on a copy of that set: pivots from handmade.txt go in first, then the images are written,
 * and last the manifest is built from the same copy, so it carries the replaced pivots.
 */
#include "Generator.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "Catalogue.h"
#include "Painters.h"
#include "Png.h"

namespace ArtGen {

ArtSet Generate(const std::string& propertiesPath) {
    Catalogue cat = LoadCatalogue(propertiesPath);
    ArtSet art;
    // ManifestText reads the kinds back from here, so the set must carry the catalogue it was
    // painted from.
    art.catalogue = cat;
    PaintGround(art, cat);
    PaintRoads(art, cat);
    PaintBuildings(art, cat);
    PaintConstruction(art);
    PaintScenery(art, cat);
    PaintAgents(art, cat);
    PaintIslandProps(art);
    PaintWeather(art);
    PaintIcons(art);
    PaintCurrencies(art);
    PaintUi(art);
    PaintCharacters(art);
    PaintParticles(art);
    PaintQuests(art);
    PaintChests(art);
    PaintLiveOps(art);
    PaintGiftCodes(art);
    PaintAccount(art);
    PaintPresents(art);
    PaintMinigames(art);
    PaintShop(art);
    // The setups folder is looked up beside the balancing file: "data/a.txt" gives
    // "data/IslandSetups", and a bare file name gives a path relative to the working directory.
    PaintWorldMap(art, (std::filesystem::path(propertiesPath).parent_path() / "IslandSetups").string());
    return art;
}

namespace {
std::string Number(float v) {
    char buf[32];
    // The fixed four decimals give equal pivots equal text: 0.5 becomes "0.5000".
    std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
    return buf;
}
}  // namespace

std::string ManifestText(const ArtSet& art) {
    std::string out = "{\n  \"sprites\": {\n";
    const auto& sprites = art.Sprites();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const SpriteArt& s = sprites[i];
        out += "    \"" + s.name + "\": {\"pivot\": [" + Number(s.pivotX) + ", " + Number(s.pivotY) + "]";
        // A border of four zeros is left out, so a missing "border" key means the sprite has none.
        if (s.border != std::array<int, 4>{0, 0, 0, 0})
            out += ", \"border\": [" + std::to_string(s.border[0]) + ", " + std::to_string(s.border[1]) + ", " +
                   std::to_string(s.border[2]) + ", " + std::to_string(s.border[3]) + "]";
        // JSON allows no comma after the last entry, hence the look ahead.
        out += i + 1 < sprites.size() ? "},\n" : "}\n";
    }
    out += "  },\n";
    // The kinds painted, so the game and its tests know which base keys have
    // pictures: buildings with their level count, walkers with their frames.
    const Catalogue& cat = art.catalogue;
    out += "  \"buildings\": {";
    for (std::size_t i = 0; i < cat.buildings.size(); ++i)
        out += (i ? ", " : "") + std::string("\"") + cat.buildings[i].baseKey + "\": " + std::to_string(cat.buildings[i].levels);
    out += "},\n  \"walkers\": {";
    // These frame counts repeat the choice in PaintAgents (4 for pedestrians, 2 for the rest);
    // change both together.
    for (std::size_t i = 0; i < cat.walkers.size(); ++i)
        out += (i ? ", " : "") + std::string("\"") + cat.walkers[i].baseKey + "\": " +
               std::to_string(cat.walkers[i].mover == Mover::Pedestrian ? 4 : 2);
    out += "},\n  \"scenery\": [";
    for (std::size_t i = 0; i < cat.scenery.size(); ++i) out += (i ? ", " : "") + std::string("\"") + cat.scenery[i].baseKey + "\"";
    out += "],\n  \"fringes\": [";
    for (std::size_t i = 0; i < FringeOrder().size(); ++i) out += (i ? ", " : "") + std::string("\"") + FringeOrder()[i] + "\"";
    out += "],\n  \"roads\": [";
    for (std::size_t i = 0; i < cat.roads.size(); ++i) out += (i ? ", " : "") + std::string("\"") + cat.roads[i] + "\"";
    out += "]\n}\n";
    return out;
}

// A missing file reads like an empty one: the first getline fails and the list stays empty.
std::vector<Handmade> ReadHandmade(const std::string& outDir) {
    std::vector<Handmade> list;
    std::ifstream in(std::filesystem::path(outDir) / "handmade.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Handmade h;
        // Blank lines and lines holding just a comment yield no name.
        if (!(words >> h.name)) continue;
        // Both numbers must parse. "Boat 0.5" leaves hasPivot false, and then pivotX and pivotY
        // must not be used.
        h.hasPivot = static_cast<bool>(words >> h.pivotX >> h.pivotY);
        list.push_back(h);
    }
    return list;
}

std::vector<std::string> WriteArt(const ArtSet& generated, const std::string& outDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> written;
    std::set<std::string> seen, handmade;
    // The caller's set keeps its painted pivots; the changes go into this copy.
    ArtSet art = generated;
    for (const Handmade& h : ReadHandmade(outDir)) {
        handmade.insert(h.name);
        if (h.hasPivot) art.SetPivot(h.name, h.pivotX, h.pivotY);
    }
    for (const SpriteArt& s : art.Sprites()) {
        // Two sprites with one name would share a file. The test comes before the hand-made one,
        // so it covers replaced pictures too.
        if (!seen.insert(s.name).second) throw std::runtime_error("two pictures are named " + s.name);
        if (handmade.count(s.name)) {
            written.push_back(s.name + ".png");  // kept as the artist left it
            continue;
        }
        fs::path path = fs::path(outDir) / (s.name + ".png");
        // Names may hold folders: "Account/Device" needs "Account" below outDir.
        fs::create_directories(path.parent_path());
        auto bytes = EncodePng(s.image.ToRgba8(), s.image.Width(), s.image.Height());
        if (!WriteFileIfChanged(path.string(), bytes)) throw std::runtime_error("cannot write " + path.string());
        written.push_back(s.name + ".png");
    }
    std::string manifest = ManifestText(art);  // with the hand-made pivots
    // With no sprite written, the loop has created no folder yet.
    fs::create_directories(outDir);
    if (!WriteFileIfChanged((fs::path(outDir) / "sprites.json").string(),
                            std::vector<std::uint8_t>(manifest.begin(), manifest.end())))
        throw std::runtime_error("cannot write the manifest");
    written.push_back("sprites.json");
    return written;
}

}  // namespace ArtGen
