#pragma once
// The balancing of the island benchmarks: four building kinds, a tree and
// two roads, all one cell on grass.
#include <string>
#include <utility>

namespace Korv {

// The lines of a kind one cell in size.
inline void AddOneCellKind(std::string& text, const std::string& key, const std::string& type,
                           const std::string& surface) {
    text += key + ".type = " + type + "\n" + key + ".surface = " + surface + "\n" + key + ".blocksX = 1\n" + key +
            ".blocksY = 1\n";
}

inline std::string IslandBenchBalancing() {
    std::string text;
    auto add = [&](const std::string& line) { text += line + "\n"; };
    for (const auto& [key, type] : {std::pair<std::string, std::string>{"house", "residential"},
                                    {"shop", "commercial"}, {"park", "community"}, {"statue", "landmark"}}) {
        AddOneCellKind(text, key, type, "grass");
        add(key + ".stringReference = " + key);
    }
    AddOneCellKind(text, "tree", "scenery", "grass");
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
