#pragma once
// Where frames are drawn: a window, an offscreen software surface (headless
// runs, tests, screenshots) or nothing at all (pure logic tests). Everything
// above this layer speaks in textured, vertex-coloured triangle lists in
// target pixels (origin top-left, as SDL has it).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace Korv {

namespace SdlBlitter {
// A quad that SDL's software renderer copies as a rectangle instead of
// rasterising it, in the terms of that copy.
struct RectQuad {
    SDL_Rect src;  // texels
    SDL_Rect dst;  // target pixels
    bool flipX = false, flipY = false;
    SDL_Color color;
};
}  // namespace SdlBlitter

enum class BlendMode { Alpha, Additive, Multiply, Opaque };

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int textureUploads = 0;
};

class GraphicsDevice {
public:
    GraphicsDevice();
    virtual ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // Drops the uploaded copies of textures nothing holds any more, now
    // rather than at the next Present; the number dropped.
    virtual std::size_t ReleaseUnusedTextures() { return 0; }
    // The same on every device alive.
    static std::size_t ReleaseUnusedTexturesOnAllDevices();

    // Size of the back buffer in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Draws go to `target` (a render-target texture) or, with none, to the
    // back buffer. False when the target cannot be used.
    virtual bool SetRenderTarget(const TexturePtr& target) = 0;
    int TargetWidth() const;
    int TargetHeight() const;
    const TexturePtr& RenderTarget() const { return target_; }

    // Limits drawing to a rectangle of the current target; none = all of it.
    virtual void SetClip(const PixelRect* rect) = 0;
    virtual void Clear(const Color& color) = 0;
    virtual void FillRect(const PixelRect& rect, const Color& color) = 0;
    virtual void DrawGeometry(const Texture* texture, BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;

    // Ends a frame: shows it in a window; offscreen the pixels just stay.
    virtual void Present() = 0;

    // Copies the pixels of the back buffer or of a render target this device
    // drew into an RGBA surface the caller frees; null when not possible.
    virtual SDL_Surface* ReadPixels(const TexturePtr& target = nullptr) = 0;
    bool SaveScreenshot(const std::string& path, const TexturePtr& target = nullptr);

    const FrameStats& Stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

protected:
    TexturePtr target_;
    FrameStats stats_;
};

// A device on an SDL renderer: the window's, or a software renderer drawing
// into a surface for headless runs.
class SdlGraphicsDevice final : public GraphicsDevice {
public:
    // Headless: no display needed. Null (and an error logged) on failure.
    static std::unique_ptr<SdlGraphicsDevice> CreateOffscreen(int width, int height);
    // On a window made by the caller; the window must outlive the device.
    static std::unique_ptr<SdlGraphicsDevice> CreateForWindow(SDL_Window* window, bool vsync);
    ~SdlGraphicsDevice() override;

