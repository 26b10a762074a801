#pragma once
// Installs itself as the source of Korv::Random for its lifetime, records
// every draw (kind and bounds) and answers queued values first, then values
// from its own seeded generator.
#include <deque>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/StringFormat.h"

namespace Korv::Testing {

struct RandomDraw {
    enum class Kind { Int, Float };
    Kind kind;
    double min;
    double max;
    double result;

    // "int[0,3)" or "float[0,2.5]": readable in test failures.
    std::string Describe() const {
        return kind == Kind::Int ? Fmt("int[{0},{1})", min, max) : Fmt("float[{0},{1}]", min, max);
    }
};

class RecordingRandom final : public RandomSource {
public:
    explicit RecordingRandom(uint32_t seed = 1) : engine_(seed) { previous_ = Random::SetSource(this); }
    ~RecordingRandom() override { Random::SetSource(previous_); }
    RecordingRandom(const RecordingRandom&) = delete;
    RecordingRandom& operator=(const RecordingRandom&) = delete;

    // Queued answers are used in order, one per draw of the matching kind;
    // the caller makes sure they lie in the range asked.
    void QueueInt(int value) { ints_.push_back(value); }
    void QueueFloat(float value) { floats_.push_back(value); }

    int Range(int min, int maxExclusive) override {
        int value;
        if (!ints_.empty()) {
            value = ints_.front();
            ints_.pop_front();
        } else {
            value = engine_.Range(min, maxExclusive);
        }
        draws_.push_back({RandomDraw::Kind::Int, double(min), double(maxExclusive), double(value)});
        return value;
    }

    float Range(float min, float maxInclusive) override {
        float value;
        if (!floats_.empty()) {
            value = floats_.front();
            floats_.pop_front();
        } else {
            value = engine_.Range(min, maxInclusive);
        }
        draws_.push_back({RandomDraw::Kind::Float, double(min), double(maxInclusive), double(value)});
        return value;
    }

    const std::vector<RandomDraw>& Draws() const { return draws_; }
    std::vector<std::string> Described() const {
        std::vector<std::string> out;
        for (const RandomDraw& d : draws_) out.push_back(d.Describe());
        return out;
    }
    void ClearDraws() { draws_.clear(); }

private:
    XorShift128 engine_;
    RandomSource* previous_ = nullptr;
    std::deque<int> ints_;
    std::deque<float> floats_;
    std::vector<RandomDraw> draws_;
};

}  // namespace Korv::Testing
