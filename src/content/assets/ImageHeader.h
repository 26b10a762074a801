#pragma once
// Reads the pixel size of a PNG or JPEG file from its header, so that a
// picture too large to hold is refused before the decoder allocates it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korv {

class ImageHeader {
public:
    enum class Format { Png, Jpeg };

    Format format = Format::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    // Pictures beyond these are refused before decoding, packaged or
    // downloaded: a header can claim any size, and the decoder would try
    // to allocate it.
    static constexpr std::uint32_t MaxImageSide = 8192;
    static constexpr std::uint64_t MaxImagePixels = 16ull * 1024 * 1024;

    // Nothing for bytes that are neither a PNG nor a JPEG with a frame header.
    static std::optional<ImageHeader> Read(std::string_view bytes);
    // The header of a picture small enough to decode; otherwise nothing,
    // and error says why (naming the picture by `name`).
    static std::optional<ImageHeader> ReadDecodable(std::string_view bytes, const std::string& name,
                                                    std::string& error);
};

}  // namespace Korv
