#pragma once
// The threads that draw a recorded frame's bands, kept between frames.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace Korv {

// The band threads wait between frames rather than being started for each:
// starting six threads costs more than a small frame's drawing. Each thread
// of a frame, the calling one too, first takes its own band and then any
// band nobody has begun, so a thread that waits for a core (the machine is
// shared) holds up only the band it has, and the calling thread draws on
// while the others wake. Its own band first: a band drawn by the same thread
// frame after frame finds its rows of the back buffer in that core's cache
// (taking bands in turn, bands cost twice one thread's CPU time).
struct SdlGraphicsDevice::Workers {
    explicit Workers(SdlGraphicsDevice& device)
        : device(device), taken(std::make_unique<std::atomic<bool>[]>(device.bands_.size())) {
        for (std::size_t helper = 1; helper < device.bands_.size(); ++helper)
            threads.emplace_back([this, helper] { Loop(helper); });
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() {
        {
            std::lock_guard guard(lock);
            stop = true;
        }
        wake.notify_all();
        for (auto& thread : threads) thread.join();
    }

    // What a frame's threads do for each band: find which recorded draws
    // are all blitted (a share of the draws each), or draw the band.
    enum class Job { Classify, Draw };

    // Does the job for every band, with up to `helpers` threads beside the
    // calling one; returns when all are done.
    void Run(std::size_t helpers, Job what) {
        const std::size_t bands = device.bands_.size();
        job = what;
        finished.store(0, std::memory_order_relaxed);
        // Everything the bands read is ready: from here a thread that takes
        // a band sees it (a helper still looking through the last frame's
        // bands too).
        for (std::size_t band = 0; band < bands; ++band) taken[band].store(false, std::memory_order_release);
        if (helpers > 0) {
            {
                std::lock_guard guard(lock);
                active = helpers;
                ++generation;
            }
            wake.notify_all();
        }
        Help(0);
        std::unique_lock guard(lock);
        done.wait(guard, [&] { return finished.load(std::memory_order_acquire) == bands; });
    }

private:
    // Thread `self` (0: the calling one) takes its own band, then the others
    // in turn from the next one on.
    void Help(std::size_t self) {
        const std::size_t bands = device.bands_.size();
        for (std::size_t k = 0; k < bands; ++k) {
            const std::size_t band = (self + k) % bands;
            if (taken[band].exchange(true, std::memory_order_acq_rel)) continue;
            if (job == Job::Draw) device.RunBand(device.bands_[band]);
            else device.ClassifyShare(band, bands);
            if (finished.fetch_add(1, std::memory_order_acq_rel) + 1 == bands) {
                std::lock_guard guard(lock);
                done.notify_one();
            }
        }
    }

    void Loop(std::size_t helper) {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock guard(lock);
                wake.wait(guard, [&] { return stop || generation != seen; });
                if (stop) return;
                seen = generation;
                if (helper > active) continue;
            }
            Help(helper);
        }
    }

    SdlGraphicsDevice& device;
    std::mutex lock;
    std::condition_variable wake, done;
    std::uint64_t generation = 0;
    std::size_t active = 0;
    bool stop = false;
    Job job = Job::Draw;  // set before the bands are released
    // Bands drawn this frame, and per band whether a thread has taken it.
    std::atomic<std::size_t> finished{0};
    std::unique_ptr<std::atomic<bool>[]> taken;
    std::vector<std::thread> threads;
};

}  // namespace Korv
