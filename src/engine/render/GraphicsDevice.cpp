/*
 * Draws frames through SDL's 2D renderer, either into a window or, in software, into a memory
 * surface. While Recording() holds, clears, clips, fills and geometry are appended to commands_
 * for FlushRecorded; otherwise they are carried out at once, on the surface by writing its pixels
 * directly where that is possible and else through SDL. target_ names the texture being drawn into
 * and is null for the window or surface itself. A clear of the surface is held back until the next
 * fill, geometry or Present, so that a fill covering it can cancel it. Direct pixel writes flush
 * SDL's queue first, because SDL batches its draws and would otherwise run older ones on top.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/SystemInfo.h"

#include <algorithm>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/render/BandWorkers.h"
#include "engine/render/PixelKernels.h"
#include "engine/render/SdlBlitter.h"
#include "engine/render/StretchCache.h"

// The device, its SDL renderer and target, clears and fills; the direct
// blits, pixel kernels, texture caches, recording and bands have files of
// their own beside this one.
namespace Korv {

using namespace PixelKernels;
using namespace SdlBlitter;

int GraphicsDevice::TargetWidth() const { return target_ ? target_->Width() : Width(); }
int GraphicsDevice::TargetHeight() const { return target_ ? target_->Height() : Height(); }

// ReadPixels hands over a surface that the caller owns, so it is freed here whether or not the PNG
// could be written.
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

namespace {

// The list is a local static, so it exists as soon as the first device registers, even during
// static initialisation. It holds plain pointers and owns nothing: the constructor and destructor
// below keep it correct. Nothing locks it, so devices must be created, destroyed and walked on one
// thread.
std::vector<GraphicsDevice*>& LiveDevices() {
    static std::vector<GraphicsDevice*> devices;
    return devices;
}

}  // namespace

GraphicsDevice::GraphicsDevice() { LiveDevices().push_back(this); }

GraphicsDevice::~GraphicsDevice() { std::erase(LiveDevices(), this); }

// Adds up what each live device dropped; with no devices the result is 0.
std::size_t GraphicsDevice::ReleaseUnusedTexturesOnAllDevices() {
    std::size_t dropped = 0;
    for (GraphicsDevice* device : LiveDevices()) dropped += device->ReleaseUnusedTextures();
    return dropped;
}

// ---- SDL device -------------------------------------------------------------

void SdlGraphicsDevice::ReportMaxTextureSize() const {
    // The smaller side is reported, so that a square texture of that size fits: limits of 16384 x
    // 8192 give 8192. If the query fails, the value reported earlier stays.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return;
    // The software renderer reports 0: no limit of its own.
    SystemInfo::SetMaxTextureSize(std::min(info.max_texture_width, info.max_texture_height));
}

// Counts by comparing cache sizes before and after the drop. The device and each band have a cache
// of their own, so one texture released from the device and two bands counts as 3.
std::size_t SdlGraphicsDevice::ReleaseUnusedTextures() {
    std::size_t before = cache_.size();
    for (auto& band : bands_) before += band.cache.size();
    DropReleasedTextures();
    std::size_t after = cache_.size();
    for (auto& band : bands_) after += band.cache.size();
    return before - after;
}

std::unique_ptr<SdlGraphicsDevice> SdlGraphicsDevice::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error(Fmt("Cannot create an offscreen target of {0} x {1} pixels", width, height));
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, TargetFormat);
    if (surface == nullptr) {
        Log::Error(Fmt("Cannot create an offscreen target: {0}", SDL_GetError()));
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(Fmt("Cannot create the software renderer: {0}", SDL_GetError()));
        // No device owns the surface yet, so this failure path has to free it. From the
        // assignments below on, the device's destructor does.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlGraphicsDevice> device(new SdlGraphicsDevice());
    device->renderer_ = renderer;
    device->surface_ = surface;
    // Only offscreen devices get a stretch cache here; a window device leaves the pointer alone,
    // which is why Present tests it.
    device->stretches_ = new Stretches(MaxStretchBytes);
    device->ReportMaxTextureSize();
    return device;
}

// The window stays the caller's: the device keeps the pointer for presenting and its destructor
// does not destroy it. A null window gives null without a log entry.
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
    device->ReportMaxTextureSize();
    return device;
}

// The order matters. SDL_DestroyRenderer also frees the renderer's textures, so cached ones must
// go while it is still alive, and the software renderer draws into surface_, so the surface goes
// last.
SdlGraphicsDevice::~SdlGraphicsDevice() {
    FreeBands();
    FreeCache(cache_);
    delete stretches_;
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

const char* SdlGraphicsDevice::DriverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
    return info.name;
}

// An offscreen device answers from its surface. A window device asks SDL for the output size in
// pixels, which can differ from the window's size on high-density displays; w stays 0 if the query
// fails.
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


bool SdlGraphicsDevice::SetRenderTarget(const TexturePtr& target) {
    // Commands recorded so far belong to the target in use until now, so they are drawn before the
    // switch.
    if (target && Recording()) FlushRecorded();
    if (!target) {
        // target_ is reset before Recording() is asked again, so the answer is for the state
        // without a texture target. The clip is then recorded afresh because SetClip may have
        // changed it while the texture was being drawn into.
        const bool resumes = target_ != nullptr;
        target_.reset();
        if (resumes && Recording()) {
            // Recording resumes: with the clip the device has now.
            Command c;
            c.kind = clipped_ ? Command::Kind::Clip : Command::Kind::NoClip;
            c.rect = clip_;
            commands_.push_back(std::move(c));
        }
        return SDL_SetRenderTarget(renderer_, nullptr) == 0;
    }
    if (!target->IsRenderTarget()) {
        Log::Error(Fmt("Texture {0} is not a render target", target->Name()));
        return false;
    }
    // The SDL texture behind a render target is made on first use and found by the target's id
    // afterwards, so its picture survives switching away and back for as long as the entry stays
    // cached.
    auto it = cache_.find(target->Id());
    if (it == cache_.end()) {
        SDL_Texture* created = SDL_CreateTexture(renderer_, TargetFormat, SDL_TEXTUREACCESS_TARGET, target->Width(),
                                                 target->Height());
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
    // target_ changes only after SDL has accepted the switch. On failure it still names the
    // previous target.
    if (SDL_SetRenderTarget(renderer_, it->second.texture) != 0) {
        Log::Error(Fmt("Cannot draw into {0}: {1}", target->Name(), SDL_GetError()));
        return false;
    }
    target_ = target;
    return true;
}

// clipped_ and clip_ are updated even while recording, because Clear and SetRenderTarget read them
// at that time. A null rect leaves the old rectangle in clip_, so clip_ means something only while
// clipped_ is true.
void SdlGraphicsDevice::SetClip(const PixelRect* rect) {
    clipped_ = rect != nullptr;
    if (rect != nullptr) clip_ = *rect;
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
    if (Deferring() && !clipped_ && !commands_.empty()) {
        // Everything before an unclipped clear is covered: forget it unread.
        bool sawFrame = false;
        // A dropped list counts as a skipped frame only if it held geometry; one with nothing but
        // clears, fills and clips does not.
        for (const Command& c : commands_) sawFrame = sawFrame || c.kind == Command::Kind::Geometry;
        if (sawFrame) ++framesSkipped_;
        commands_.clear();
        // Commands refer to these arrays by offset, so the arrays are emptied together with the
        // command list.
        recordedVertices_.clear();
        recordedIndices_.clear();
        recordedPixels_ = 0;
        replayClipped_ = false;
    }
    if (Recording()) {
        Command cmd;
        cmd.kind = Command::Kind::Clear;
        cmd.color = color;
        commands_.push_back(std::move(cmd));
        return;
    }
    // The clear is only noted. A second clear before any drawing replaces the colour, and a fill
    // of the whole surface makes the clear needless, so its pixels are written once instead of
    // twice.
    if (surface_ != nullptr && !target_) {
        clearWaits_ = true;
        waitingClear_ = color;
        return;
    }
    Color32 c = color.ToColor32();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// Clear sets the flag only when there is a surface_, so a window device returns at the first line
// and never reaches the surface_ dereferences. The 0 passed as y0 means that row 0 of the surface
// is row 0 of the frame.
void SdlGraphicsDevice::DrawWaitingClear() {
    if (!clearWaits_) return;
    clearWaits_ = false;
    ClearSoft(SoftTarget{renderer_, surface_, &cache_, stretches_, clip_, clipped_, 0, true, surface_->w, surface_->h},
              waitingClear_);
}

// The same for a SoftTarget that carries its own waiting clear, independent of the device's flag.
void SdlGraphicsDevice::DrawWaitingClear(SoftTarget& t) {
    if (!t.clearWaits) return;
    t.clearWaits = false;
    ClearSoft(t, t.waitingClear);
}

// SDL's software renderer clears the whole surface, whatever the clip, and
// fills a rectangle cut by the clip with the colour as the surface stores
// it. Doing that here (after whatever SDL has queued) saves SDL's general
// fill, which costs about ten instructions a pixel.
void SdlGraphicsDevice::ClearSoft(const SoftTarget& t, const Color& color) {
    SDL_RenderFlush(t.renderer);
    const Color32 c = color.ToColor32();
    FillPixels(t.surface, {0, 0, t.surface->w, t.surface->h}, SDL_MapRGBA(t.surface->format, c.r, c.g, c.b, c.a));
}

namespace {

// What FillSoft fills of `rect`: the target's pixels in the clip; false when none.
bool SoftFillArea(SDL_Surface* surface, bool clipped, const PixelRect& clipRect, int y0, const PixelRect& rect,
                  SDL_Rect& r) {
    // Rectangles and clip are in frame coordinates, and y0 is the frame row held by the surface's
    // row 0. With y0 = 100, a surface of 200 x 50 and no clip, the rect {10, 90, 20, 30} moves to
    // y = -10 and is cut to {10, 0, 20, 20}.
    SDL_Rect area{0, 0, surface->w, surface->h};
    if (clipped) {
        const SDL_Rect clip{clipRect.x, clipRect.y - y0, clipRect.w, clipRect.h};
        if (!SDL_IntersectRect(&area, &clip, &area)) return false;
    }
    r = {rect.x, rect.y - y0, rect.w, rect.h};
    return SDL_IntersectRect(&r, &area, &r) == SDL_TRUE;
}

}  // namespace

// False means that nothing was done and the caller must draw the fill itself. True means finished,
// which includes a rectangle lying wholly outside the clip or surface.
bool SdlGraphicsDevice::FillSoft(const SoftTarget& t, const PixelRect& rect, const Color& color) {
    // SDL widens an empty rectangle to one pixel: left to SDL.
    if (rect.w <= 0 || rect.h <= 0) return false;
    SDL_RenderFlush(t.renderer);
    SDL_Rect r;
    if (!SoftFillArea(t.surface, t.clipped, t.clip, t.y0, rect, r)) return true;
    const Color32 c = color.ToColor32();
    // The mapped colour replaces the pixels, alpha included; nothing is blended.
    FillPixels(t.surface, r, SDL_MapRGBA(t.surface->format, c.r, c.g, c.b, c.a));
    return true;
}

// Tells whether FillSoft would write the entire surface. On 640 x 480 without a clip, {-10, -10,
// 700, 500} is cut to {0, 0, 640, 480} and passes; a clip of {0, 0, 320, 480} leaves a width of
// 320 and fails.
bool SdlGraphicsDevice::FillsAll(const SoftTarget& t, const PixelRect& rect) {
    SDL_Rect r;
    return rect.w > 0 && rect.h > 0 && SoftFillArea(t.surface, t.clipped, t.clip, t.y0, rect, r) && r.x == 0 &&
           r.y == 0 && r.w == t.surface->w && r.h == t.surface->h;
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
    if (surface_ != nullptr && !target_) {
        SoftTarget t{renderer_, surface_, &cache_, stretches_, clip_, clipped_, 0, true, surface_->w, surface_->h};
        // This test has to come before DrawWaitingClear, which would otherwise write pixels that
        // the fill replaces at once.
        if (clearWaits_ && FillsAll(t, rect)) clearWaits_ = false;  // covered
        DrawWaitingClear();
        if (FillSoft(t, rect, color)) return;
    }
    DrawWaitingClear();
    Color32 c = color.ToColor32();
    // Blending is off so that SDL stores the colour as FillSoft does, whatever mode the previous
    // draw left set.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(renderer_, &r);
}

// Tries the routes from cheapest to most general: record, direct blit onto the surface, additive
// fill into a texture, and finally SDL_RenderGeometry. A route that returns false must have drawn
// nothing, since the next one draws the whole geometry.
void SdlGraphicsDevice::DrawGeometry(const Texture* texture, BlendMode blend, const SDL_Vertex* vertices,
                                     int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    if (!Recording()) DrawWaitingClear();
    if (Recording()) {
        if (Deferring() && texture != nullptr && !texture->IsRenderTarget()) KeepForReplay(texture);
        Command c;
        c.kind = Command::Kind::Geometry;
        // The command shares ownership, so the texture outlives the caller's use of it until the
        // command is gone. For a texture not held by a shared_ptr, lock() gives null.
        if (texture != nullptr) c.texture = texture->weak_from_this().lock();
        c.blend = blend;
        // Offsets are stored rather than pointers because the arrays reallocate as they grow.
        // Indices are copied unchanged and count from the command's own first vertex: a quad
        // recorded after 100 vertices has firstVertex 100 and still uses indices 0 to 3.
        c.firstVertex = recordedVertices_.size();
        c.vertexCount = static_cast<std::size_t>(vertexCount);
        c.firstIndex = recordedIndices_.size();
        c.indexCount = indices != nullptr ? static_cast<std::size_t>(indexCount) : 0;
        // Only bands need to know what is blitted (and where).
        if (!bands_.empty()) Bin(c, vertices, vertexCount, indices, indexCount);
        recordedVertices_.insert(recordedVertices_.end(), vertices, vertices + vertexCount);
        if (indices != nullptr) recordedIndices_.insert(recordedIndices_.end(), indices, indices + indexCount);
        commands_.push_back(std::move(c));
        ++stats_.drawCalls;
        stats_.triangles += (indices != nullptr ? indexCount : vertexCount) / 3;
        return;
    }
    if (surface_ != nullptr && !target_) {
        SoftTarget t{renderer_, surface_, &cache_, stretches_, clip_, clipped_, 0, true, surface_->w, surface_->h};
        if (DrawDirect(t, texture, blend, vertices, vertexCount, indices, indexCount, 0, pending_)) {
            ++stats_.drawCalls;
            stats_.triangles += indexCount / 3;
            return;
        }
    }
    if (target_ && blend == BlendMode::Additive && FillAddedUniform(texture, vertices, vertexCount, indices, indexCount)) {
        ++stats_.drawCalls;
        stats_.triangles += indexCount / 3;
        return;
    }
    SDL_Texture* sdlTexture = Resolve(texture);
    // A texture that cannot be resolved skips the draw, since a null SDL texture would draw the
    // triangles in plain vertex colours.
    if (texture != nullptr && sdlTexture == nullptr) return;
    if (sdlTexture != nullptr) {
        // Blend and scale mode are state of the SDL texture, which draws with different modes
        // share, so both are set before each draw.
        SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
        SDL_SetTextureScaleMode(sdlTexture,
                                texture->Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
        // Without a texture, SDL_RenderGeometry takes the blend mode from the renderer's draw
        // state.
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    if (SDL_RenderGeometry(renderer_, sdlTexture, vertices, vertexCount, indices, indexCount) != 0) {
        Log::Error(Fmt("Drawing failed: {0}", SDL_GetError()));
        return;
    }
    ++stats_.drawCalls;
    stats_.triangles += (indices != nullptr ? indexCount : vertexCount) / 3;
}

// SDL copies each such quad into a render target through a stretched
// picture of the quad's size when it is scaled, made afresh for every copy,
// and re-links its blitter whenever the tint changes: an allocation or more
// per spark and frame. Every texel being the same, the copy is SDL's additive
// fill of the copy's rectangle in the modulated colour (the fill
// premultiplies and adds as the copy does).
bool SdlGraphicsDevice::FillAddedUniform(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                                         const int* indices, int indexCount) {
    // Works on indexed quads only, six indices each. Any other input returns false, leaving the
    // draw to the general path.
    if (texture == nullptr || texture->IsRenderTarget() || indices == nullptr || indexCount % 6 != 0) return false;
    const Uploaded* entry = Refresh(cache_, texture);
    if (entry == nullptr || !entry->uniform) return false;
    // All or none, so the quads keep their order.
    for (int i = 0; i < indexCount; i += 6) {
        SdlBlitter::RectQuad q;
        if (!SdlBlitter::QuadShaped(indices + i, vertexCount) ||
            !SdlBlitter::AsRectQuad(vertices, indices + i, entry->width, entry->height, q))
            return false;
    }
    const Uint32 texel = entry->uniformTexel;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    for (int i = 0; i < indexCount; i += 6) {
        SdlBlitter::RectQuad q;
        SdlBlitter::AsRectQuad(vertices, indices + i, entry->width, entry->height, q);
        // Multiplies a texel channel by the tint and rounds down: 200 tinted by 128 is 25600 /
        // 255, giving 100. The shifts below read the texel as alpha in the top byte, then red,
        // green and blue.
        const auto mod = [](Uint32 channel, Uint8 by) { return static_cast<Uint8>(channel * by / 255); };
        SDL_SetRenderDrawColor(renderer_, mod((texel >> 16) & 255, q.color.r), mod((texel >> 8) & 255, q.color.g),
                               mod(texel & 255, q.color.b), mod(texel >> 24, q.color.a));
        SDL_RenderFillRect(renderer_, &q.dst);
    }
    return true;
}

void SdlGraphicsDevice::Present() {
    DrawWaitingClear();
    // While deferring, the recorded frame stays undrawn: ReadPixels can still flush it, and an
    // unclipped Clear can discard it.
    if (!Deferring()) FlushRecorded();
    if (window_ != nullptr) SDL_RenderPresent(renderer_);
    else SDL_RenderFlush(renderer_);
    DropReleasedTextures();
    if (stretches_ != nullptr) stretches_->EndFrame();
}

// Returns a new RGBA surface that the caller must free, or null on failure. A null target reads
// the window or surface itself.
SDL_Surface* SdlGraphicsDevice::ReadPixels(const TexturePtr& target) {
    FlushRecorded();
    // The shared pointer keeps the former target alive while another is read; at the end it is
    // bound again, but only if the read switched away from it.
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

}  // namespace Korv
