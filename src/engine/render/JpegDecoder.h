#pragma once
// Reads JPEG pictures at a half, a quarter or an eighth of their size in one
// pass (libjpeg-turbo's DCT scaling), so a small device never holds the
// full-size pixels. Both calls throw JpegDecodeError for bytes that are not
// a readable JPEG.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korv {

class JpegDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JpegDecoder {
public:
    // Width and height of the picture in pixels.
    static std::array<int, 2> GetDimensions(const std::string& jpegBytes);
    // The picture at 1/factor of width and height (factor 1, 2, 4 or 8),
    // exactly (width / factor) x (height / factor) pixels, row 0 at the top,
    // each packed as 0xRRGGBB.
    static std::vector<std::int32_t> DecodeJPEG(const std::string& jpegBytes, int width, int height, int factor);

    // The JPEG bytes of RGB pixels (three bytes each, row 0 at the top) at a
    // quality of 1 to 100; the same pixels always give the same bytes.
    static std::string EncodeJPEG(int width, int height, const std::uint8_t* rgb, int quality);
};

}  // namespace Korv
