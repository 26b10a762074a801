/*
 * Turns 8-bit RGBA pixels into the bytes of a PNG and writes a file only when its content would
 * change. EncodePng first counts the colours: up to 256 it packs palette indices, beyond that it
 * keeps the four channels. Either form then passes through FilterRows and zlib, and Chunk frames
 * each part in the order the format demands. Palette order and filter choice follow from the
 * pixels alone, so repainting the same picture lets WriteFileIfChanged leave the file untouched.
 */
#include "Png.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

namespace ArtGen {

namespace {

// PNG stores its integers with the highest byte first, whatever the machine's own order.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void Chunk(std::vector<std::uint8_t>& out, const char type[5], const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers the type and data but not the
    // length.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours, taking the one
// nearest to a + b - c. With 10, 20 and 15 the estimate is 15, so c wins. Decoders repeat this
// choice, so the tie order a, b, c must stay.
std::uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Rows with a filter byte each; for RGBA the filter with the smallest sum of
// absolute residuals wins (ties to the lower filter number).
std::vector<std::uint8_t> FilterRows(const std::vector<std::uint8_t>& raw, int rowBytes, int height, int bpp,
                                     bool adaptive) {
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(height) * (rowBytes + 1));
    std::vector<std::uint8_t> zero(rowBytes, 0), cand(rowBytes), best(rowBytes);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = raw.data() + static_cast<std::size_t>(y) * rowBytes;
        // The first row has nothing above it, and the format treats that as zeros.
        const std::uint8_t* prev = y ? row - rowBytes : zero.data();
        int bestFilter = 0;
        long bestSum = -1;
        // Palette indices are labels rather than intensities, so their rows keep filter 0.
        for (int f = 0; f < (adaptive ? 5 : 1); ++f) {
            long sum = 0;
            for (int i = 0; i < rowBytes; ++i) {
                int a = i >= bpp ? row[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
                std::uint8_t pred = f == 0 ? 0 : f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : Paeth(a, b, c);
                // Wraps modulo 256, which the decoder undoes by adding: 3 predicted as 5 gives
                // 254, counted below as a residual of 2.
                cand[i] = static_cast<std::uint8_t>(row[i] - pred);
                sum += cand[i] < 128 ? cand[i] : 256 - cand[i];
            }
            if (bestSum < 0 || sum < bestSum) {
                bestSum = sum;
                bestFilter = f;
                best = cand;
            }
        }
        out.push_back(static_cast<std::uint8_t>(bestFilter));
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // Palette in order of first appearance: deterministic and compact.
    std::map<std::uint32_t, int> index;
    std::vector<std::uint32_t> palette;
    bool paletted = true;
    for (std::size_t i = 0; i < count && paletted; ++i) {
        std::uint32_t c = (std::uint32_t(rgba[i * 4]) << 24) | (rgba[i * 4 + 1] << 16) | (rgba[i * 4 + 2] << 8) |
                          rgba[i * 4 + 3];
        // Only a new colour is inserted, so its number equals its position in the palette.
        if (index.emplace(c, static_cast<int>(palette.size())).second) {
            palette.push_back(c);
            if (palette.size() > 256) paletted = false;
        }
    }
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, static_cast<std::uint32_t>(width));
    Put32(ihdr, static_cast<std::uint32_t>(height));
    std::vector<std::uint8_t> raw;
    int rowBytes, bpp;
    if (paletted) {
        // The fewest bits that hold every index: 5 colours need 4 bits, since PNG has no depth of
        // 3.
        int depth = palette.size() <= 2 ? 1 : palette.size() <= 4 ? 2 : palette.size() <= 16 ? 4 : 8;
        ihdr.insert(ihdr.end(), {static_cast<std::uint8_t>(depth), 3, 0, 0, 0});
        // Each row starts on a whole byte: 5 pixels of 2 bits take 10 bits, hence 2 bytes.
        rowBytes = (width * depth + 7) / 8;
        bpp = 1;
        raw.assign(static_cast<std::size_t>(rowBytes) * height, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::size_t i = static_cast<std::size_t>(y) * width + x;
                std::uint32_t c = (std::uint32_t(rgba[i * 4]) << 24) | (rgba[i * 4 + 1] << 16) |
                                  (rgba[i * 4 + 2] << 8) | rgba[i * 4 + 3];
                int v = index[c];
                int bit = x * depth;
                // The leftmost pixel takes the highest bits: at depth 2, pixel 1 is shifted by 4.
                // The OR relies on raw starting as zeros.
                raw[static_cast<std::size_t>(y) * rowBytes + bit / 8] |=
                    static_cast<std::uint8_t>(v << (8 - depth - bit % 8));
            }
    } else {
        ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
        rowBytes = width * 4;
        bpp = 4;
        raw = rgba;
    }
    Chunk(out, "IHDR", ihdr);
    if (paletted) {
        std::vector<std::uint8_t> plte, trns;
        bool anyAlpha = false;
        for (std::uint32_t c : palette) {
            plte.push_back(static_cast<std::uint8_t>(c >> 24));
            plte.push_back(static_cast<std::uint8_t>(c >> 16));
            plte.push_back(static_cast<std::uint8_t>(c >> 8));
            trns.push_back(static_cast<std::uint8_t>(c));
            anyAlpha |= (c & 255) != 255;
        }
        Chunk(out, "PLTE", plte);
        // Palette entries past the end of tRNS count as opaque, so alphas 255, 0, 255 shrink to
        // two bytes.
        if (anyAlpha) {
            while (!trns.empty() && trns.back() == 255) trns.pop_back();
            Chunk(out, "tRNS", trns);
        }
    }
    std::vector<std::uint8_t> filtered = FilterRows(raw, rowBytes, height, bpp, !paletted);
    // The worst-case size for the buffer; compress2 replaces it with the real length, to which z
    // is then cut.
    uLongf size = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<std::uint8_t> z(size);
    compress2(z.data(), &size, filtered.data(), static_cast<uLong>(filtered.size()), 9);
    z.resize(size);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

bool WriteFileIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    {
        // The inner scope closes the reader before the same path is opened for writing. A file
        // that can't be opened counts as changed.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace ArtGen
