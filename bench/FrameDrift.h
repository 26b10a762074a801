#pragma once
// Per-frame benchmarks run thousands of frames, and a cost that grows from
// frame to frame must show rather than hide in an average. FrameDrift times
// the first and the last block of frames of a run and reports both (and
// their ratio): "early_us", "late_us", "late_over_early". A flat cost gives a
// ratio near 1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace HarborfellBench {

// Frames per run: `usual`, or HF_BENCH_FRAMES when that is set. An
// instruction count under callgrind needs only a few frames.
inline int FramesPerRun(int usual) {
    const char* frames = std::getenv("HF_BENCH_FRAMES");
    const int n = frames != nullptr ? std::atoi(frames) : 0;
    return n > 0 ? n : usual;
}

class FrameDrift {
public:
    // Frames per block; the run must have at least two blocks.
    explicit FrameDrift(benchmark::State& state, std::int64_t block = 1000)
        : state_(state), block_(block), total_(state.max_iterations) {}

    // Call once per frame, at the top of the loop body.
    void Frame() {
        const auto now = std::chrono::steady_clock::now();
        if (frame_ == 0) earlyStart_ = now;
        if (frame_ == block_) early_ = now - earlyStart_;
        if (frame_ == total_ - block_) lateStart_ = now;
        ++frame_;
    }

    // Call right after the loop.
    void Finish() {
        if (frame_ < 2 * block_ || frame_ != total_) return;
        const auto late = std::chrono::steady_clock::now() - lateStart_;
        const double earlyUs = std::chrono::duration<double, std::micro>(early_).count() / block_;
        const double lateUs = std::chrono::duration<double, std::micro>(late).count() / block_;
        state_.counters["early_us"] = earlyUs;
        state_.counters["late_us"] = lateUs;
        state_.counters["late_over_early"] = earlyUs > 0 ? lateUs / earlyUs : 0.0;
    }

private:
    benchmark::State& state_;
    std::int64_t block_;
    std::int64_t total_;
    std::int64_t frame_ = 0;
    std::chrono::steady_clock::time_point earlyStart_, lateStart_;
    std::chrono::steady_clock::duration early_{};
};

}  // namespace HarborfellBench
