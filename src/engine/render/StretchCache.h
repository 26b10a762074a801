#pragma once
// The software device's cache of scaled and mirrored sprite pictures, shared
// by the direct blits and the parallel bands.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/PixelKernels.h"

namespace Korv {

// Scaled sprite pictures kept from frame to frame; past this budget they
// are made for one draw and dropped.
constexpr std::size_t MaxStretchBytes = std::size_t{64} << 20;

// SDL's software renderer draws a scaled sprite by stretching its texels into
// a fresh picture of the sprite's size (mirrored after stretching when
// flipped) and blitting that: one allocation, one cleared picture and one
// full resampling per sprite and frame. The same stretched picture serves
// every sprite of equal texture, texels, size and mirroring, from frame to
// frame, so it is made once and reused until it goes unused.
//
// One cache serves all parallel bands, so a zoom stretches each picture once
// rather than once per band. Its pixels are only read while drawing; the
// colour, alpha and blend settings a blit changes live on the surface, so
// each band (a "slot") blits through a surface of its own over the shared
// pixels. Each slot remembers the pictures it found, so a frame at a steady
// zoom takes no lock at all (thousands of band threads' lookups on one lock
// stall every band whenever its holder waits for a core); the table is
// locked to find a picture a slot has not used yet and to insert one.
// Pictures are made outside the lock and dropped only between frames.
struct SdlGraphicsDevice::Stretches {
    struct Key {
        std::uint64_t texture = 0, version = 0;
        int sx = 0, sy = 0, sw = 0, sh = 0, w = 0, h = 0;
        int mode = 0;  // 1 mirrored in x, 2 in y, 4 bilinear
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::uint64_t h = k.texture * 0x9E3779B97F4A7C15ull ^ k.version;
            for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, k.mode})
                h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };
    struct Entry {
        SDL_Surface* image = nullptr;  // slot 0 blits through the picture itself
        std::vector<PixelKernels::RowSpan> rows;     // the picture's row spans
        std::atomic<std::uint64_t> lastUsed{0};  // slots mark it without the lock
        std::vector<SDL_Surface*> views;  // one per further slot, made on first use (by that slot only)
    };
    // What one slot keeps of its own, on cache lines no other slot writes:
    // a band writes its last lookup on nearly every draw, and slots sharing
    // a line made every band wait for the others' writes (whole-island
    // frames were slower in bands than on one thread).
    struct alignas(64) Slot {
        // The entries this slot has found; forgotten whenever an entry goes.
        std::unordered_map<Key, Entry*, KeyHash> known;
        // The entry of its last lookup: runs of equal sprites (ground tiles)
        // find it without hashing.
        std::pair<Key, Entry*> last{Key{}, nullptr};
        // Over budget: the one picture made for its last draw.
        SDL_Surface* transient = nullptr;
    };
    std::mutex lock;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::vector<Slot> slots{1};
    std::size_t budget = MaxStretchBytes;
    std::size_t bytes = 0;
    std::uint64_t frame = 0;

    explicit Stretches(std::size_t budgetBytes) : budget(budgetBytes) {}
    Stretches(const Stretches&) = delete;
    Stretches& operator=(const Stretches&) = delete;
    ~Stretches() { Clear(); }

    // Between frames only: forgets every picture and sets the slot count.
    void SetSlots(int count) {
        Clear();
        slots = std::vector<Slot>(static_cast<std::size_t>(std::max(1, count)));
    }

    static std::size_t SizeOf(const SDL_Surface* image) {
        return static_cast<std::size_t>(image->pitch) * static_cast<std::size_t>(image->h);
    }

    static void Free(Entry& entry) {
        for (SDL_Surface* view : entry.views)
            if (view != nullptr) SDL_FreeSurface(view);
        SDL_FreeSurface(entry.image);
    }

    // The surface `slot` blits the entry's picture through.
    SDL_Surface* ForSlot(Entry& entry, int slot) {
        if (slot == 0) return entry.image;
        SDL_Surface*& view = entry.views[static_cast<std::size_t>(slot - 1)];
        if (view == nullptr)
            view = SDL_CreateRGBSurfaceWithFormatFrom(entry.image->pixels, entry.image->w, entry.image->h, 32,
                                                      entry.image->pitch, PixelKernels::TargetFormat);
        return view;
    }

    SDL_Surface* Make(SDL_Surface* source, const Key& key) {
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, 32, PixelKernels::TargetFormat);
        if (image == nullptr) return nullptr;
        bool flipX = (key.mode & 1) != 0, flipY = (key.mode & 2) != 0;
        SDL_Rect texels{key.sx, key.sy, key.sw, key.sh};
        if (key.sw == key.w && key.sh == key.h) {
            PixelKernels::CopyMirrored(source, texels, image, flipX, flipY);
        } else {
            int failed = (key.mode & 4) != 0 ? SDL_SoftStretchLinear(source, &texels, image, nullptr)
                                             : SDL_SoftStretch(source, &texels, image, nullptr);
            if (failed != 0) {
                SDL_FreeSurface(image);
                return nullptr;
            }
            PixelKernels::MirrorInPlace(image, flipX, flipY);
        }
        return image;
    }

    struct Found {
        SDL_Surface* image = nullptr;
        const PixelKernels::RowSpan* rows = nullptr;  // none for a picture made for one draw
    };
    Found FoundFor(Entry& entry, int slot) { return {ForSlot(entry, slot), entry.rows.data()}; }

    // Marks the entry used this frame, writing it only the first time: every
    // band reads the entry, and a write on each draw would take its line
    // from all of them.
    void Touch(Entry& entry) const {
        if (entry.lastUsed.load(std::memory_order_relaxed) != frame)
            entry.lastUsed.store(frame, std::memory_order_relaxed);
    }

    // The texels `key` names from `source`, stretched to w x h with the
    // texture's filter and then mirrored, as a surface only `slot` blits
    // through, with its row spans; no image when it cannot be made.
    Found Get(SDL_Surface* source, const Key& key, int slot) {
        Slot& own = slots[static_cast<std::size_t>(slot)];
        auto& previous = own.last;
        if (previous.second != nullptr && previous.first == key) {
            Touch(*previous.second);
            return FoundFor(*previous.second, slot);
        }
        auto& mine = own.known;
        if (auto it = mine.find(key); it != mine.end()) {
            Touch(*it->second);
            previous = {key, it->second};
            return FoundFor(*it->second, slot);
        }
        {
            std::lock_guard guard(lock);
            if (auto it = entries.find(key); it != entries.end()) {
                it->second.lastUsed.store(frame, std::memory_order_relaxed);
                mine.emplace(key, &it->second);
                return FoundFor(it->second, slot);
            }
        }
        SDL_Surface* image = Make(source, key);
        if (image == nullptr) return {};
        std::lock_guard guard(lock);
        if (auto it = entries.find(key); it != entries.end()) {
            // Another band made it meanwhile.
            SDL_FreeSurface(image);
            it->second.lastUsed.store(frame, std::memory_order_relaxed);
            mine.emplace(key, &it->second);
            return FoundFor(it->second, slot);
        }
        const std::size_t size = SizeOf(image);
        if (bytes + size <= budget) {
            Entry& entry = entries[key];
            entry.image = image;
            entry.rows = PixelKernels::RowSpans(image);
            entry.lastUsed.store(frame, std::memory_order_relaxed);
            entry.views.assign(slots.size() - 1, nullptr);
            bytes += size;
            mine.emplace(key, &entry);
            return FoundFor(entry, slot);
        }
        SDL_Surface*& made = own.transient;
        if (made != nullptr) SDL_FreeSurface(made);
        made = image;
        return {image, nullptr};
    }

    // Pictures unused for two frames go (a zoom makes new sizes every frame).
    void EndFrame() {
        std::lock_guard guard(lock);
        ++frame;
        bool dropped = false;
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.lastUsed.load(std::memory_order_relaxed) + 2 < frame) {
                bytes -= SizeOf(it->second.image);
                Free(it->second);
                it = entries.erase(it);
                dropped = true;
            } else {
                ++it;
            }
        }
        if (dropped) ForgetKnown();
        FreeTransients();
    }

private:
    void ForgetKnown() {
        for (Slot& s : slots) {
            s.known.clear();
            s.last.second = nullptr;
        }
    }
    void FreeTransients() {
        for (Slot& s : slots) {
            if (s.transient != nullptr) SDL_FreeSurface(s.transient);
            s.transient = nullptr;
        }
    }
    void Clear() {
        std::lock_guard guard(lock);
        for (auto& [key, entry] : entries) Free(entry);
        entries.clear();
        ForgetKnown();
        bytes = 0;
        FreeTransients();
    }
};

}  // namespace Korv
