#pragma once
// A small PNG writer for the generated art: a palette picture when the image
// has at most 256 distinct colours, RGBA otherwise, deflated at the highest
// level with per-row filters chosen the same way every time, so the same
// pixels always give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace ArtGen {

std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height);
// Writes the bytes only when they differ from the file's, so an unchanged
// picture keeps its timestamp; false when the file cannot be written.
bool WriteFileIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace ArtGen
