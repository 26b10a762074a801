/*
 * Builds small zip archives, pictures and manifest texts for tests and returns each as a string of
 * bytes. The zip is assembled in a libzip memory buffer, and the PNG is put together by hand from
 * zlib output, so its pixels are exactly those asked for. The JPEG is encoded by SDL_image through
 * a file in a temporary folder. Failures in libzip calls that are checked, or in saving the JPEG,
 * surface as exceptions.
 */
#include "support/assets/AssetFixtures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "support/storage/TempFolder.h"

namespace Korv::Testing {

std::string BuildZip(const std::vector<ArchiveEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw std::runtime_error("zip_source_buffer_create failed");
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip_open_from_source failed");
    // The archive owns the buffer and zip_close releases it. This extra reference keeps the buffer
    // alive so the finished bytes can be read afterwards.
    zip_source_keep(buffer);
    for (const auto& entry : entries) {
        // libzip does not copy the data here and reads it only in zip_close, so the entries must
        // stay unchanged until then.
        zip_source_t* data = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) throw std::runtime_error("zip_file_add failed: " + std::string(zip_strerror(archive)));
        // The Unix mode sits in the upper 16 bits of the attributes: S_IFLNK | 0777 is 0xA1FF,
        // stored as 0xA1FF0000. The entry's data then serves as the link's target.
        if (entry.symlink)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    // The archive is written into the buffer only now, so reading must come after this.
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");

    std::string bytes;
    zip_stat_t stat;
    zip_source_stat(buffer, &stat);
    zip_source_open(buffer);
    bytes.resize(static_cast<std::size_t>(stat.size));
    zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

namespace {

// Highest byte first, as PNG wants its numbers: 0x11223344 becomes 11 22 33 44. Pixels go through
// here too, so a colour is written as 0xRRGGBBAA.
void AppendBigEndian(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value >> 24));
    out.push_back(static_cast<char>(value >> 16));
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value));
}

// The length counts the data alone, while the checksum covers the four type letters as well. An
// empty IEND therefore has length 0 but still a checksum over its name.
void AppendChunk(std::string& out, const char* type, const std::string& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    AppendBigEndian(out, static_cast<std::uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

// Each row is one filter byte and four bytes per pixel, so a 2 by 3 picture takes 3 * (1 + 8) = 27
// bytes before packing. The pixel function is called row by row, left to right.
std::string BuildPng(int width, int height, const PixelFunction& pixel) {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) AppendBigEndian(raw, pixel(x, y));
    }
    // compressBound gives the worst case; compress then puts the true length into size, and the
    // resize cuts off the unused tail.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(size);

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // The length is given because the zero bytes would otherwise end the string early.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, deflate, no filter, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
}

std::string SolidPng(int width, int height, std::uint32_t rgba) {
    return BuildPng(width, height, [rgba](int, int) { return rgba; });
}

// JPEG loses detail, so tests should compare decoded colours with some tolerance. The surface is
// freed before the result is checked, so a failed save does not leak it.
std::string SolidJpeg(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 128, 255, 255));
    TempFolder folder;
    const std::string path = folder / "picture.jpg";
    const int rc = IMG_SaveJPG(surface, path.c_str(), 90);
    SDL_FreeSurface(surface);
    if (rc != 0) throw std::runtime_error(std::string("IMG_SaveJPG failed: ") + IMG_GetError());
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Keys and values go in unescaped: keys must need no escaping, and each value must already be
// JSON. A text pair of a and 1 with no images gives {"Texts":{"a":1},"Images":{}}.
std::string ManifestJson(const std::vector<std::pair<std::string, std::string>>& texts,
                         const std::vector<std::pair<std::string, std::string>>& images) {
    std::string json = "{\"Texts\":{";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) json += ",";
        json += "\"" + texts[i].first + "\":" + texts[i].second;
    }
    json += "},\"Images\":{";
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (i) json += ",";
        json += "\"" + images[i].first + "\":" + images[i].second;
    }
    return json + "}}";
}

}  // namespace Korv::Testing
