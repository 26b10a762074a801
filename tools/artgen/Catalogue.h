#pragma once
// What the balancing file asks pictures for: building kinds with their
// levels, road kinds, scenery, walkers and balloons. Kinds the file does not
// list yet are filled in from a fixed set of sample kinds, named so the
// balancing data can adopt them as base keys as they are.
#include <string>
#include <vector>

namespace ArtGen {

enum class Kind { Residential, Commercial, Community, Decoration, Landmark, AirshipPlatform, TraderDock };

struct BuildingKind {
    std::string baseKey;
    Kind kind;
    int sizeU = 1, sizeV = 1;
    int levels = 1;        // pictures for levels 0 .. levels - 1
    std::string design;    // which painter design; samples name theirs, file kinds get one by type
    bool onWater = false;  // the trader's dock stands at the water's edge
    bool sample = false;
};

enum class Mover { Car, Pedestrian, Boat };

struct WalkerKind {
    std::string baseKey;
    Mover mover;
    std::string design;
    bool sample = false;
};

struct SceneryKind {
    std::string baseKey;
    std::string design;   // oak, pine, palm, bush, rocks, boulder, stump, snowPine, reeds, forest
    std::string surface;  // the surface it stands on, as the balancing file names it
    int size = 1;
    bool sample = false;
};

struct Catalogue {
    std::vector<BuildingKind> buildings;
    std::vector<std::string> roads;  // road base keys: the road kind names
    std::vector<SceneryKind> scenery;
    std::vector<WalkerKind> walkers;
    std::vector<std::string> surfaces;  // surface kinds with ground pictures
};

// Reads the balancing file; throws std::runtime_error when it cannot be read.
Catalogue LoadCatalogue(const std::string& propertiesPath);

const char* KindName(Kind kind);

}  // namespace ArtGen
