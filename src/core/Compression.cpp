/*
 * Converts text to bytes, Base64 and gzip and back, and hashes text to upper-case SHA-1 hex.
 * Compress and Decompress each start a zlib stream that has to be ended before they return or
 * throw. Decompress hands its bytes to FromBytes, so text that was not valid UTF-8 before
 * compression does not come back byte for byte.
 */
#include "core/Compression.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <stdexcept>

#include "core/Base64.h"
#include "core/Utf.h"

namespace Korv {
namespace {

// SHA-1 of a whole message held in memory, from OpenSSL's digest interface.
std::array<std::uint8_t, 20> Sha1(const std::string& message) {
    std::array<std::uint8_t, 20> digest{};
    unsigned int length = 0;
    if (EVP_Digest(message.data(), message.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1 ||
        length != digest.size())
        throw std::runtime_error("SHA-1 digest failed");
    return digest;
}

// One '?' per character outside ASCII: a UTF-8 lead byte stands for one
// character and takes its continuation bytes with it; a stray byte counts alone.
std::string AsciiForm(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A byte from 0x80 to 0xBF is a continuation byte without a lead and gets length 1. The
        // scan below stops at the first byte that is not a continuation, so a cut-off sequence
        // does not swallow the ASCII after it: C3 41 becomes "?A".
        size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        size_t j = i + 1;
        while (j < i + length && j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) ++j;
        out += '?';
        i = j;
    }
    return out;
}

}  // namespace

Bytes StringCompression::ToBytes(std::string_view input) {
    return Bytes(input.begin(), input.end());
}

std::string StringCompression::FromBytes(const Bytes& input) {
    std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    return Utf::IsValidUtf8(text) ? std::string(text) : Utf::Sanitize(text);
}

std::string StringCompression::ToBase64(std::string_view input) { return Base64::Encode(input); }

Bytes StringCompression::Compress(std::string_view input) {
    // Zeroing leaves the allocator fields null, which makes zlib use its own.
    z_stream stream{};
    // 15 window bits plus 16: write a gzip header and trailer.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip compressor could not start");
    // deflateBound gives the worst-case size, so the single Z_FINISH call below can complete
    // without growing the buffer.
    Bytes out(deflateBound(&stream, static_cast<uLong>(input.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&stream, Z_FINISH);
    size_t produced = stream.total_out;
    // Ended before the result is checked, so the throw leaks no stream state.
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) throw std::runtime_error("gzip compression failed");
    out.resize(produced);
    return out;
}

std::string StringCompression::Decompress(const Bytes& input, std::size_t maxOutput) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) throw InvalidDataError("gzip decompressor could not start");
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    Bytes out;
    unsigned char chunk[4096];
    int rc = Z_OK;
    // Truncated input ends the loop too: once the bytes run out, inflate makes no progress and
    // returns Z_BUF_ERROR. Bytes after the first gzip member are not decoded.
    while (rc != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            std::string message = stream.msg ? stream.msg : rc == Z_BUF_ERROR ? "unexpected end of gzip data"
                                                                                : "invalid gzip data";
            inflateEnd(&stream);
            throw InvalidDataError("Invalid gzip data: " + message);
        }
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Checked after each chunk, so out passes the limit by at most one 4096-byte chunk before
        // the throw.
        if (out.size() > maxOutput) {
            inflateEnd(&stream);
            throw InvalidDataError("Invalid gzip data: it inflates past " + std::to_string(maxOutput) + " bytes");
        }
    }
    inflateEnd(&stream);
    return FromBytes(out);
}

std::string SecurityUtils::ToHashedString(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    auto digest = Sha1(AsciiForm(text));
    std::string out;
    out.reserve(40);
    for (auto b : digest) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

}  // namespace Korv
