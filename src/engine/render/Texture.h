#pragma once
// A picture in memory. The pixels live in an SDL surface in the software
// device's format (ARGB8888, row 0 at the top), which that device draws from
// as they are, holding them while it shows them; a write to pixels a device
// holds copies them first, so what it shows changes only on Apply. Windowed
// devices upload their own copy and re-upload when the version changes, so a
// texture never owns GPU state and outlives any device. Pixel (0, 0) and
// texture point (0, 0) are the top-left.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/Color.h"

struct SDL_Surface;

namespace Korv {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Private {};
    Texture(Private, SDL_Surface* argbSurface, std::string name, bool renderTarget);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // PNG or JPEG from disk; logs an error and gives none when unreadable.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A copy of any SDL surface, converted to ARGB8888.
    static std::shared_ptr<Texture> FromSurface(const SDL_Surface* surface, std::string name = {});
    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::Clear(), std::string name = {});
    // PNG or JPEG bytes in memory; none, with the decoder's reason in `error`, when unreadable.
    static std::shared_ptr<Texture> LoadFromMemory(const std::string& bytes, std::string name = {},
                                                   std::string* error = nullptr);
    // PNG or JPEG bytes of the size their header gives, decoded when the
    // pixels are first asked for: most pictures a game knows are not shown
    // in a session. Bytes that then do not decode to that size log an error
    // naming the texture and give transparent pixels.
    static std::shared_ptr<Texture> DecodeWhenUsed(std::string bytes, int width, int height, std::string name);
    // Opaque pixels from packed 0xRRGGBB ints, row 0 at the top (the upper
    // byte is ignored); none when the count does not match the size.
    static std::shared_ptr<Texture> FromPackedRGB(int width, int height, const std::int32_t* pixels,
                                                  std::size_t count, std::string name = {});
    // A texture that a camera renders into; its pixels live on the device
    // that drew it and are read back with GraphicsDevice::ReadPixels.
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height, std::string name = {});
    // The shared 4x4 opaque white texture (untextured quads, particles without a sprite).
    static const std::shared_ptr<Texture>& White();

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t Id() const { return id_; }
    // Grows whenever the pixels change (Apply) so devices know to re-upload.
    std::uint64_t Version() const { return version_; }
    bool IsRenderTarget() const { return renderTarget_; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode mode) { filter_ = mode; }
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode mode) { wrap_ = mode; }

    // Pixel access; out-of-range reads give transparent black, writes are
    // ignored. Writes become visible after Apply (one upload for many writes).
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    void SetPixel(int x, int y, const Color& c) { SetPixel(x, y, c.ToColor32()); }
    void Fill(Color32 c);
    void Apply() { ++version_; derivedVersion_ = 0; }

    // Derived copies for materials SDL cannot shade: luminance greyscale and
    // a white silhouette keeping the alpha. Cached until the pixels change.
    std::shared_ptr<Texture> Greyscale() const;
    std::shared_ptr<Texture> Silhouette() const;

    // The ARGB8888 pixels; null for a render target. Writes through it are
    // seen at once by any device holding them: only for a picture not shown yet.
    SDL_Surface* Surface() const { return Pixels().get(); }
    // The pixels for a device that shows them as they are until the next
    // version; a later write leaves them alone.
    std::shared_ptr<SDL_Surface> HeldPixels() const { return Pixels(); }

private:
    // Set once, when the pixels are decoded (from encoded_, then dropped).
    mutable std::shared_ptr<SDL_Surface> surface_;
    mutable std::string encoded_;
    mutable std::once_flag decodeOnce_;
    std::string name_;
    int width_ = 0, height_ = 0;
    bool renderTarget_ = false;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    mutable std::uint64_t derivedVersion_ = 0;
    mutable std::shared_ptr<Texture> greyscale_, silhouette_;

    // The pixels, decoded first if they are still encoded.
    const std::shared_ptr<SDL_Surface>& Pixels() const;
    void RefreshDerived() const;
    // The pixels to write into, copied first while a device holds them.
    SDL_Surface* Writable();
};

using TexturePtr = std::shared_ptr<Texture>;

// Writes any surface as PNG; false (and an error logged) on failure.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path);

}  // namespace Korv
