#include <algorithm>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PixelKernels.h"

// The software device's uploaded textures: each picture converted once to
// the target's format, a band's view over the device's own pixels, and the
// SDL texture made only where SDL itself draws with it.
namespace Korv {

using namespace PixelKernels;

// The texture's entry (`found`, or a new one) with no pixels left in it; one
// of another size is replaced, as nothing of it can be reused.
SdlGraphicsDevice::Uploaded& SdlGraphicsDevice::EmptiedEntry(Cache& cache, Cache::iterator found,
                                                             const Texture* texture, int width, int height) {
    if (found != cache.end() && (found->second.width != width || found->second.height != height)) {
        FreeEntry(found->second);
        cache.erase(found);
        found = cache.end();
    }
    if (found == cache.end()) {
        Uploaded entry;
        entry.width = width;
        entry.height = height;
        found = cache.emplace(texture->Id(), entry).first;
    }
    FreePixels(found->second);
    return found->second;
}

SdlGraphicsDevice::Uploaded* SdlGraphicsDevice::Refresh(Cache& cache, const Texture* texture) {
    if (texture == nullptr) return nullptr;
    if (&cache != &cache_ && !texture->IsRenderTarget()) return RefreshBandView(cache, texture);
    auto it = cache.find(texture->Id());
    if (texture->IsRenderTarget()) {
        // A render target this device never drew into: nothing to show yet.
        return it == cache.end() ? nullptr : &it->second;
    }
    if (it != cache.end() && (it->second.version == texture->Version() || replaying_) &&
        !it->second.source.expired()) {
        return &it->second;
    }
    std::shared_ptr<SDL_Surface> held = texture->HeldPixels();
    if (held == nullptr) return nullptr;
    // The picture's own pixels, held while shown; a view of them, as a blit
    // changes the settings of the surface it reads.
    SDL_Surface* pixels = held.get();
    SDL_Surface* view = pixels->format->format == TargetFormat
                            ? SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, pixels->w, pixels->h, 32,
                                                                 pixels->pitch, TargetFormat)
                            : SDL_ConvertSurfaceFormat(pixels, TargetFormat, 0);
    SDL_Surface* scaling = view == nullptr ? nullptr
                                           : SDL_CreateRGBSurfaceWithFormatFrom(view->pixels, view->w, view->h, 32,
                                                                                view->pitch, TargetFormat);
    if (scaling == nullptr) {
        Log::Error(Fmt("Cannot upload texture {0}: {1}", texture->Name(), SDL_GetError()));
        if (view != nullptr) SDL_FreeSurface(view);
        return nullptr;
    }
    Uploaded& entry = EmptiedEntry(cache, it, texture, pixels->w, pixels->h);
    entry.pixels = view;
    entry.held = std::move(held);
    entry.uniform = IsUniform(view, entry.uniformTexel);
    // Made here, not on a band's thread, like everything a band reads.
    entry.scalingView = scaling;
    entry.textureStale = true;
    entry.version = texture->Version();
    entry.source = texture->weak_from_this();
    ++stats_.textureUploads;
    return &entry;
}

// A band's entry shows the device's own converted pixels through surfaces of
// its own (a blit changes the settings of the surface it reads): one copy of
// every picture in memory, however many bands draw it. Called for each band
// on the recording thread before the bands start, so on their threads it
// only finds what is there.
SdlGraphicsDevice::Uploaded* SdlGraphicsDevice::RefreshBandView(Cache& cache, const Texture* texture) {
    auto it = cache.find(texture->Id());
    if (it != cache.end() && it->second.version == texture->Version() && !it->second.source.expired())
        return &it->second;
    Uploaded* own = Refresh(cache_, texture);
    if (own == nullptr || own->pixels == nullptr) return nullptr;
    Uploaded& entry = EmptiedEntry(cache, it, texture, own->width, own->height);
    SDL_Surface* pixels = own->pixels;
    entry.pixels = SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, pixels->w, pixels->h, 32, pixels->pitch,
                                                      TargetFormat);
    entry.scalingView = SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, pixels->w, pixels->h, 32, pixels->pitch,
                                                           TargetFormat);
    if (entry.pixels == nullptr || entry.scalingView == nullptr) {
        FreePixels(entry);
        return nullptr;
    }
    entry.sharedPixels = pixels->pixels;
    entry.uniform = own->uniform;
    entry.uniformTexel = own->uniformTexel;
    entry.textureStale = true;
    entry.version = own->version;
    entry.source = own->source;
    return &entry;
}

SDL_Texture* SdlGraphicsDevice::Resolve(const Texture* texture) { return Resolve(renderer_, cache_, texture); }

SDL_Texture* SdlGraphicsDevice::Resolve(SDL_Renderer* renderer, Cache& cache, const Texture* texture) {
    Uploaded* entry = Refresh(cache, texture);
    if (entry == nullptr) return nullptr;
    if (texture->IsRenderTarget()) return entry->texture;
    if (entry->texture == nullptr) {
        entry->texture = SDL_CreateTexture(renderer, TargetFormat, SDL_TEXTUREACCESS_STATIC, entry->width, entry->height);
        if (entry->texture == nullptr) {
            Log::Error(Fmt("Cannot upload texture {0}: {1}", texture->Name(), SDL_GetError()));
            return nullptr;
        }
        entry->textureStale = true;
    }
    if (entry->textureStale && entry->pixels != nullptr) {
        SDL_UpdateTexture(entry->texture, nullptr, entry->pixels->pixels, entry->pixels->pitch);
        entry->textureStale = false;
    }
    // A window's renderer has the texture; only software targets blit from the pixels.
    if (surface_ == nullptr) FreePixels(*entry);
    return entry->texture;
}

void SdlGraphicsDevice::FreePixels(Uploaded& entry) {
    if (entry.scalingView != nullptr) SDL_FreeSurface(entry.scalingView);
    if (entry.pixels != nullptr) SDL_FreeSurface(entry.pixels);
    entry.scalingView = nullptr;
    entry.pixels = nullptr;
    entry.held.reset();
}

void SdlGraphicsDevice::FreeEntry(Uploaded& entry) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    FreePixels(entry);
}

void SdlGraphicsDevice::FreeCache(Cache& cache) {
    for (auto& [id, entry] : cache) FreeEntry(entry);
    cache.clear();
}

void SdlGraphicsDevice::DropReleased(Cache& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.source.expired()) {
            FreeEntry(it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlGraphicsDevice::DropReleasedTextures() {
    DropReleased(cache_);
    for (auto& band : bands_) DropReleased(band.cache);
}

}  // namespace Korv
