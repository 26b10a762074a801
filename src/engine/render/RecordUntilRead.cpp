#include <algorithm>

#include "engine/render/BandWorkers.h"
#include "engine/render/PixelKernels.h"
#include "engine/render/SdlBlitter.h"
#include "engine/render/StretchCache.h"

// Recording draws to the back buffer and carrying them out later: at
// Present on the bands, or only when someone reads the pixels.
namespace Korv {

using namespace PixelKernels;
using namespace SdlBlitter;

namespace {

// A recorded frame is split into bands once it covers this many screens of
// pixels (measured on the island benchmark: below it the threads' hand-off
// costs more than they save).
constexpr double MinSplitScreens = 0.5;
// And one more thread joins for each this many screens of pixels.
constexpr double PixelsPerThreadScreens = 0.25;

}  // namespace

void SdlGraphicsDevice::Bin(Command& c, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount) {
    const int width = surface_->w, height = surface_->h;
    auto area = [&](float x0, float y0, float x1, float y1) {
        const float cx0 = std::max(x0, 0.0f), cy0 = std::max(y0, 0.0f);
        const float cx1 = std::min(x1, static_cast<float>(width)), cy1 = std::min(y1, static_cast<float>(height));
        return cx1 > cx0 && cy1 > cy0 ? static_cast<std::uint64_t>((cx1 - cx0) * (cy1 - cy0)) : 0;
    };
    const Texture* texture = c.texture.get();
    c.allBlitted = texture != nullptr && !texture->IsRenderTarget() && c.blend != BlendMode::Opaque &&
                   indices != nullptr && indexCount > 0 && indexCount % 6 == 0;
    if (c.allBlitted) {
        // Quads, counted by the corners a blit goes from and to; whether each
        // is blitted is left to the bands (ClassifyShare), which find it in
        // parallel in a frame worth splitting.
        std::uint64_t pixels = 0;
        for (int i = 0; i < indexCount; i += 6) {
            const int* g = indices + i;
            if (g[1] < 0 || g[1] >= vertexCount || g[2] < 0 || g[2] >= vertexCount) {
                c.allBlitted = false;
                break;
            }
            const SDL_FPoint& tl = vertices[g[2]].position;
            const SDL_FPoint& br = vertices[g[1]].position;
            pixels += area(tl.x, tl.y, br.x, br.y);
        }
        if (c.allBlitted) {
            recordedPixels_ += pixels;
            return;
        }
    }
    {
        // Drawn by SDL in every band: only its size counts.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int i = 0; i < vertexCount; ++i) {
            x0 = std::min(x0, vertices[i].position.x);
            x1 = std::max(x1, vertices[i].position.x);
            y0 = std::min(y0, vertices[i].position.y);
            y1 = std::max(y1, vertices[i].position.y);
        }
        recordedPixels_ += area(x0, y0, x1, y1);
    }
}

void SdlGraphicsDevice::ClassifyShare(std::size_t share, std::size_t shares) {
    const std::size_t first = commands_.size() * share / shares, end = commands_.size() * (share + 1) / shares;
    const std::size_t bands = bands_.size();
    Binned* bins = binned_.data() + share * bands;
    for (std::size_t b = 0; b < bands; ++b) {
        bins[b].indices.clear();
        bins[b].quads.clear();
        bins[b].draws.clear();
    }
    const int width = surface_->w, height = surface_->h;
    for (std::size_t k = first; k < end; ++k) {
        Command& c = commands_[k];
        if (c.kind != Command::Kind::Geometry || !c.allBlitted) continue;
        const SDL_Vertex* vertices = recordedVertices_.data() + c.firstVertex;
        const int* indices = recordedIndices_.data() + c.firstIndex;
        const int vertexCount = static_cast<int>(c.vertexCount), indexCount = static_cast<int>(c.indexCount);
        const int texW = c.texture->Width(), texH = c.texture->Height();
        for (int i = 0; i < indexCount; i += 6) {
            const int* g = indices + i;
            RectQuad q;
            if (!QuadShaped(g, vertexCount) || !AsRectQuad(vertices, g, texW, texH, q)) {
                c.allBlitted = false;
                break;
            }
            // The rows it may reach, with a row of margin (a sprite cut by
            // the target is placed by rounding), as truncated from its
            // corners; off the target's sides it reaches no band.
            const SDL_FPoint& tl = vertices[g[2]].position;
            const SDL_FPoint& br = vertices[g[1]].position;
            const int x = static_cast<int>(tl.x), w = static_cast<int>(br.x - static_cast<float>(x));
            if (x >= width || x + w <= 0) continue;
            const int y = static_cast<int>(tl.y), h = static_cast<int>(br.y - static_cast<float>(y));
            const int top = std::max(0, y - 1), bottom = std::min(height, y + h + 1);
            if (top >= bottom) continue;
            const int last = std::min(static_cast<int>(bands) - 1, (bottom - 1) / bandHeight_);
            for (int b = top / bandHeight_; b <= last; ++b) {
                bins[b].indices.insert(bins[b].indices.end(), g, g + 6);
                bins[b].quads.push_back(q);
            }
        }
        for (std::size_t b = 0; b < bands; ++b) {
            Binned& bin = bins[b];
            const std::size_t from = bin.draws.empty() ? 0 : bin.draws.back().first + bin.draws.back().count;
            if (!c.allBlitted) {  // drawn whole by every band instead
                bin.indices.resize(from);
                bin.quads.resize(from / 6);
            }
            else if (bin.indices.size() > from) bin.draws.push_back({k, from, bin.indices.size() - from});
        }
    }
}

