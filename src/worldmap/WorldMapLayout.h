#pragma once
// The world map's layout, from "WorldMap/Layout.json" in the game's data:
// where each island lies (in the order the map reveals them) with the area
// whose clouds its reveal clears, the clouded rectangle, and the rectangle
// the camera's view may not leave. Map units; y grows up the map.
//
//   {"islands": [{"island": "Island01", "x": -1100, "y": -600,
//                 "cloudArea": {"minX": .., "minY": .., "maxX": .., "maxY": ..}}, ...],
//    "clouds": {"minX": .., ...}, "cameraBounds": {"minX": .., ...}}
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "island/types/IslandId.h"
#include "worldmap/WorldMapClouds.h"

namespace Korv {

struct WorldMapLayoutResult;

struct WorldMapLayout {
    static constexpr const char* FileName = "WorldMap/Layout.json";

    struct IslandPlace {
        IslandId island = IslandId::None;
        Vector2 position;
        MapArea cloudArea;
    };
    std::vector<IslandPlace> islands;
    MapArea clouds;
    MapArea cameraBounds;

    // The island's place, or null.
    const IslandPlace* Find(IslandId island) const;

    // Every fault is named; a layout is given only without any.
    static WorldMapLayoutResult Parse(const std::string& json);
    static WorldMapLayoutResult Load(const std::string& path);
};

struct WorldMapLayoutResult {
    std::optional<WorldMapLayout> layout;
    // "field: what is wrong", one per fault.
    std::vector<std::string> errors;
};

}  // namespace Korv
