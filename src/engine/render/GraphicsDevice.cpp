#include "engine/render/GraphicsDevice.h"

#include <algorithm>
#include <thread>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

int GraphicsDevice::TargetWidth() const { return target_ ? target_->Width() : Width(); }
int GraphicsDevice::TargetHeight() const { return target_ ? target_->Height() : Height(); }

bool GraphicsDevice::SaveScreenshot(const std::string& path, const TexturePtr& target) {
    SDL_Surface* pixels = ReadPixels(target);
    if (pixels == nullptr) {
        Log::Error(Fmt("Cannot save screenshot {0}: the frame cannot be read", path));
        return false;
    }
    bool ok = SaveSurfacePng(pixels, path);
    SDL_FreeSurface(pixels);
    return ok;
}

// ---- SDL device -------------------------------------------------------------

std::unique_ptr<SdlGraphicsDevice> SdlGraphicsDevice::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error(Fmt("Cannot create an offscreen target of {0} x {1} pixels", width, height));
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(Fmt("Cannot create an offscreen target: {0}", SDL_GetError()));
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(Fmt("Cannot create the software renderer: {0}", SDL_GetError()));
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlGraphicsDevice> device(new SdlGraphicsDevice());
    device->renderer_ = renderer;
    device->surface_ = surface;
    return device;
}

std::unique_ptr<SdlGraphicsDevice> SdlGraphicsDevice::CreateForWindow(SDL_Window* window, bool vsync) {
    if (window == nullptr) return nullptr;
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer == nullptr) {
        // No GPU (a plain X server, a VM): draw in software onto the window.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (renderer == nullptr) {
        Log::Error(Fmt("Cannot create a renderer for the window: {0}", SDL_GetError()));
        return nullptr;
    }
    std::unique_ptr<SdlGraphicsDevice> device(new SdlGraphicsDevice());
    device->renderer_ = renderer;
    device->window_ = window;
    return device;
}

SdlGraphicsDevice::~SdlGraphicsDevice() {
    FreeBands();
    for (auto& [id, entry] : cache_) SDL_DestroyTexture(entry.texture);
    cache_.clear();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

const char* SdlGraphicsDevice::DriverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
    return info.name;
}