void SdlGraphicsDevice::KeepForReplay(const Texture* texture) {
    auto it = cache_.find(texture->Id());
    if (it != cache_.end() && it->second.version != texture->Version()) FlushRecorded();
    Refresh(cache_, texture);
}

void SdlGraphicsDevice::SetDrawOnlyWhenRead(bool on) {
    DrawWaitingClear();
    if (!on) FlushRecorded();
    deferred_ = on;
}

void SdlGraphicsDevice::Execute(SoftTarget& t, const Command& c, int rows, std::vector<SDL_Vertex>& scratch,
                                std::vector<int>& bandIndices, Band* band, const int* binned, int binnedCount,
                                const RectQuad* binnedQuads) {
    SDL_Renderer* renderer = t.renderer;
    const int y0 = t.y0;
    switch (c.kind) {
        case Command::Kind::Clip: {
            t.clip = c.rect;
            t.clipped = true;
            if (band != nullptr) {
                ClipBandRenderer(*band, &c.rect);
                break;
            }
            SDL_Rect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
            SDL_RenderSetClipRect(renderer, &r);
            break;
        }
        case Command::Kind::NoClip:
            t.clipped = false;
            if (band != nullptr) ClipBandRenderer(*band, nullptr);
            else SDL_RenderSetClipRect(renderer, nullptr);
            break;
        case Command::Kind::Clear:
            // SDL's clear ignores the clip: drawn with the next command, or not at all.
            t.clearWaits = true;
            t.waitingClear = c.color;
            break;
        case Command::Kind::Fill: {
            if (t.clearWaits && FillsAll(t, c.rect)) t.clearWaits = false;  // covered
            DrawWaitingClear(t);
            if (FillSoft(t, c.rect, c.color)) break;
            Color32 k = c.color.ToColor32();
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, k.r, k.g, k.b, k.a);
            SDL_Rect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
            SDL_RenderFillRect(renderer, &r);
            break;
        }
        case Command::Kind::Geometry: {
            DrawWaitingClear(t);
            const SDL_Vertex* source = recordedVertices_.data() + c.firstVertex;
            const int* indices = c.indexCount > 0 ? recordedIndices_.data() + c.firstIndex : nullptr;
            int indexCount = static_cast<int>(c.indexCount);
            const RectQuad* quads = nullptr;
            if (band != nullptr && c.allBlitted) {
                // Only the quads binned to this band (ClassifyShare).
                if (binnedCount == 0) break;
                indices = binned;
                indexCount = binnedCount;
                quads = binnedQuads;
            }
            scratch.clear();
            // Quads are placed by their back-buffer corners, so a band draws
            // its rows of them exactly as one thread would.
            if (DrawDirect(t, c.texture.get(), c.blend, source, static_cast<int>(c.vertexCount), indices, indexCount,
                           rows, bandIndices, quads))
                break;
            // Its pictures could not be read: a band leaves the device's
            // cache to the recording thread.
            if (band != nullptr && c.allBlitted) break;
            scratch.assign(source, source + c.vertexCount);
            SDL_Texture* tex = Resolve(renderer, *t.cache, c.texture.get());
            if (c.texture && tex == nullptr) break;
            if (tex != nullptr) {
                SDL_SetTextureBlendMode(tex, ToSdl(c.blend));
                SDL_SetTextureScaleMode(tex, c.texture->Filter() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                       : SDL_ScaleModeLinear);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, ToSdl(c.blend));
            }
            if (indexCount == 0 || rows <= 0) {
                SDL_RenderGeometry(renderer, tex, scratch.data(), static_cast<int>(scratch.size()), indices, indexCount);
                break;
            }
            // A band draws only the quads (or triangles) that reach into its
            // rows, keeping each quad's six indices together so SDL still
            // sees it as a rectangle.
            const int* all = indices;
            const auto count = static_cast<std::size_t>(indexCount);
            std::size_t group = count % 6 == 0 ? 6 : 3;
            bandIndices.clear();
            for (std::size_t i = 0; i + group <= count; i += group) {
                float lo = 1e30f, hi = -1e30f;
                for (std::size_t k = 0; k < group; ++k) {
                    float y = scratch[static_cast<std::size_t>(all[i + k])].position.y;
                    lo = std::min(lo, y);
                    hi = std::max(hi, y);
                }
                if (hi < static_cast<float>(y0) || lo > static_cast<float>(y0 + rows)) continue;
                bandIndices.insert(bandIndices.end(), all + i, all + i + group);
            }
            if (!bandIndices.empty())
                SDL_RenderGeometry(renderer, tex, scratch.data(), static_cast<int>(scratch.size()), bandIndices.data(),
                                   static_cast<int>(bandIndices.size()));
            break;
        }
    }
}

