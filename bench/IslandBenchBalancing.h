#pragma once
// The balancing of the island benchmarks: four building kinds, a tree and
// two roads, all one cell on grass.
#include <string>

namespace Korv {

inline std::string IslandBenchBalancing() {

    std::string text;
    auto add = [&](const std::string& line) { text += line + "\n"; };
    for (const char* kind : {"house:residential", "shop:commercial", "park:community", "statue:landmark"}) {
        const std::string k(kind);
        const std::string key = k.substr(0, k.find(':'));
        add(key + ".type = " + k.substr(k.find(':') + 1));
        add(key + ".surface = grass");
        add(key + ".blocksX = 1");
        add(key + ".blocksY = 1");
        add(key + ".stringReference = " + key);
    }
    add("tree.type = scenery");
    add("tree.surface = grass");
    add("tree.blocksX = 1");
    add("tree.blocksY = 1");
    for (const char* road : {"Road", "Path"}) {
        const std::string r(road);
        add(r + ".type = road");
        add(r + ".roadType = " + r);
        add(r + ".interactionMask = " + r);
        add(r + ".surface = AnyTypeOfLand");
        add(r + ".blocksX = 1");
        add(r + ".blocksY = 1");
    }
    return text;
}

}  // namespace Korv
