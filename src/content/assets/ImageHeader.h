#pragma once
// Reads the pixel size of a PNG or JPEG file from its header, so that a
// picture too large to hold is refused before the decoder allocates it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Korv {

class ImageHeader {
public:
    enum class Format { Png, Jpeg };

    Format format = Format::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    // Nothing for bytes that are neither a PNG nor a JPEG with a frame header.
    static std::optional<ImageHeader> Read(std::string_view bytes);
};

}  // namespace Korv
