#pragma once
// Fixtures for the downloadable-asset tests, built at run time: zip
// archives (with libzip) and small PNG and JPEG pictures.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Korv::Testing {

struct ArchiveEntry {
    std::string name;
    std::string data;
    // Marks the entry as a Unix symbolic link whose target is `data`.
    bool symlink = false;
};

// The bytes of a zip archive holding the entries in order (deflated).
std::string BuildZip(const std::vector<ArchiveEntry>& entries);

// A PNG of the given size; pixel(x, y) gives RGBA with y counted from the top.
using PixelFunction = std::function<std::uint32_t(int x, int y)>;
std::string BuildPng(int width, int height, const PixelFunction& pixel);
std::string SolidPng(int width, int height, std::uint32_t rgba = 0xFF0000FF);
// A JPEG of one colour, written through the engine's image library.
std::string SolidJpeg(int width, int height);

// An asset manifest with one text and the given images
// (image key -> JSON of the image object).
std::string ManifestJson(const std::vector<std::pair<std::string, std::string>>& texts,
                         const std::vector<std::pair<std::string, std::string>>& images);

}  // namespace Korv::Testing
