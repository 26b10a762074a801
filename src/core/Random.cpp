/*
 * Sends each draw to the installed source if there is one, else to a xorshift128 engine behind a
 * mutex. Value and InsideUnitSphere are built on the float Range, so an installed source sees
 * their draws too. SetSeed touches only the shared engine, even while another source is installed.
 */
#include "core/GlobalState.h"
#include "core/Random.h"

#include <atomic>
#include <mutex>
#include <random>

namespace Korv {

XorShift128::XorShift128(uint32_t seed) { Seed(seed); }

void XorShift128::Seed(uint32_t seed) {
    // Spread one 32-bit seed over the four words; the state must never be all zero.
    x_ = seed;
    // Products wrap modulo 2^32. Seed 0 gives x_ = 0 but y_ = 1, so it still leaves a usable
    // state.
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
    if ((x_ | y_ | z_ | w_) == 0) w_ = 0x9E3779B9u;
}

// The oldest word drops out, the others move down one place, and the new word is both the result
// and the latest state.
uint32_t XorShift128::NextUInt() {
    uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int XorShift128::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, because the difference can overflow int: INT_MIN to INT_MAX
    // spans 4294967295.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: uniform without modulo bias.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, the number of low halves to reject so that each result keeps
        // equally many draws. For span 6 it is 4. It is below span, so the division is skipped
        // when low is already at least span.
        const uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    // The high half is the offset: for Range(1, 7), a draw of 0xC0000000 times 6 is 4.5 * 2^32,
    // giving 1 + 4 = 5.
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float XorShift128::Range(float min, float maxInclusive) {
    // 23 random bits over 2^23 - 1 steps, so 0 and 1 are both reachable.
    const float t = static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
    // Returns the bound itself, which the sum below could miss by rounding.
    if (t >= 1.0f) return maxInclusive;
    const float value = min + (maxInclusive - min) * t;
    // Rounding may step past the top end; the range is closed, so clamp.
    if (min <= maxInclusive) return value > maxInclusive ? maxInclusive : value;
    // Here min lies above maxInclusive and the values run downwards, so the clamp is mirrored.
    return value < maxInclusive ? maxInclusive : value;
}

namespace {

struct SharedGenerator {
    std::mutex mutex;
    XorShift128 engine{std::random_device{}()};
};

SharedGenerator& Shared() {
    static SharedGenerator generator;
    return generator;
}

std::atomic<RandomSource*> installed{nullptr};
const bool registeredReset = GlobalState::Register("Random", [] { installed = nullptr; });

}  // namespace

int Random::Range(int min, int maxExclusive) {
    if (RandomSource* source = installed.load(std::memory_order_acquire)) return source->Range(min, maxExclusive);
    SharedGenerator& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return shared.engine.Range(min, maxExclusive);
}

float Random::Range(float min, float maxInclusive) {
    if (RandomSource* source = installed.load(std::memory_order_acquire)) return source->Range(min, maxInclusive);
    SharedGenerator& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return shared.engine.Range(min, maxInclusive);
}

float Random::Value() { return Range(0.0f, 1.0f); }

// About 52% of triples fall inside the ball, so it takes two tries on average. A scripted source
// must sooner or later supply such a triple, or the loop does not end.
Vector3 Random::InsideUnitSphere() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return Vector3(x, y, z);
    }
}

void Random::SetSeed(uint32_t seed) {
    SharedGenerator& shared = Shared();
    std::lock_guard lock(shared.mutex);
    shared.engine.Seed(seed);
}

// Only the pointer is stored: the caller keeps ownership and must keep the source alive while
// draws can reach it.
RandomSource* Random::SetSource(RandomSource* source) { return installed.exchange(source, std::memory_order_acq_rel); }

}  // namespace Korv