    int Width() const override;
    int Height() const override;
    bool SetRenderTarget(const TexturePtr& target) override;
    void SetClip(const PixelRect* rect) override;
    void Clear(const Color& color) override;
    void FillRect(const PixelRect& rect, const Color& color) override;
    void DrawGeometry(const Texture* texture, BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    void Present() override;
    SDL_Surface* ReadPixels(const TexturePtr& target = nullptr) override;
    std::size_t ReleaseUnusedTextures() override;

    // Offscreen: the surface drawn into (ARGB), with every frame drawn so
    // far in it; null for a window.
    SDL_Surface* BackBuffer() {
        DrawWaitingClear();
        FlushRecorded();
        return surface_;
    }
    SDL_Renderer* Renderer() const { return renderer_; }
    const char* DriverName() const;
    // Number of textures currently uploaded (released ones are dropped at Present).
    std::size_t UploadedTextureCount() const { return cache_.size(); }

    // Offscreen: splits the back buffer into at most this many horizontal
    // bands drawn on parallel threads (1, the default, draws on the calling
    // thread). Draws to the back buffer are then recorded and carried out at
    // Present or ReadPixels; a frame with too few pixels to pay for the
    // hand-off is drawn on the calling thread. Uncoloured sprites come out
    // as one thread draws them; a tinted or additive sprite that is scaled
    // and cut by a band edge is resampled from its clipped part, as SDL does
    // at the screen's edge, so its two halves may sit a texel apart.
    void SetParallelBands(int bands);
    // About half the cores, at most 8: a good band count for this machine.
    static int SuggestedBands();
    int ParallelBands() const { return bands_.empty() ? 1 : static_cast<int>(bands_.size()); }
    // Recorded frames drawn by the bands, and those small enough to be drawn
    // on the calling thread instead.
    std::uint64_t FramesSplit() const { return framesSplit_; }
    std::uint64_t FramesNotSplit() const { return framesNotSplit_; }

    // Offscreen: draws to the back buffer are recorded and carried out only
    // when its pixels are read (ReadPixels, BackBuffer, a screenshot), and a
    // frame that starts with a clear forgets the recorded ones before it
    // unread. A headless run then rasterises only the frames someone looks
    // at. The pixels read are those of the last frame as drawn: a texture
    // that changes after a draw was recorded is drawn as it was then. With
    // parallel bands every frame is drawn at Present.
    void SetDrawOnlyWhenRead(bool on);
    bool DrawsOnlyWhenRead() const { return deferred_; }
    // Frames whose recorded drawing was forgotten unread.
    std::uint64_t FramesSkipped() const { return framesSkipped_; }

private:
    SdlGraphicsDevice() = default;
    struct Uploaded {
        SDL_Texture* texture = nullptr;  // made when SDL itself has to draw with it
        SDL_Surface* pixels = nullptr;   // offscreen: the pixels in the target's format, for direct blits
        std::shared_ptr<SDL_Surface> held;  // the picture's own pixels that `pixels` shows
        SDL_Surface* scalingView = nullptr;  // the same pixels, for SDL's scaling blits (which mark the surface)
        bool textureStale = false;       // the pixels changed since the SDL texture was filled
        bool uniform = false;            // every texel the same (untextured quads): drawn as a fill
        std::uint32_t uniformTexel = 0;
        std::uint64_t version = 0;
        const void* sharedPixels = nullptr;  // a band's entry: the device's pixels it shows
        std::weak_ptr<const Texture> source;
        int width = 0, height = 0;
    };
    using Cache = std::unordered_map<std::uint64_t, Uploaded>;
    // Scaled and mirrored copies of sprite pictures for direct blits.
    struct Stretches;
    // A software surface that axis-aligned quads are blitted into directly.
    struct SoftTarget {
        SDL_Renderer* renderer = nullptr;
        SDL_Surface* surface = nullptr;
        Cache* cache = nullptr;
        Stretches* stretches = nullptr;
        PixelRect clip;        // in back-buffer pixels
        bool clipped = false;
        int y0 = 0;            // back-buffer row of the surface's first row
        bool mayCreateTextures = true;  // false on band threads: their SDL textures are made beforehand
        int fullWidth = 0, fullHeight = 0;  // the back buffer's size
        int slot = 0;          // which band draws (its own surfaces over shared stretched pictures)
        // A clear not drawn yet: a fill of the whole surface next covers it.
        bool clearWaits = false;
        Color waitingClear{};
    };
    // On cache lines of its own: a band writes its cache while drawing, and
    // a neighbour's fields on the same line stalled its thread.
    struct alignas(64) Band {
        SDL_Surface* view = nullptr;    // the band's rows, for direct blits
        // SDL draws on the whole back buffer, clipped to the band's rows: its
        // rasteriser truncates coordinates towards zero, so vertices moved
        // up to a band's first row would cover other pixels than one
        // thread's where they lie above it.
        SDL_Surface* canvas = nullptr;
        SDL_Renderer* renderer = nullptr;
        int y0 = 0;
        Cache cache;
        int slot = 0;
    };
    // The quads of one classify share's all-blitted draws that reach one
    // band's rows (with a row of margin), found once while classifying: a
    // band scanning every quad of the frame for its own cost each band as
    // much as the ground tiles' whole draw.
    struct BinnedDraw {
        std::size_t command = 0;
        std::size_t first = 0, count = 0;  // in `indices`
    };
    struct alignas(64) Binned {
        std::vector<int> indices;
        // Each binned quad's copy, as classifying found it: the same in
        // every band, so no band works it out again.
        std::vector<SdlBlitter::RectQuad> quads;
        std::vector<BinnedDraw> draws;  // in command order
    };
    // The band threads, kept from frame to frame.
    struct Workers;
    struct Command {
        enum class Kind { Clip, NoClip, Clear, Fill, Geometry } kind = Kind::Geometry;
        std::shared_ptr<const Texture> texture;
        BlendMode blend = BlendMode::Alpha;
        PixelRect rect;
        Color color;
        std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool allBlitted = false;  // every quad is blitted directly: the bands need no SDL texture
    };
    // SDL's clear and opaque fill of a software target, done in place.
    static void ClearSoft(const SoftTarget& target, const Color& color);
    static bool FillSoft(const SoftTarget& target, const PixelRect& rect, const Color& color);
    // Whether FillSoft of `rect` writes every pixel of the target.
    static bool FillsAll(const SoftTarget& target, const PixelRect& rect);
    // Draws the target's waiting clear, if any.
    static void DrawWaitingClear(SoftTarget& target);
    // The back buffer's waiting clear (drawn directly), before anything else
    // touches its pixels.
    void DrawWaitingClear();
    SDL_Texture* Resolve(const Texture* texture);
    SDL_Texture* Resolve(SDL_Renderer* renderer, Cache& cache, const Texture* texture);
    Uploaded* Refresh(Cache& cache, const Texture* texture);
    Uploaded* RefreshBandView(Cache& cache, const Texture* texture);
    Uploaded& EmptiedEntry(Cache& cache, Cache::iterator found, const Texture* texture, int width, int height);
    // `rows`: a band's row count (its renderer draws in back-buffer rows);
    // 0 for the whole target.
    // `quads`: each quad's copy, found beforehand (none: worked out here).
    bool DrawDirect(const SoftTarget& target, const Texture* texture, BlendMode blend, const SDL_Vertex* vertices,
                    int vertexCount, const int* indices, int indexCount, int rows, std::vector<int>& pending,
                    const SdlBlitter::RectQuad* quads = nullptr);
    // Adds the pixels a recorded draw covers to the frame (what splitting
    // would share out) and marks whether it may be all blitted quads.
    void Bin(Command& c, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Finds whether every quad of the recorded draws in share `share` of
    // `shares` is blitted directly (the bands do this before drawing).
    void ClassifyShare(std::size_t share, std::size_t shares);
    // Into a render target: additive quads of a one-colour picture, all
    // copied as rectangles, drawn as fills; false (nothing drawn) otherwise.
    bool FillAddedUniform(const Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                          int indexCount);
    void DropReleasedTextures();
    // Tells the device facts the renderer's largest texture.
    void ReportMaxTextureSize() const;
    static void DropReleased(Cache& cache);
    static void FreeCache(Cache& cache);
    static void FreeEntry(Uploaded& entry);
    static void FreePixels(Uploaded& entry);
    bool Recording() const { return (!bands_.empty() || Deferring()) && !target_; }
    bool Deferring() const { return deferred_ && bands_.empty() && surface_ != nullptr; }
    // Before recording a draw that uses `texture`: its pixels as they are now
    // are uploaded, and what was recorded with older pixels is drawn first.
    void KeepForReplay(const Texture* texture);
    void FlushRecorded();
    void RunBand(Band& band);
    // A band's renderer draws under `clip` (none: the whole target) and
    // within the band's rows.
    void ClipBandRenderer(const Band& band, const PixelRect* clip);
    // `binned`/`binnedCount`: on a band, an all-blitted draw's quads that
    // reach it (none: it is skipped).
    void Execute(SoftTarget& target, const Command& c, int rows, std::vector<SDL_Vertex>& scratch,
                 std::vector<int>& bandIndices, Band* band = nullptr, const int* binned = nullptr,
                 int binnedCount = 0, const SdlBlitter::RectQuad* binnedQuads = nullptr);
    void FreeBands();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    Cache cache_;
    Stretches* stretches_ = nullptr;
    PixelRect clip_;
    bool clipped_ = false;
    // A frame's clear is followed by its camera's opaque fill of the whole
    // target: the clear waits for the next draw and is dropped if that is
    // such a fill (SDL's clear ignores the clip, so drawing it later is the same).
    bool clearWaits_ = false;
    Color waitingClear_;
    std::vector<int> pending_;
    std::vector<Band> bands_;
    int bandHeight_ = 0;  // rows of every band but perhaps the last
    // Share s's quads for band b at s * bands + b.
    std::vector<Binned> binned_;
    Workers* workers_ = nullptr;
    // Pixels the recorded frame covers (blitted quads cut by the target,
    // other geometry by its bounding box): what splitting would share out.
    std::uint64_t recordedPixels_ = 0;
    std::uint64_t framesSplit_ = 0, framesNotSplit_ = 0;
    // The pictures of the frame being split, and whether SDL draws any with them.
    std::unordered_map<const Texture*, bool> frameTextures_;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> recordedVertices_;
    std::vector<int> recordedIndices_;
    bool deferred_ = false;
    bool replaying_ = false;
    // The clip the next deferred command is drawn under.
    PixelRect replayClip_;
    bool replayClipped_ = false;  // drawing deferred commands: uploads stay as recorded
    std::uint64_t framesSkipped_ = 0;
};

// Draws nothing; records what it was asked to draw, for logic tests of the
// renderer (culling, sorting, batching) that need no pixels.
class NullGraphicsDevice final : public GraphicsDevice {
public:
    struct Call {
        std::uint64_t textureId = 0;
        std::string textureName;
        BlendMode blend = BlendMode::Alpha;
        int vertexCount = 0;
        int indexCount = 0;
        std::vector<SDL_Vertex> vertices;
    };
    NullGraphicsDevice(int width, int height) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Resize(int width, int height) { width_ = width; height_ = height; }
    bool SetRenderTarget(const TexturePtr& target) override;
    void SetClip(const PixelRect*) override {}
    void Clear(const Color&) override { ++clears_; }
    void FillRect(const PixelRect&, const Color&) override { ++clears_; }
    void DrawGeometry(const Texture* texture, BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    void Present() override { ++frames_; }
    SDL_Surface* ReadPixels(const TexturePtr& = nullptr) override { return nullptr; }

    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    int Frames() const { return frames_; }
    int Clears() const { return clears_; }
    // Keep the vertices of each call (off by default to stay light).
    void SetRecordVertices(bool record) { recordVertices_ = record; }

private:
    int width_, height_;
    std::vector<Call> calls_;
    int frames_ = 0;
    int clears_ = 0;
    bool recordVertices_ = false;
};

}  // namespace Korv
