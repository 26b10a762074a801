/*
 * Lets several software renderers draw into one offscreen surface, each confined to its own strip
 * of rows. SetParallelBands drops any earlier split, builds a view, a canvas and a renderer for
 * each strip, and creates the workers last, once the bands they serve are complete. RunBand then
 * goes through the whole command list for one strip and picks up the draws binned for it. The
 * bands share the pixels, the commands and the cache of stretched pictures, so clip rectangles and
 * slot numbers keep them apart.
 */
#include <algorithm>
#include <thread>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/render/BandWorkers.h"
#include "engine/render/PixelKernels.h"
#include "engine/render/StretchCache.h"

// Splitting the offscreen target into horizontal bands drawn on threads of
// their own.
namespace Korv {

using namespace PixelKernels;

void SdlGraphicsDevice::FreeBands() {
    // The workers hold a reference to this device, so they go before the bands they work on.
    delete workers_;
    workers_ = nullptr;
    for (auto& band : bands_) {
        FreeCache(band.cache);
        if (band.renderer != nullptr) SDL_DestroyRenderer(band.renderer);
        if (band.canvas != nullptr) SDL_FreeSurface(band.canvas);
        if (band.view != nullptr) SDL_FreeSurface(band.view);
    }
    bands_.clear();
    binned_.clear();
    if (stretches_ != nullptr) stretches_->SetSlots(1);
}

int SdlGraphicsDevice::SuggestedBands() {
    unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores / 2, 1u, 8u));
}

void SdlGraphicsDevice::SetParallelBands(int bands) {
    if (surface_ == nullptr) return;
    // What is already recorded is flushed while the old bands still exist.
    FlushRecorded();
    FreeBands();
    int h = surface_->h;
    bands = std::clamp(bands, 1, std::max(1, h / 32));
    if (bands <= 1) return;
    // Rounded up, so the loop makes no more bands than asked for: 100 rows in 3 bands give 34, 34
    // and 32.
    int bandHeight = (h + bands - 1) / bands;
    bandHeight_ = bandHeight;
    for (int y0 = 0; y0 < h; y0 += bandHeight) {
        Band band;
        band.y0 = y0;
        int rows = std::min(bandHeight, h - y0);
        // A view into the shared surface: each band's renderer writes only
        // its own rows.
        band.view = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<std::uint8_t*>(surface_->pixels) + y0 * surface_->pitch,
                                                       surface_->w, rows, 32, surface_->pitch, TargetFormat);
        // The canvas spans the whole surface, so the renderer keeps the target's coordinates,
        // while the view starts at row y0.
        band.canvas = band.view ? SDL_CreateRGBSurfaceWithFormatFrom(surface_->pixels, surface_->w, h, 32,
                                                                     surface_->pitch, TargetFormat)
                                : nullptr;
        band.renderer = band.canvas ? SDL_CreateSoftwareRenderer(band.canvas) : nullptr;
        if (band.renderer == nullptr) {
            Log::Error(Fmt("Cannot split the offscreen target: {0}", SDL_GetError()));
            // This band is not in bands_ yet, so FreeBands would miss its surfaces.
            if (band.canvas != nullptr) SDL_FreeSurface(band.canvas);
            if (band.view != nullptr) SDL_FreeSurface(band.view);
            FreeBands();
            return;
        }
        band.slot = static_cast<int>(bands_.size());
        bands_.push_back(std::move(band));
    }
    // The bands share one cache of stretched pictures, each with a slot.
    stretches_->SetSlots(static_cast<int>(bands_.size()));
    // A square table: the entry for a share and a slot is at share * bands + slot.
    binned_.resize(bands_.size() * bands_.size());
    workers_ = new Workers(*this);
}

void SdlGraphicsDevice::ClipBandRenderer(const Band& band, const PixelRect* clip) {
    SDL_Rect r{0, band.y0, surface_->w, band.view->h};
    if (clip != nullptr) {
        const SDL_Rect c{clip->x, clip->y, clip->w, clip->h};
        // A clip that misses the band becomes an empty rectangle; a null one would turn SDL's
        // clipping off.
        if (!SDL_IntersectRect(&r, &c, &r)) r = {0, band.y0, 0, 0};
    }
    SDL_RenderSetClipRect(band.renderer, &r);
}

void SdlGraphicsDevice::RunBand(Band& band) {
    std::vector<SDL_Vertex> scratch;
    std::vector<int> indices;
    int rows = band.view->h;
    SoftTarget t{band.renderer,  band.view,   &band.cache, stretches_,  replayClip_,
                 replayClipped_, band.y0,     false,       surface_->w, surface_->h, band.slot};
    ClipBandRenderer(band, t.clipped ? &t.clip : nullptr);
    // This band's binned draws, share after share, come in command order.
    const std::size_t shares = bands_.size(), slot = static_cast<std::size_t>(band.slot);
    std::size_t share = 0, next = 0;
    for (std::size_t k = 0; k < commands_.size(); ++k) {
        const Command& c = commands_[k];
        const int* quads = nullptr;
        const SdlBlitter::RectQuad* copies = nullptr;
        int quadIndices = 0;
        if (c.kind == Command::Kind::Geometry && c.allBlitted) {
            // A loop rather than a test, since several shares in a row may hold nothing for this
            // band.
            while (share < shares && next == binned_[share * shares + slot].draws.size()) {
                ++share;
                next = 0;
            }
            if (share < shares) {
                const Binned& bin = binned_[share * shares + slot];
                if (bin.draws[next].command == k) {
                    quads = bin.indices.data() + bin.draws[next].first;
                    // Six indices make a quad, so a draw starting at index 12 starts at quad 2.
                    copies = bin.quads.data() + bin.draws[next].first / 6;
                    quadIndices = static_cast<int>(bin.draws[next].count);
                    ++next;
                }
            }
        }
        Execute(t, c, rows, scratch, indices, &band, quads, quadIndices, copies);
    }
    DrawWaitingClear(t);
    SDL_RenderFlush(band.renderer);
}

}  // namespace Korv
