#include "Catalogue.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "content/properties/PropertiesDictionary.h"
#include "content/properties/PropertiesParser.h"

namespace ArtGen {

namespace {

using Korv::PropertiesDictionary;

// Sample kinds per building type, several levels each; their base keys are
// meant to be taken over by the balancing data as they are.
const std::vector<BuildingKind>& SampleBuildings() {
    static const std::vector<BuildingKind> kinds = {
        {"residentialCottage", Kind::Residential, 1, 1, 4, "cottage", false, true},
        {"residentialTownhouse", Kind::Residential, 2, 2, 4, "townhouse", false, true},
        {"residentialApartments", Kind::Residential, 2, 2, 5, "apartments", false, true},
        {"commercialBakery", Kind::Commercial, 1, 1, 4, "bakery", false, true},
        {"commercialMarket", Kind::Commercial, 2, 2, 4, "market", false, true},
        {"commercialOffice", Kind::Commercial, 2, 2, 5, "office", false, true},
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

std::string Value(const PropertiesDictionary& d, const std::string& baseKey, const char* key,
                  const std::string& fallback = {}) {
    return d.HasKey(baseKey, key) ? d.GetValue(baseKey, key) : fallback;
}

int IntValue(const PropertiesDictionary& d, const std::string& baseKey, const char* key, int fallback) {
    return d.HasKey(baseKey, key) ? d.GetValue<std::int32_t>(baseKey, key, fallback, true) : fallback;
}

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

std::uint32_t Fnv(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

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
    PropertiesDictionary dict(Korv::PropertiesParser::ParsePropertyFileFormat(text.str()));

    Catalogue cat;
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
            int defaultSize = kind == Kind::AirshipPlatform ? 3 : kind == Kind::TraderDock ? 2 : 1;
            b.sizeU = std::max(1, IntValue(dict, key, "blocksX", defaultSize));
            b.sizeV = std::max(1, IntValue(dict, key, "blocksY", defaultSize));
            // Levels run from 0 to the number of upgrade prices.
            auto upgrades = dict.HasKey(key, "upgradeCash")
                                ? dict.GetValue<std::vector<std::int64_t>>(key, "upgradeCash", {}, true)
                                : std::vector<std::int64_t>{};
            b.levels = static_cast<int>(upgrades.size()) + 1;
            b.design = DesignFor(kind, Fnv(key));
            b.onWater = kind == Kind::TraderDock;
            cat.buildings.push_back(b);
        }
        if (kind <= Kind::Landmark && keys.empty()) {
            for (const BuildingKind& s : SampleBuildings())
                if (s.kind == kind) cat.buildings.push_back(s);
        }
    }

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
        cat.scenery.push_back({key, design, surface, std::max(1, IntValue(dict, key, "blocksX", 1)), false});
    }
    if (cat.scenery.empty()) cat.scenery = SampleScenery();

    for (const std::string& key : dict.GetBaseKeysByKeyValue("type", "walker")) {
        std::string road = Value(dict, key, "allowedRoadType", "Road");
        Mover m = road.find("River") != std::string::npos  ? Mover::Boat
                  : road.find("Road") != std::string::npos ? Mover::Car
                                                           : Mover::Pedestrian;
        static const char* cars[] = {"carRed", "carBlue", "taxi"};
        std::string design = m == Mover::Boat ? (Fnv(key) % 2 ? "sailboat" : "motorboat")
                             : m == Mover::Car ? cars[Fnv(key) % 3]
                                               : (Fnv(key) % 2 ? "man" : "woman");
        cat.walkers.push_back({key, m, design, false});
    }
    if (cat.walkers.empty()) cat.walkers = SampleWalkers();

    // Every ground kind a cell can have, plus any the file names.
    cat.surfaces = {"Grass", "Beach", "Water", "Sand", "Rock", "Mud", "Snow"};
    return cat;
}

}  // namespace ArtGen