int SdlGraphicsDevice::Width() const {
    if (surface_ != nullptr) return surface_->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlGraphicsDevice::Height() const {
    if (surface_ != nullptr) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

SDL_Texture* SdlGraphicsDevice::Resolve(const Texture* texture) { return Resolve(renderer_, cache_, texture); }

SDL_Texture* SdlGraphicsDevice::Resolve(SDL_Renderer* renderer, Cache& cache_, const Texture* texture) {
    if (texture == nullptr) return nullptr;
    auto it = cache_.find(texture->Id());
    if (it != cache_.end() && it->second.version == texture->Version() && !it->second.source.expired()) {
        return it->second.texture;
    }
    if (texture->IsRenderTarget()) {
        // A render target this device never drew into: nothing to show yet.
        if (it == cache_.end()) return nullptr;
        return it->second.texture;
    }
    SDL_Surface* pixels = texture->Surface();
    if (pixels == nullptr) return nullptr;
    if (it != cache_.end() && (it->second.width != pixels->w || it->second.height != pixels->h)) {
        SDL_DestroyTexture(it->second.texture);
        cache_.erase(it);
        it = cache_.end();
    }
    if (it == cache_.end()) {
        // The target's own format: SDL's blitters have fast paths only
        // between equal formats.
        SDL_Texture* created =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
        if (created == nullptr) {
            Log::Error(Fmt("Cannot upload texture {0}: {1}", texture->Name(), SDL_GetError()));
            return nullptr;
        }
        Uploaded entry;
        entry.texture = created;
        entry.width = pixels->w;
        entry.height = pixels->h;
        it = cache_.emplace(texture->Id(), entry).first;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    if (converted == nullptr) {
        Log::Error(Fmt("Cannot upload texture {0}: {1}", texture->Name(), SDL_GetError()));
        return nullptr;
    }
    SDL_UpdateTexture(it->second.texture, nullptr, converted->pixels, converted->pitch);
    SDL_FreeSurface(converted);
    it->second.version = texture->Version();
    it->second.source = texture->weak_from_this();
    ++stats_.textureUploads;
    return it->second.texture;
}

bool SdlGraphicsDevice::SetRenderTarget(const TexturePtr& target) {
    if (target && Recording()) FlushRecorded();
    if (!target) {
        target_.reset();
        return SDL_SetRenderTarget(renderer_, nullptr) == 0;
    }
    if (!target->IsRenderTarget()) {
        Log::Error(Fmt("Texture {0} is not a render target", target->Name()));
        return false;
    }
    auto it = cache_.find(target->Id());
    if (it == cache_.end()) {
        SDL_Texture* created = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                 target->Width(), target->Height());
        if (created == nullptr) {
            Log::Error(Fmt("Cannot create render target {0}: {1}", target->Name(), SDL_GetError()));
            return false;
        }
        SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
        Uploaded entry;
        entry.texture = created;
        entry.version = target->Version();
        entry.source = target;
        entry.width = target->Width();
        entry.height = target->Height();
        it = cache_.emplace(target->Id(), entry).first;
    }
    if (SDL_SetRenderTarget(renderer_, it->second.texture) != 0) {
        Log::Error(Fmt("Cannot draw into {0}: {1}", target->Name(), SDL_GetError()));
        return false;
    }
    target_ = target;
    return true;
}

void SdlGraphicsDevice::SetClip(const PixelRect* rect) {
    if (Recording()) {
        Command c;
        c.kind = rect ? Command::Kind::Clip : Command::Kind::NoClip;
        if (rect) c.rect = *rect;
        commands_.push_back(std::move(c));
        return;
    }
    if (rect == nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{rect->x, rect->y, rect->w, rect->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlGraphicsDevice::Clear(const Color& color) {
    if (Recording()) {
        Command cmd;
        cmd.kind = Command::Kind::Clear;
        cmd.color = color;
        commands_.push_back(std::move(cmd));
        return;
    }
    Color32 c = color.ToColor32();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlGraphicsDevice::FillRect(const PixelRect& rect, const Color& color) {
    if (Recording()) {
        Command cmd;
        cmd.kind = Command::Kind::Fill;
        cmd.rect = rect;
        cmd.color = color;
        commands_.push_back(std::move(cmd));
        return;
    }
    Color32 c = color.ToColor32();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(renderer_, &r);
}

void SdlGraphicsDevice::DrawGeometry(const Texture* texture, BlendMode blend, const SDL_Vertex* vertices,
                                     int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    if (Recording()) {
        Command c;
        c.kind = Command::Kind::Geometry;
        if (texture != nullptr) c.texture = texture->weak_from_this().lock();
        c.blend = blend;
        c.firstVertex = recordedVertices_.size();
        c.vertexCount = static_cast<std::size_t>(vertexCount);
        c.firstIndex = recordedIndices_.size();
        c.indexCount = indices != nullptr ? static_cast<std::size_t>(indexCount) : 0;
        recordedVertices_.insert(recordedVertices_.end(), vertices, vertices + vertexCount);
        if (indices != nullptr) recordedIndices_.insert(recordedIndices_.end(), indices, indices + indexCount);
        commands_.push_back(std::move(c));
        ++stats_.drawCalls;
        stats_.triangles += (indices != nullptr ? indexCount : vertexCount) / 3;
        return;
    }
    SDL_Texture* sdlTexture = Resolve(texture);
    if (texture != nullptr && sdlTexture == nullptr) return;
    if (sdlTexture != nullptr) {
        SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
        SDL_SetTextureScaleMode(sdlTexture,
                                texture->Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    if (SDL_RenderGeometry(renderer_, sdlTexture, vertices, vertexCount, indices, indexCount) != 0) {
        Log::Error(Fmt("Drawing failed: {0}", SDL_GetError()));
        return;
    }
    ++stats_.drawCalls;
    stats_.triangles += (indices != nullptr ? indexCount : vertexCount) / 3;
}

void SdlGraphicsDevice::Present() {
    FlushRecorded();
    if (window_ != nullptr) SDL_RenderPresent(renderer_);
    else SDL_RenderFlush(renderer_);
    DropReleasedTextures();
}

void SdlGraphicsDevice::DropReleased(Cache& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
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

// ---- parallel bands ---------------------------------------------------------

void SdlGraphicsDevice::FreeBands() {
    for (auto& band : bands_) {
        for (auto& [id, entry] : band.cache) SDL_DestroyTexture(entry.texture);
        if (band.renderer != nullptr) SDL_DestroyRenderer(band.renderer);
        if (band.view != nullptr) SDL_FreeSurface(band.view);
    }
    bands_.clear();
}

int SdlGraphicsDevice::SuggestedBands() {
    unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores / 2, 1u, 8u));
}

void SdlGraphicsDevice::SetParallelBands(int bands) {
    if (surface_ == nullptr) return;
    FlushRecorded();
    FreeBands();
    int h = surface_->h;
    bands = std::clamp(bands, 1, std::max(1, h / 32));
    if (bands <= 1) return;
    int bandHeight = (h + bands - 1) / bands;
    for (int y0 = 0; y0 < h; y0 += bandHeight) {
        Band band;
        band.y0 = y0;
        int rows = std::min(bandHeight, h - y0);
        // A view into the shared surface: each band's renderer writes only
        // its own rows.
        band.view = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<std::uint8_t*>(surface_->pixels) + y0 * surface_->pitch,
                                                       surface_->w, rows, 32, surface_->pitch, SDL_PIXELFORMAT_ARGB8888);
        band.renderer = band.view ? SDL_CreateSoftwareRenderer(band.view) : nullptr;
        if (band.renderer == nullptr) {
            Log::Error(Fmt("Cannot split the offscreen target: {0}", SDL_GetError()));
            if (band.view != nullptr) SDL_FreeSurface(band.view);
            FreeBands();
            return;
        }
        bands_.push_back(std::move(band));
    }
}

void SdlGraphicsDevice::Execute(SDL_Renderer* renderer, Cache& cache, const Command& c, int y0, int rows,
                                std::vector<SDL_Vertex>& scratch, std::vector<int>& bandIndices) {
    switch (c.kind) {
        case Command::Kind::Clip: {
            SDL_Rect r{c.rect.x, c.rect.y - y0, c.rect.w, c.rect.h};
            SDL_RenderSetClipRect(renderer, &r);
            break;
        }
        case Command::Kind::NoClip:
            SDL_RenderSetClipRect(renderer, nullptr);
            break;
        case Command::Kind::Clear: {
            Color32 k = c.color.ToColor32();
            SDL_SetRenderDrawColor(renderer, k.r, k.g, k.b, k.a);
            SDL_RenderClear(renderer);
            break;
        }
        case Command::Kind::Fill: {
            Color32 k = c.color.ToColor32();
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, k.r, k.g, k.b, k.a);
            SDL_Rect r{c.rect.x, c.rect.y - y0, c.rect.w, c.rect.h};
            SDL_RenderFillRect(renderer, &r);
            break;
        }
        case Command::Kind::Geometry: {
            SDL_Texture* t = Resolve(renderer, cache, c.texture.get());
            if (c.texture && t == nullptr) break;
            if (t != nullptr) {
                SDL_SetTextureBlendMode(t, ToSdl(c.blend));
                SDL_SetTextureScaleMode(t, c.texture->Filter() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                     : SDL_ScaleModeLinear);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, ToSdl(c.blend));
            }
            const SDL_Vertex* source = recordedVertices_.data() + c.firstVertex;
            scratch.assign(source, source + c.vertexCount);
            if (y0 != 0)
                for (auto& v : scratch) v.position.y -= static_cast<float>(y0);
            if (c.indexCount == 0 || rows <= 0) {
                const int* indices = c.indexCount > 0 ? recordedIndices_.data() + c.firstIndex : nullptr;
                SDL_RenderGeometry(renderer, t, scratch.data(), static_cast<int>(scratch.size()), indices,
                                   static_cast<int>(c.indexCount));
                break;
            }
            // A band draws only the quads (or triangles) that reach into its
            // rows, keeping each quad's six indices together so SDL still
            // sees it as a rectangle.
            const int* all = recordedIndices_.data() + c.firstIndex;
            std::size_t group = c.indexCount % 6 == 0 ? 6 : 3;
            bandIndices.clear();
            for (std::size_t i = 0; i + group <= c.indexCount; i += group) {
                float lo = 1e30f, hi = -1e30f;
                for (std::size_t k = 0; k < group; ++k) {
                    float y = scratch[static_cast<std::size_t>(all[i + k])].position.y;
                    lo = std::min(lo, y);
                    hi = std::max(hi, y);
                }
                if (hi < 0 || lo > static_cast<float>(rows)) continue;
                bandIndices.insert(bandIndices.end(), all + i, all + i + group);
            }
            if (!bandIndices.empty())
                SDL_RenderGeometry(renderer, t, scratch.data(), static_cast<int>(scratch.size()), bandIndices.data(),
                                   static_cast<int>(bandIndices.size()));
            break;
        }
    }
}

void SdlGraphicsDevice::RunBand(Band& band) {
    std::vector<SDL_Vertex> scratch;
    std::vector<int> indices;
    int rows = band.view->h;
    for (const Command& c : commands_) Execute(band.renderer, band.cache, c, band.y0, rows, scratch, indices);
    SDL_RenderFlush(band.renderer);
}

void SdlGraphicsDevice::FlushRecorded() {
    if (commands_.empty()) return;
    bool usesTargets = false;
    for (const Command& c : commands_)
        usesTargets = usesTargets || (c.texture && c.texture->IsRenderTarget());
    if (usesTargets) {
        // Render targets live on the main renderer only: draw this frame there.
        std::vector<SDL_Vertex> scratch;
        std::vector<int> indices;
        for (const Command& c : commands_) Execute(renderer_, cache_, c, 0, 0, scratch, indices);
        SDL_RenderFlush(renderer_);
    } else {
        // Uploads happen here, on one thread; the bands then only draw.
        for (Band& band : bands_)
            for (const Command& c : commands_)
                if (c.texture) Resolve(band.renderer, band.cache, c.texture.get());
        std::vector<std::thread> workers;
        workers.reserve(bands_.size());
        for (std::size_t i = 1; i < bands_.size(); ++i) workers.emplace_back([this, i] { RunBand(bands_[i]); });
        RunBand(bands_[0]);
        for (auto& w : workers) w.join();
    }
    commands_.clear();
    recordedVertices_.clear();
    recordedIndices_.clear();
}

SDL_Surface* SdlGraphicsDevice::ReadPixels(const TexturePtr& target) {
    FlushRecorded();
    TexturePtr previous = target_;
    if (target && target != previous && !SetRenderTarget(target)) return nullptr;
    if (!target && previous) SetRenderTarget(nullptr);
    SDL_RenderFlush(renderer_);
    int w = TargetWidth(), h = TargetHeight();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out != nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
            Log::Error(Fmt("Cannot read the frame: {0}", SDL_GetError()));
            SDL_FreeSurface(out);
            out = nullptr;
        }
    }
    if (target_ != previous) SetRenderTarget(previous);
    return out;
}

// ---- null device ------------------------------------------------------------

bool NullGraphicsDevice::SetRenderTarget(const TexturePtr& target) {
    if (target && !target->IsRenderTarget()) return false;
    target_ = target;
    return true;
}

void NullGraphicsDevice::DrawGeometry(const Texture* texture, BlendMode blend, const SDL_Vertex* vertices,
                                      int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    Call call;
    if (texture != nullptr) {
        call.textureId = texture->Id();
        call.textureName = texture->Name();
    }
    call.blend = blend;
    call.vertexCount = vertexCount;
    call.indexCount = indexCount;
    if (recordVertices_) call.vertices.assign(vertices, vertices + vertexCount);
    calls_.push_back(std::move(call));
    ++stats_.drawCalls;
    stats_.triangles += (indices != nullptr ? indexCount : vertexCount) / 3;
}

}  // namespace Korv
