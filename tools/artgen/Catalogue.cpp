/*
 * Turns the balancing text into the list of pictures to paint. LoadCatalogue reads the whole file
 * into a Balancing, asks it for the base keys of each type, and gives each key a size and a
 * painter design. Keys matching a built-in sample can take over its design; the others get one
 * from their type, surface or road, often picked by a hash of the key so it stays the same from
 * run to run. Where the file has no entries for a group that has samples, the samples stand in.
 * Entries keep the file's order within each type.
 */
#include "Catalogue.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>


namespace ArtGen {

namespace {

// The few facts the art needs from the balancing file's "key = value"
// lines: which base keys have which "type", and a handful of their values.
// The tool reads them itself so it stays below the game's layers.
class Balancing {
public:
    // Splits at the first "=" and then at the first dot, so "[NotOverridable] shopA.blocksX = 2"
    // is stored as base "shopA", key "blocksX", value "2", and a value may itself contain "=".
    // Lines lacking either sign are skipped, as are blank ones and those starting with "#". A
    // repeated key takes the later value.
    explicit Balancing(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            std::string t = Trim(line);
            if (t.empty() || t[0] == '#') continue;
            const std::string marker = "[NotOverridable]";
            if (t.rfind(marker, 0) == 0) t = Trim(t.substr(marker.size()));
            auto eq = t.find('=');
            if (eq == std::string::npos) continue;
            std::string key = Trim(t.substr(0, eq)), value = Trim(t.substr(eq + 1));
            auto dot = key.find('.');
            if (dot == std::string::npos) continue;
            std::string base = key.substr(0, dot);
            // This has to come before the assignment below, which creates the map entry and would
            // make every base look already known.
            if (!values_.count(base)) order_.push_back(base);
            values_[base][key.substr(dot + 1)] = value;
        }
    }
    bool HasKey(const std::string& base, const char* key) const {
        auto it = values_.find(base);
        return it != values_.end() && it->second.count(key);
    }
    // Throws std::out_of_range when the base or key is absent, so callers check HasKey first.
    std::string GetValue(const std::string& base, const char* key) const { return values_.at(base).at(key); }
    // Base keys whose "type" is type, in the order the file first names them.
    std::vector<std::string> GetBaseKeysByKeyValue(const char* key, const std::string& value) const {
        std::vector<std::string> out;
        // Walks order_ because the map would return the bases sorted by name.
        for (const std::string& base : order_)
            if (HasKey(base, key) && GetValue(base, key) == value) out.push_back(base);
        return out;
    }
    // std::stoi reads a leading number and ignores what follows, so "3 tiles" gives 3. Text with
    // no number at the front, or one too large for int, throws and ends in the fallback.
    int Int(const std::string& base, const char* key, int fallback) const {
        if (!HasKey(base, key)) return fallback;
        try {
            return std::stoi(GetValue(base, key));
        } catch (const std::exception&) {
            return fallback;
        }
    }
    // The number of entries of a "[a,b,c]" list value; 0 when absent or empty.
    int ListCount(const std::string& base, const char* key) const {
        if (!HasKey(base, key)) return 0;
        std::string v = GetValue(base, key);
        if (!v.empty() && v.front() == '[') v = v.substr(1);
        if (!v.empty() && v.back() == ']') v.pop_back();
        if (Trim(v).empty()) return 0;
        // Counts separators, so "[100,200,300]" has two commas and gives 3. The blank check above
        // is needed because "[]" would otherwise count as one entry.
        return static_cast<int>(std::count(v.begin(), v.end(), ',')) + 1;
    }

private:
    // Strips "\r" too, so files with Windows line ends parse the same. If a is npos the string is
    // all blanks; otherwise b is valid and not before a.
    static std::string Trim(const std::string& s) {
        std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    }
    std::map<std::string, std::map<std::string, std::string>> values_;
    std::vector<std::string> order_;
};

// Sample kinds per building type, several levels each; their base keys are
// meant to be taken over by the balancing data as they are.
const std::vector<BuildingKind>& SampleBuildings() {
    // Fields are base key, kind, size in u and v, levels, design, water flag and sample flag. The
    // list is built once and lives to the end of the program, so pointers from SampleNamed stay
    // valid. "goldMint" is not among DesignFor's choices, so a kind gets it only through this
    // entry.
    static const std::vector<BuildingKind> kinds = {
        {"residentialCottage", Kind::Residential, 1, 1, 4, "cottage", false, true},
        {"residentialTownhouse", Kind::Residential, 2, 2, 4, "townhouse", false, true},
        {"residentialApartments", Kind::Residential, 2, 2, 5, "apartments", false, true},
        {"commercialBakery", Kind::Commercial, 1, 1, 4, "bakery", false, true},
        {"commercialMarket", Kind::Commercial, 2, 2, 4, "market", false, true},
        {"commercialOffice", Kind::Commercial, 2, 2, 5, "office", false, true},
        {"goldGenerator", Kind::Commercial, 2, 2, 1, "goldMint", false, true},
        {"communityFireStation", Kind::Community, 2, 2, 3, "fireStation", false, true},
        {"communitySchool", Kind::Community, 3, 3, 3, "school", false, true},
        {"decorationFountain", Kind::Decoration, 1, 1, 3, "fountain", false, true},
        {"decorationFlowerBed", Kind::Decoration, 1, 1, 3, "flowerBed", false, true},
        {"decorationStatue", Kind::Decoration, 1, 1, 3, "statue", false, true},
        {"landmarkLighthouse", Kind::Landmark, 2, 2, 3, "lighthouse", false, true},
        {"landmarkClockTower", Kind::Landmark, 3, 3, 3, "clockTower", false, true},
    };
    return kinds;
}

const std::vector<WalkerKind>& SampleWalkers() {
    static const std::vector<WalkerKind> kinds = {
        {"walkerCarRed", Mover::Car, "carRed", true},       {"walkerCarBlue", Mover::Car, "carBlue", true},
        {"walkerTaxi", Mover::Car, "taxi", true},           {"walkerPedestrianMan", Mover::Pedestrian, "man", true},
        {"walkerPedestrianWoman", Mover::Pedestrian, "woman", true},
        {"walkerBoatSail", Mover::Boat, "sailboat", true},  {"walkerBoatMotor", Mover::Boat, "motorboat", true},
    };
    return kinds;
}

const std::vector<SceneryKind>& SampleScenery() {
    // "forest", "reeds", "stump" and "sandRocks" are reached only through these entries; the
    // surface rule in LoadCatalogue never picks them.
    static const std::vector<SceneryKind> kinds = {
        {"sceneryOakTree", "oak", "Grass", 1, true},        {"sceneryPineTree", "pine", "Grass", 1, true},
        {"sceneryBush", "bush", "Grass", 1, true},          {"sceneryRocks", "rocks", "Grass", 1, true},
        {"sceneryForest", "forest", "Grass", 2, true},      {"sceneryPalmTree", "palm", "Sand", 1, true},
        {"scenerySandRocks", "sandRocks", "Sand", 1, true}, {"sceneryBeachGrass", "reeds", "Beach", 1, true},
        {"sceneryBoulder", "boulder", "Rock", 1, true},     {"sceneryStump", "stump", "Mud", 1, true},
        {"scenerySnowPine", "snowPine", "Snow", 1, true},   {"sceneryWaterRocks", "waterRocks", "Water", 1, true},
    };
    return kinds;
}

std::string Value(const Balancing& d, const std::string& baseKey, const char* key,
                  const std::string& fallback = {}) {
    // The fallback is for an absent key only; a key present with an empty value returns that empty
    // value.
    return d.HasKey(baseKey, key) ? d.GetValue(baseKey, key) : fallback;
}

int IntValue(const Balancing& d, const std::string& baseKey, const char* key, int fallback) {
    return d.Int(baseKey, key, fallback);
}

// Picks a design by the remainder of the hash: h = 7 for a residential kind gives 7 % 3 = 1,
// "townhouse". Adding or reordering names in a list therefore changes the look of kinds that
// already exist. Platforms and docks have one design each and ignore h.
const char* DesignFor(Kind kind, std::uint32_t h) {
    static const char* residential[] = {"cottage", "townhouse", "apartments"};
    static const char* commercial[] = {"bakery", "market", "office"};
    static const char* community[] = {"fireStation", "school"};
    static const char* decoration[] = {"fountain", "flowerBed", "statue"};
    static const char* landmark[] = {"lighthouse", "clockTower"};
    switch (kind) {
        case Kind::Residential: return residential[h % 3];
        case Kind::Commercial: return commercial[h % 3];
        case Kind::Community: return community[h % 2];
        case Kind::Decoration: return decoration[h % 3];
        case Kind::Landmark: return landmark[h % 2];
        case Kind::AirshipPlatform: return "airshipPlatform";
        case Kind::TraderDock: return "traderDock";
    }
    return "cottage";
}

// 32-bit FNV-1a, relying on unsigned wrap-around. Unlike std::hash its result is fixed across
// platforms and library builds, and reading bytes as unsigned char keeps it independent of whether
// char is signed.
std::uint32_t Fnv(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// A file kind that took over a sample's base key keeps the sample's design,
// so "commercialBakery" looks like a bakery.
template <typename T>
const T* SampleNamed(const std::vector<T>& samples, const std::string& baseKey) {
    // Returns a pointer into the given list, or null when no sample has that key, so the list must
    // outlive the result.
    for (const T& s : samples)
        if (s.baseKey == baseKey) return &s;
    return nullptr;
}

}  // namespace

// These strings match the "type" values in LoadCatalogue's table; keep the two in step.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Residential: return "residential";
        case Kind::Commercial: return "commercial";
        case Kind::Community: return "community";
        case Kind::Decoration: return "decoration";
        case Kind::Landmark: return "landmark";
        case Kind::AirshipPlatform: return "airshipPlatform";
        case Kind::TraderDock: return "currenciesTraderBuilding";
    }
    return "";
}

