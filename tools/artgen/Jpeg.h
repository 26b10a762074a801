#pragma once
// A JPEG writer for the painted backgrounds (libjpeg-turbo): the accurate
// integer transform and fixed settings, so the same pixels give the same bytes.
#include <cstdint>
#include <vector>

namespace ArtGen {

// rgb: 8-bit red, green, blue, rows top to bottom. Throws std::runtime_error
// when the encoder fails.
std::vector<std::uint8_t> EncodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height, int quality);

}  // namespace ArtGen