void SdlGraphicsDevice::FlushRecorded() {
    DrawWaitingClear();
    if (commands_.empty()) return;
    bool usesTargets = false;
    for (const Command& c : commands_)
        usesTargets = usesTargets || (c.texture && c.texture->IsRenderTarget());
    // Deferred commands draw with the pixels uploaded when they were recorded.
    replaying_ = Deferring();
    // Splitting pays once each band has a good share of pixels to blend;
    // below that the hand-off to the threads costs more than it saves.
    const std::uint64_t splitFrom =
        static_cast<std::uint64_t>(MinSplitScreens * static_cast<double>(surface_->w) * surface_->h);
    const bool split = !bands_.empty() && !usesTargets && recordedPixels_ >= splitFrom;
    if (!bands_.empty() && !usesTargets) ++(split ? framesSplit_ : framesNotSplit_);
    if (!split) {
        // Render targets live on the main renderer only: draw this frame there.
        std::vector<SDL_Vertex> scratch;
        std::vector<int> indices;
        // The clip carries over from one flush to the next, as it would have
        // had each command been drawn when it came.
        SoftTarget t{renderer_, surface_, &cache_, stretches_, replayClip_, replayClipped_, 0, true, surface_->w,
                     surface_->h};
        if (replayClipped_) {
            SDL_Rect r{replayClip_.x, replayClip_.y, replayClip_.w, replayClip_.h};
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        for (const Command& c : commands_) Execute(t, c, 0, scratch, indices);
        DrawWaitingClear(t);
        SDL_RenderFlush(renderer_);
        replayClip_ = t.clip;
        replayClipped_ = t.clipped;
    } else {
        // A thread for each share of pixels worth handing off, at most one per band.
        const auto shares = static_cast<std::size_t>(static_cast<double>(recordedPixels_) /
                                                     (PixelsPerThreadScreens * surface_->w * surface_->h));
        const std::size_t helpers = std::min(bands_.size(), std::max<std::size_t>(shares, 1)) - 1;
        // Which draws are all blitted, found by the band threads.
        workers_->Run(helpers, Workers::Job::Classify);
        // Uploads happen here, on one thread; the bands then only draw.
        // Each picture once (a frame's thousands of draws use a few dozen),
        // with an SDL texture where SDL draws with it.
        frameTextures_.clear();
        for (const Command& c : commands_)
            if (c.texture) frameTextures_[c.texture.get()] |= !c.allBlitted;
        for (Band& band : bands_) {
            for (const auto& [texture, sdlDraws] : frameTextures_) {
                if (sdlDraws) Resolve(band.renderer, band.cache, texture);
                else Refresh(band.cache, texture);
            }
        }
        workers_->Run(helpers, Workers::Job::Draw);
        // Every band ends under the last clip recorded.
        for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
            if (it->kind == Command::Kind::Clip || it->kind == Command::Kind::NoClip) {
                replayClipped_ = it->kind == Command::Kind::Clip;
                if (replayClipped_) replayClip_ = it->rect;
                break;
            }
        }
    }
    replaying_ = false;
    commands_.clear();
    recordedVertices_.clear();
    recordedIndices_.clear();
    recordedPixels_ = 0;
}

}  // namespace Korv