Catalogue LoadCatalogue(const std::string& propertiesPath) {
    std::ifstream in(propertiesPath);
    if (!in) throw std::runtime_error("cannot read " + propertiesPath);
    std::stringstream text;
    text << in.rdbuf();
    Balancing dict(text.str());

    Catalogue cat;
    // The table's order is also the order of the buildings in the catalogue, kind by kind.
    const std::pair<const char*, Kind> types[] = {
        {"residential", Kind::Residential},         {"commercial", Kind::Commercial},
        {"community", Kind::Community},             {"decoration", Kind::Decoration},
        {"landmark", Kind::Landmark},               {"airshipPlatform", Kind::AirshipPlatform},
        {"currenciesTraderBuilding", Kind::TraderDock},
    };
    for (const auto& [type, kind] : types) {
        auto keys = dict.GetBaseKeysByKeyValue("type", type);
        for (const std::string& key : keys) {
            BuildingKind b;
            b.baseKey = key;
            b.kind = kind;
            // The default applies to both sides when the file gives no size; zero or negative
            // sizes are raised to 1 below.
            int defaultSize = kind == Kind::AirshipPlatform ? 3 : kind == Kind::TraderDock ? 2 : 1;
            b.sizeU = std::max(1, IntValue(dict, key, "blocksX", defaultSize));
            b.sizeV = std::max(1, IntValue(dict, key, "blocksY", defaultSize));
            // Levels run from 0 to the number of upgrade prices.
            b.levels = dict.ListCount(key, "upgradeCash") + 1;
            // Three prices in "upgradeCash" give four levels, 0 to 3, and a missing list gives
            // one. The sample's design is used only if the kind agrees: "commercialBakery" listed
            // as residential gets a residential design by hash.
            const BuildingKind* sample = SampleNamed(SampleBuildings(), key);
            b.design = sample && sample->kind == kind ? sample->design : DesignFor(kind, Fnv(key));
            b.onWater = kind == Kind::TraderDock;
            cat.buildings.push_back(b);
        }
        // Relies on the order of the Kind enum: the five kinds up to Landmark have samples, the
        // two after it do not. Samples come in only when the file lists no key of that kind, so
        // one entry is enough to replace them all.
        if (kind <= Kind::Landmark && keys.empty()) {
            for (const BuildingKind& s : SampleBuildings())
                if (s.kind == kind) cat.buildings.push_back(s);
        }
    }

    // Road keys from the file come first; the six fixed names are then added unless already
    // present, so none of them appears twice.
    cat.roads = dict.GetBaseKeysByKeyValue("type", "road");
    // The six road kinds always get pictures: their base keys are the kind names.
    for (const char* name : {"Road", "Path", "River", "RoadOverPath", "RoadOverWater", "PathOverWater"})
        if (std::find(cat.roads.begin(), cat.roads.end(), name) == cat.roads.end()) cat.roads.push_back(name);

    for (const std::string& key : dict.GetBaseKeysByKeyValue("type", "scenery")) {
        std::string surface = Value(dict, key, "surface", "Grass");
        static const char* designs[] = {"oak", "pine", "bush", "rocks"};
        std::string design = surface == "Sand" || surface == "Beach" ? "palm"
                             : surface == "Snow"                     ? "snowPine"
                             : surface == "Water"                    ? "waterRocks"
                             : surface == "Rock"                     ? "boulder"
                                                                     : designs[Fnv(key) % 4];
        // A sample's key wins over the surface rule, whatever surface the file gives it.
        if (const SceneryKind* sample = SampleNamed(SampleScenery(), key)) design = sample->design;
        cat.scenery.push_back({key, design, surface, std::max(1, IntValue(dict, key, "blocksX", 1)), false});
    }
    // All or nothing: a single scenery entry in the file keeps every sample out. Walkers below
    // follow the same rule.
    if (cat.scenery.empty()) cat.scenery = SampleScenery();

    for (const std::string& key : dict.GetBaseKeysByKeyValue("type", "walker")) {
        std::string road = Value(dict, key, "allowedRoadType", "Road");
        // "River" is tested first, so a value naming both River and Road makes a boat.
        // "RoadOverWater" contains "Road" and makes a car, while "Path" and "PathOverWater"
        // contain neither and make a pedestrian. Without the key, the default is a car.
        Mover m = road.find("River") != std::string::npos  ? Mover::Boat
                  : road.find("Road") != std::string::npos ? Mover::Car
                                                           : Mover::Pedestrian;
        static const char* cars[] = {"carRed", "carBlue", "taxi"};
        std::string design = m == Mover::Boat ? (Fnv(key) % 2 ? "sailboat" : "motorboat")
                             : m == Mover::Car ? cars[Fnv(key) % 3]
                                               : (Fnv(key) % 2 ? "man" : "woman");
        // The mover must agree, or a walker moved to another road type would keep a picture of the
        // wrong sort, such as a taxi on a river.
        if (const WalkerKind* sample = SampleNamed(SampleWalkers(), key); sample && sample->mover == m)
            design = sample->design;
        cat.walkers.push_back({key, m, design, false});
    }
    if (cat.walkers.empty()) cat.walkers = SampleWalkers();

    // Every ground kind a cell can have, plus any the file names.
    cat.surfaces = {"Grass", "Beach", "Water", "Sand", "Rock", "Mud", "Snow"};
    return cat;
}

}  // namespace ArtGen
