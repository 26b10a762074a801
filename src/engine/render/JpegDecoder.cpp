/*
 * Turns JPEG bytes into packed integer pixels and RGB bytes into JPEG, both through libjpeg.
 * Decoding goes through a Reader made for each call: GetDimensions stops it after the header,
 * while DecodeJPEG also passes the buffers to fill. Encoding runs in Compress on structs that
 * EncodeJPEG owns. A libjpeg failure jumps back to the setjmp in Read or Compress, which returns
 * false, and the public method then throws JpegDecodeError.
 */
#include "engine/render/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace Korv {

namespace {

// libjpeg ends a failed read by calling error_exit; the default one quits the
// process. This one jumps back to the call with the library's message.
struct ErrorManager {
    // Must stay the first member: libjpeg hands back a pointer to this base, and OnError casts it
    // to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Drops warnings and traces, so data that libjpeg merely warns about still decodes.
void OnMessage(j_common_ptr, int) {}

// A decompressor over the bytes; every libjpeg call that can fail runs
// inside Read, whose setjmp frame holds no C++ object with a destructor.
class Reader {
public:
    explicit Reader(const std::string& bytes) : _bytes(bytes) {
        // Installed before the decompressor is created, because creating it can already fail
        // through error_exit.
        _info.err = jpeg_std_error(&_errors.base);
        _errors.base.error_exit = OnError;
        _errors.base.emit_message = OnMessage;
        _errors.message[0] = '\0';
    }
    ~Reader() {
        // Stays false when creation itself failed.
        if (_created) jpeg_destroy_decompress(&_info);
    }

    // False, with Message() set, when the bytes cannot be read. With no
    // output only the header is read.
    bool Read(int factor, int width, int height, std::int32_t* output, JSAMPLE* row) {
        // Has to come before the first libjpeg call, since OnError jumps to whatever was stored
        // here.
        if (setjmp(_errors.jump) != 0) return false;
        jpeg_create_decompress(&_info);
        _created = true;
        jpeg_mem_src(&_info, reinterpret_cast<const unsigned char*>(_bytes.data()),
                     static_cast<unsigned long>(_bytes.size()));
        jpeg_read_header(&_info, TRUE);
        if (output == nullptr) return true;
        // The row buffer is sized for the picture the caller expects.
        if (ImageWidth() != width || ImageHeight() != height) {
            std::snprintf(_errors.message, sizeof _errors.message, "the picture is %d x %d, not %d x %d",
                          ImageWidth(), ImageHeight(), width, height);
            return false;
        }
        const int outWidth = width / factor;
        const int outHeight = height / factor;
        // These settings belong between reading the header, which fills in defaults, and starting,
        // which fixes the output size. RGB output gives greyscale pictures three bytes per pixel
        // too, as the loop below expects.
        _info.out_color_space = JCS_RGB;
        _info.scale_num = 1;
        _info.scale_denom = static_cast<unsigned int>(factor);
        jpeg_start_decompress(&_info);
        // libjpeg rounds scaled sizes up; the caller asked for them rounded down.
        while (_info.output_scanline < _info.output_height) {
            const int y = static_cast<int>(_info.output_scanline);
            jpeg_read_scanlines(&_info, &row, 1);
            // A surplus row is still read, because finishing before all rows are consumed is an
            // error. At height 101 and factor 2 libjpeg yields 51 rows, and row 50 is dropped
            // here.
            if (y >= outHeight) continue;
            std::int32_t* out = output + static_cast<std::size_t>(y) * outWidth;
            for (int x = 0; x < outWidth; ++x) {
                // Bytes 0x12, 0x34, 0x56 become 0x123456; the top byte stays zero.
                out[x] = static_cast<std::int32_t>((static_cast<std::uint32_t>(row[3 * x]) << 16) |
                                                   (static_cast<std::uint32_t>(row[3 * x + 1]) << 8) | row[3 * x + 2]);
            }
        }
        jpeg_finish_decompress(&_info);
        return true;
    }

    int ImageWidth() const { return static_cast<int>(_info.image_width); }
    int ImageHeight() const { return static_cast<int>(_info.image_height); }
    std::string Message() const { return _errors.message[0] ? _errors.message : "not a JPEG picture"; }

private:
    // Only a reference, so the string must outlive the reader.
    const std::string& _bytes;
    jpeg_decompress_struct _info{};
    ErrorManager _errors{};
    bool _created = false;
};

}  // namespace

std::array<int, 2> JpegDecoder::GetDimensions(const std::string& jpegBytes) {
    Reader reader(jpegBytes);
    if (!reader.Read(1, 0, 0, nullptr, nullptr)) throw JpegDecodeError(reader.Message());
    return {reader.ImageWidth(), reader.ImageHeight()};
}

std::vector<std::int32_t> JpegDecoder::DecodeJPEG(const std::string& jpegBytes, int width, int height, int factor) {
    if (factor != 1 && factor != 2 && factor != 4 && factor != 8) {
        throw JpegDecodeError("unsupported scaling factor " + std::to_string(factor));
    }
    if (width <= 0 || height <= 0) throw JpegDecodeError("no picture size");
    // Width 101 at factor 2 gives 50 here, but libjpeg writes 51 pixels per row, so the row buffer
    // takes 153 bytes, not 150.
    const int outWidth = width / factor;
    const int outHeight = height / factor;
    std::vector<std::int32_t> pixels(static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(outHeight));
    // One scaled row, as wide as libjpeg may make it (rounded up).
    std::vector<JSAMPLE> row(static_cast<std::size_t>(3) * static_cast<std::size_t>((width + factor - 1) / factor));
    Reader reader(jpegBytes);
    if (!reader.Read(factor, width, height, pixels.data(), row.data())) throw JpegDecodeError(reader.Message());
    return pixels;
}

namespace {

// The caller owns the structs and the output pointer, so they remain valid for cleanup after a
// jump.
bool Compress(int width, int height, const std::uint8_t* rgb, int quality, unsigned char** out, unsigned long* size,
              ErrorManager& errors, jpeg_compress_struct& info) {
    if (setjmp(errors.jump) != 0) return false;
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Picks its defaults from in_color_space, so that is set first.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes a non-const row but only reads it. At width 4, row 2 starts at byte 24.
        auto* row = const_cast<JSAMPLE*>(rgb + static_cast<std::size_t>(info.next_scanline) * 3 * width);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

}  // namespace

std::string JpegDecoder::EncodeJPEG(int width, int height, const std::uint8_t* rgb, int quality) {
    if (width <= 0 || height <= 0 || rgb == nullptr) throw JpegDecodeError("no pixels to encode");
    ErrorManager errors{};
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Quality is clamped: 0 becomes 1 and 150 becomes 100.
    const bool ok = Compress(width, height, rgb, quality < 1 ? 1 : (quality > 100 ? 100 : quality), &out, &size,
                             errors, info);
    std::string bytes = ok && out ? std::string(reinterpret_cast<const char*>(out), size) : std::string();
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocated this buffer because it was given null, and destroying the compressor
    // does not free it.
    std::free(out);
    if (!ok) throw JpegDecodeError(errors.message);
    return bytes;
}

}  // namespace Korv
