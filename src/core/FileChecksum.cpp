#include "core/FileChecksum.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

#include "core/storage/StorageErrors.h"

namespace Korv::FileChecksum {
namespace {

// 0xFF never starts a stored value's tag and is never part of UTF-8 text,
// so the end of a file written without a trailer does not look like one.
constexpr char Marker[4] = {'\xFF', 'C', 'R', 'C'};

std::uint32_t Crc(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt per call.
    while (!bytes.empty()) {
        const uInt chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
        bytes.remove_prefix(chunk);
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace

void Append(std::string& contents) {
    const std::uint32_t crc = Crc(contents);
    contents.append(Marker, sizeof Marker);
    for (int shift = 24; shift >= 0; shift -= 8) contents.push_back(static_cast<char>((crc >> shift) & 0xFF));
}

std::string_view Verified(std::string_view file) {
    if (file.size() < TrailerSize) return file;
    const std::string_view trailer = file.substr(file.size() - TrailerSize);
    if (trailer.substr(0, sizeof Marker) != std::string_view(Marker, sizeof Marker)) return file;
    const std::string_view contents = file.substr(0, file.size() - TrailerSize);
    std::uint32_t stored = 0;
    for (std::size_t i = sizeof Marker; i < TrailerSize; ++i)
        stored = (stored << 8) | static_cast<unsigned char>(trailer[i]);
    if (stored != Crc(contents)) throw FormatError("The file's checksum does not match its contents.");
    return contents;
}

}  // namespace Korv::FileChecksum
