/*
 * Finds the pixel size of a picture from its leading bytes, without decoding it. Read tries the
 * PNG layout first, where the size sits at fixed offsets, and then walks the JPEG segments until a
 * frame header gives it. ReadDecodable builds on Read and adds the size limits, so its callers get
 * either a header within them or an error text.
 */
#include "content/assets/ImageHeader.h"

#include "core/StringFormat.h"

namespace Korv {

namespace {

// The caller must have checked that four bytes exist from this offset. Each goes through unsigned
// char first, because a signed char of 0x80 or more would sign-extend and overwrite the higher
// bytes.
std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::uint32_t BigEndian16(std::string_view b, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1]));
}

std::optional<ImageHeader> ReadPng(std::string_view b) {
    static constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24 || b.substr(0, 8) != Signature || b.substr(12, 4) != "IHDR") return std::nullopt;
    return ImageHeader{ImageHeader::Format::Png, BigEndian32(b, 16), BigEndian32(b, 20)};
}

// Steps from marker to marker, starting behind the two-byte start-of-image marker. Truncated or
// malformed data gives nothing.
std::optional<ImageHeader> ReadJpeg(std::string_view b) {
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    // Four bytes cover the marker and its length field, so both can be read without further
    // checks.
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame header
        const std::uint32_t length = BigEndian16(b, at + 2);
        // The length counts its own two bytes, so a smaller value cannot be valid.
        if (length < 2) return std::nullopt;
        // Start-of-frame markers; C4, C8 and CC share the range but are tables.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Behind marker and length come one byte of precision, then height at +5 and width at
            // +7, so nine bytes are needed.
            if (at + 9 > b.size()) return std::nullopt;
            return ImageHeader{ImageHeader::Format::Jpeg, BigEndian16(b, at + 7), BigEndian16(b, at + 5)};
        }
        // The length leaves out the marker, hence the extra 2: a segment at 2 with length 16 puts
        // the next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::Read(std::string_view bytes) {
    if (auto png = ReadPng(bytes)) return png;
    return ReadJpeg(bytes);
}

std::optional<ImageHeader> ImageHeader::ReadDecodable(std::string_view bytes, const std::string& name,
                                                      std::string& error) {
    const std::optional<ImageHeader> header = Read(bytes);
    if (!header) {
        error = Fmt("Image '{0}' is neither a PNG nor a JPEG picture", name);
        return std::nullopt;
    }
    // Both limits apply: 8192 x 2048 is exactly 16777216 pixels and passes, while 8192 x 8192 has
    // permitted sides but too many pixels.
    if (header->width == 0 || header->height == 0 || header->width > MaxImageSide || header->height > MaxImageSide ||
        static_cast<std::uint64_t>(header->width) * header->height > MaxImagePixels) {
        error = Fmt("Image '{0}' is {1} x {2} pixels, more than allowed", name, header->width, header->height);
        return std::nullopt;
    }
    return header;
}

}  // namespace Korv
