#pragma once
// Reads island layouts from their data files: one JSON file per island in
// the folder "IslandSetups/". A file with any fault is refused whole, and the
// fault is named with the file, the field and what is wrong
// ("Island03.json: 63 rows, size v is 64"). Expansion blocks reaching beyond
// the grid only warn.
//
// The format, every field optional unless marked, with its default:
//   "island"            required: the IslandId name ("Island01" ... "Island09")
//   "baseHappiness"     0
//   "size"              {"u": 1, "v": 1}; both at least 1
//   "cells"             ["."]: one text row per v, one letter per u cell
//                       (. none, G grass, B beach, W water, S sand, R rock, M mud, N snow)
//   "offset"            {"x": 0, "y": 0}
//   "expansions"        []: {"index": {"u", "v"} (required), "initiallyUnlocked": false,
//                       "automaticallyUnlocked": false, "sceneryItemCount": 8, "hasExpansionChest": true}
//   "xBackgroundImages" 1; at least 1
//   "backgroundImages"  []: file names of JPEG pictures next to the layout, row by row
//   "islandBounds"      required: {"center": {"x", "y", "z"}, "extents": {"x", "y", "z"}}, x and y extents above 0
//   "specialBuildings"  []: {"type": "AirshipPlatformLand" | "CurrenciesTrader", "index": {"u", "v"}} inside the grid
//   "fishingLocations"  []: {"x", "y", "z"}
//   "weatherTemplate", "particlesTemplate": "" (keys of view templates)
#include <string>
#include <vector>

#include "island/types/IslandSetup.h"

namespace Korv {

class IslandSetupLoader {
public:
    static constexpr const char* FolderName = "IslandSetups";

    struct Result {
        IslandSetupPtr setup;  // null when refused
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };

    // One layout from its text; pictures are looked up in pictureFolder.
    static Result LoadText(const std::string& fileName, const std::string& text, const std::string& pictureFolder);
    static Result LoadFile(const std::string& path);

    struct FolderResult {
        std::vector<IslandSetupPtr> setups;  // in file-name order
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    // Every "*.json" of a folder; a second layout of an id already read is refused.
    // Errors and warnings are also logged.
    static FolderResult LoadFolder(const std::string& folder);

    // The surface of a cell letter, or false for an unknown letter.
    static bool TryParseCell(char letter, SurfaceType& surface);
    static char CellLetter(SurfaceType surface);
};

}  // namespace Korv
