/*
 * Makes textures from files, encoded bytes, packed ints, other surfaces or a plain colour, and
 * reads, edits and derives their pixels. Reads go through Pixels(), which decodes kept bytes on
 * first need; writes go through Writable(), which first parts from a surface that someone else
 * still holds. Edits leave the version alone, so a batch of them ends with Apply(), which also
 * makes the next Greyscale() or Silhouette() build afresh. The loading and creating functions
 * report failure as a null pointer.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/render/PixelKernels.h"

namespace Korv {

namespace {

// Device caches key their entries by this id, so it is never handed out twice in a run; atomic, so
// textures may be constructed on several threads.
std::atomic<std::uint64_t> nextTextureId{1};

using PixelKernels::TargetFormat;

// The result is a new surface the caller must free, even when the source already has the target
// format. The cast only satisfies SDL's signature; the source is not changed.
SDL_Surface* ToArgb(const SDL_Surface* source) {
    if (source == nullptr) return nullptr;
    return SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(source), TargetFormat, 0);
}

// The pitch counts bytes and may include padding, so the row is found in bytes and only then is x
// added in whole pixels. Nothing is range-checked here; callers do that.
std::uint32_t* PixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch) + x;
}

// PNG or JPEG bytes as ARGB8888 pixels; none, with the reason, when they do not decode.
SDL_Surface* DecodeToArgb(const std::string& bytes, std::string& error) {
    // The stream reads the string in place, so the bytes must outlive the load. Empty input gives
    // no stream and ends in the error branch below.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it on failure too.
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (loaded == nullptr) {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* argb = ToArgb(loaded);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) error = SDL_GetError();
    return argb;
}

// Alpha in the top byte, then red, green, blue: r 0x12, g 0x34, b 0x56, a 0xFF gives 0xFF123456.
// Widening before the shift keeps a high alpha from overflowing a signed int.
std::uint32_t Pack(Color32 c) {
    return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace

// Takes ownership of the surface. Without one the size stays 0 x 0 until the calling factory sets
// it.
Texture::Texture(Private, SDL_Surface* argbSurface, std::string name, bool renderTarget)
    : surface_(argbSurface, SDL_FreeSurface), name_(std::move(name)), renderTarget_(renderTarget), id_(nextTextureId++) {
    if (surface_ != nullptr) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Texture::~Texture() = default;

const std::shared_ptr<SDL_Surface>& Texture::Pixels() const {
    // Threads asking at the same time wait here while one of them decodes.
    std::call_once(decodeOnce_, [this] {
        // Textures built from a surface keep theirs, and a render target stays without one.
        if (encoded_.empty()) return;
        std::string error;
        SDL_Surface* argb = DecodeToArgb(encoded_, error);
        // Width() and Height() have already given out the header's size, and the range checks rely
        // on it: with 64 x 64 promised and 32 x 32 decoded, GetPixel(40, 40) would pass its check
        // and read outside the pixels.
        if (argb != nullptr && (argb->w != width_ || argb->h != height_)) {
            error = Fmt("{0} x {1} pixels, not the {2} x {3} its header gave", argb->w, argb->h, width_, height_);
            SDL_FreeSurface(argb);
            argb = nullptr;
        }
        if (argb == nullptr) {
            Log::Error(Fmt("Cannot load texture {0}: {1}", name_, error));
            // SDL clears new surfaces to zero, which is transparent in this format. The once flag
            // is then spent, so the error is logged a single time.
            argb = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, TargetFormat);
        }
        surface_.reset(argb, SDL_FreeSurface);
        // Swapping with a temporary gives the memory back; clear() could keep the capacity.
        std::string().swap(encoded_);
    });
    return surface_;
}

// Copy on write: a count above 1 means another holder, so the edit goes to a duplicate and the
// holder keeps the old pixels. The count is then 1 again, and further writes need no copy until
// someone takes hold anew. A raw pointer from Surface() does not count as a holder. Null for a
// render target or when the copy fails.
SDL_Surface* Texture::Writable() {
    Pixels();
    if (surface_ != nullptr && surface_.use_count() > 1) {
        SDL_Surface* copy = SDL_DuplicateSurface(surface_.get());
        if (copy == nullptr) {
            Log::Error(Fmt("Cannot copy texture {0} to write it: {1}", name_, SDL_GetError()));
            return nullptr;
        }
        surface_.reset(copy, SDL_FreeSurface);
    }
    return surface_.get();
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Error(Fmt("Cannot load texture {0}: {1}", path, IMG_GetError()));
        return nullptr;
    }
    SDL_Surface* argb = ToArgb(loaded);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) {
        Log::Error(Fmt("Cannot convert texture {0}: {1}", path, SDL_GetError()));
        return nullptr;
    }
    std::string name = path;
    // "art/v1.2/grass.png" becomes "grass". The folders go first, so that a dot in a folder name
    // is not taken for the extension.
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
    return std::make_shared<Texture>(Private{}, argb, name, false);
}

std::shared_ptr<Texture> Texture::LoadFromMemory(const std::string& bytes, std::string name, std::string* error) {
    std::string reason;
    SDL_Surface* argb = DecodeToArgb(bytes, reason);
    if (argb == nullptr) {
        if (error) *error = reason;
        return nullptr;
    }
    return std::make_shared<Texture>(Private{}, argb, std::move(name), false);
}

std::shared_ptr<Texture> Texture::DecodeWhenUsed(std::string bytes, int width, int height, std::string name) {
    // Empty bytes are refused because Pixels() reads an empty string as nothing left to decode.
    if (width <= 0 || height <= 0 || bytes.empty()) {
        Log::Error(Fmt("Cannot load texture {0}: no picture size", name));
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(Private{}, nullptr, std::move(name), false);
    texture->width_ = width;
    texture->height_ = height;
    texture->encoded_ = std::move(bytes);
    return texture;
}

std::shared_ptr<Texture> Texture::FromPackedRGB(int width, int height, const std::int32_t* pixels, std::size_t count,
                                                std::string name) {
    // Multiplied as size_t, so a large size cannot overflow int and match a wrong count.
    if (width <= 0 || height <= 0 || pixels == nullptr ||
        count != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, TargetFormat);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < height; ++y) {
        // Source rows are tightly packed while surface rows may be padded, so each row start is
        // worked out separately.
        std::uint32_t* row = PixelAt(surface, 0, y);
        const std::int32_t* source = pixels + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) row[x] = 0xFF000000u | (static_cast<std::uint32_t>(source[x]) & 0xFFFFFFu);
    }
    return std::make_shared<Texture>(Private{}, surface, std::move(name), false);
}

std::shared_ptr<Texture> Texture::FromSurface(const SDL_Surface* surface, std::string name) {
    SDL_Surface* argb = ToArgb(surface);
    if (argb == nullptr) {
        Log::Error(Fmt("Cannot convert surface to a texture: {0}", SDL_GetError()));
        return nullptr;
    }
    return std::make_shared<Texture>(Private{}, argb, std::move(name), false);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill, std::string name) {
    if (width <= 0 || height <= 0) {
        Log::Error(Fmt("Cannot create a texture of {0} x {1} pixels", width, height));
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, TargetFormat);
    if (s == nullptr) {
        Log::Error(Fmt("Cannot create a texture: {0}", SDL_GetError()));
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(Private{}, s, std::move(name), false);
    // No Apply() is needed: no device has seen the texture yet.
    texture->Fill(fill.ToColor32());
    return texture;
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height, std::string name) {
    if (width <= 0 || height <= 0) {
        Log::Error(Fmt("Cannot create a render target of {0} x {1} pixels", width, height));
        return nullptr;
    }
    // With neither surface nor bytes, Pixels() stays null: reads give transparent black, writes do
    // nothing and there are no derived copies.
    auto texture = std::make_shared<Texture>(Private{}, nullptr, std::move(name), true);
    texture->width_ = width;
    texture->height_ = height;
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        auto t = Create(4, 4, Color::White(), "White");
        t->SetFilter(FilterMode::Point);
        return t;
    }();
    return white;
}

Color32 Texture::GetPixel(int x, int y) const {
    SDL_Surface* pixels = Pixels().get();
    if (pixels == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint32_t p = *PixelAt(pixels, x, y);
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
            static_cast<std::uint8_t>(p >> 24)};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (SDL_Surface* s = Writable()) *PixelAt(s, x, y) = Pack(c);
}

void Texture::Fill(Color32 c) {
    SDL_Surface* s = Writable();
    if (s == nullptr) return;
    const std::uint32_t p = Pack(c);
    // Row by row, to leave any padding between rows alone.
    for (int y = 0; y < height_; ++y) std::fill(PixelAt(s, 0, y), PixelAt(s, 0, y) + width_, p);
}

// Versions start at 1 and Apply() sets derivedVersion_ to 0, so the two differ on first use and
// after each Apply(). Pixels written without Apply() leave cached copies as they were. No lock is
// taken, so calls deriving from one texture must not overlap.
void Texture::RefreshDerived() const {
    if (derivedVersion_ == version_) return;
    greyscale_.reset();
    silhouette_.reset();
    derivedVersion_ = version_;
}

std::shared_ptr<Texture> Texture::Greyscale() const {
    if (Pixels() == nullptr) return nullptr;
    RefreshDerived();
    if (!greyscale_) {
        greyscale_ = FromSurface(surface_.get(), name_ + " (greyscale)");
        if (!greyscale_) return nullptr;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245
                // + 500) / 1000 = 76, and white stays 255.
                Color32 c = GetPixel(x, y);
                // Rec. 601 luma, the weighting players read as "grey".
                auto l = static_cast<std::uint8_t>((c.r * 299 + c.g * 587 + c.b * 114 + 500) / 1000);
                greyscale_->SetPixel(x, y, Color32{l, l, l, c.a});
            }
        }
        // Taken over only when the copy is built; a later SetFilter() or SetWrap() on the original
        // does not reach a cached copy.
        greyscale_->SetFilter(filter_);
        greyscale_->SetWrap(wrap_);
    }
    return greyscale_;
}

std::shared_ptr<Texture> Texture::Silhouette() const {
    if (Pixels() == nullptr) return nullptr;
    RefreshDerived();
    if (!silhouette_) {
        silhouette_ = FromSurface(surface_.get(), name_ + " (silhouette)");
        if (!silhouette_) return nullptr;
        // Only alpha survives, so soft edges stay soft: {10, 20, 30, 128} becomes {255, 255, 255,
        // 128}.
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) silhouette_->SetPixel(x, y, Color32{255, 255, 255, GetPixel(x, y).a});
        silhouette_->SetFilter(filter_);
        silhouette_->SetWrap(wrap_);
    }
    return silhouette_;
}

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path) {
    if (surface == nullptr) {
        Log::Error(Fmt("Cannot save {0}: no picture", path));
        return false;
    }
    // Successful calls do not reset errno, so an older failure's reason could otherwise be added
    // to this one.
    errno = 0;
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        // SDL says only "Couldn't open"; the system's reason says why.
        std::string reason = IMG_GetError();
        if (errno != 0) reason += std::string(" (") + std::strerror(errno) + ")";
        Log::Error(Fmt("Cannot save {0}: {1}", path, reason));
        return false;
    }
    return true;
}

}  // namespace Korv
