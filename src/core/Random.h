#pragma once
// The game's one shared pseudo-random generator. The process seeds it once
// from the system's entropy source, or from --seed so a run repeats. Integer draws are
// uniform over [min, maxExclusive); float draws over [min, maxInclusive] with
// both ends reachable. Every random choice in the game goes through here, so
// tests can fix the sequence with SetSeed or script the draws with SetSource.
#include <cstdint>

#include "engine/math/Vector.h"

namespace Korv {

// Where the draws come from. The shared generator is one; tests install their
// own to record or script draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Range(int min, int maxExclusive) = 0;
    virtual float Range(float min, float maxInclusive) = 0;
};

class Random {
public:
    // Uniform over [min, maxExclusive); answers min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform over [min, maxInclusive], both ends included.
    static float Range(float min, float maxInclusive);
    // Uniform over [0, 1], both ends included.
    static float Value();
    // A uniform point in the ball of radius 1: triples of float draws over
    // [-1, 1] (x, then y, then z) until one lies inside.
    static Vector3 InsideUnitSphere();

    // Restarts the shared generator's sequence (tests, and --seed).
    static void SetSeed(uint32_t seed);
    // Tests only: sends every draw to `source` (nullptr restores the shared
    // generator). Answers the source that was installed before.
    static RandomSource* SetSource(RandomSource* source);
};

// The generator behind Random: xorshift128, small and fast, with unbiased
// integer ranges. Exposed so tests can build a reference sequence.
class XorShift128 final : public RandomSource {
public:
    explicit XorShift128(uint32_t seed);
    void Seed(uint32_t seed);
    uint32_t NextUInt();
    int Range(int min, int maxExclusive) override;
    float Range(float min, float maxInclusive) override;

private:
    uint32_t x_, y_, z_, w_;
};

}  // namespace Korv
