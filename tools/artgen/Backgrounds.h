#pragma once
// The painted backgrounds under the islands. Each layout of the island
// folder lists its pictures ("backgroundImages", "xBackgroundImages" per
// row); this paints them from the layout's cells, as JPEG pictures of
// 1024 x 1024 pixels next to the layout. One pixel is one world unit; the
// pictures cover the grid and a margin of sea cells around it, from the
// area's top-left corner, which is where the island view lays them:
// x = -50 (size v + 2 margin), y = 50 margin above the grid's origin.
// Grass, sand and the other grounds take the colours and pattern of the
// ground tiles, spill soft edges into lower grounds in the tiles' order,
// and the sea deepens away from the shore with a line of foam along it.
#include <cstdint>
#include <string>
#include <vector>

namespace ArtGen {

constexpr int BackgroundPictureSize = 1024;
constexpr int BackgroundSeaMargin = 6;
constexpr int BackgroundJpegQuality = 85;

struct IslandLayout {
    std::string file;                   // "Island01.json"
    int sizeU = 1, sizeV = 1;
    std::vector<std::string> cells;     // one row per v, one letter per u
    int perRow = 1;                     // "xBackgroundImages"
    std::vector<std::string> pictures;  // "backgroundImages", row by row
};

// Every "*.json" of the folder in name order; throws std::runtime_error
// naming the file when one cannot be read.
std::vector<IslandLayout> ReadLayouts(const std::string& folder);
IslandLayout ParseLayout(const std::string& file, const std::string& text);

// Picture `index` (row by row) of the layout as 8-bit RGB, top row first.
std::vector<std::uint8_t> PaintBackground(const IslandLayout& layout, int index);

// Paints and writes every picture of every layout of the folder (on up to
// `threads` threads; the bytes never depend on it). Returns the file names
// written, in layout order.
std::vector<std::string> WriteBackgrounds(const std::string& folder, const std::string& outFolder, int threads);

}  // namespace ArtGen
