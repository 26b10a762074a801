/*
 * Samples colour and alpha as two independent key lists and joins the results into one colour.
 * SetKeys clamps and sorts both lists, and Sample relies on that order for its end checks and
 * binary search. Evaluate handles an empty list itself, because Sample reads the first and last
 * key without checking.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Mathf.h"

namespace Korv {

namespace {

// Index of the first key at or after t and the blend towards it from the
// key before; a time outside the keys holds the nearest end key.
template <typename Key, typename Value, typename Lerp>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value (*get)(const Key&), Lerp lerp) {
    // These two checks leave only times strictly between the end keys, so the search below finds a
    // key that has another before it.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    auto next = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float x) { return k.time < x; });
    const Key& k1 = *next;
    if (mode == GradientMode::Fixed || next == keys.begin()) return get(k1);
    const Key& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    if (span <= 0.0f) return get(k1);
    // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25, a quarter of the way to the later
    // key.
    return lerp(get(k0), get(k1), (t - k0.time) / span);
}

Color ColorOf(const GradientColorKey& k) { return k.color; }
float AlphaOf(const GradientAlphaKey& k) { return k.alpha; }

}  // namespace

Gradient::Gradient()
    : colorKeys_{GradientColorKey(Color::White(), 0.0f), GradientColorKey(Color::White(), 1.0f)},
      alphaKeys_{GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(1.0f, 1.0f)} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    for (auto& k : colorKeys) k.time = Mathf::Clamp01(k.time);
    for (auto& k : alphaKeys) k.time = Mathf::Clamp01(k.time);
    // Stable, so keys sharing a time keep the order given: two keys at 0.5 make a hard step, the
    // first reached at 0.5 and the second taking over just after.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    // NaN would pass through Clamp01 and fail both end checks in Sample, so it is read as 0.
    const float t = std::isnan(time) ? 0.0f : Mathf::Clamp01(time);
    Color rgb = Color::White();
    if (!colorKeys_.empty())
        rgb = Sample<GradientColorKey, Color>(colorKeys_, t, mode_, &ColorOf, [](Color a, Color b, float f) {
            return Color::LerpUnclamped(a, b, f);
        });
    float alpha = 1.0f;
    if (!alphaKeys_.empty())
        alpha = Sample<GradientAlphaKey, float>(alphaKeys_, t, mode_, &AlphaOf,
                                                [](float a, float b, float f) { return a + (b - a) * f; });
    return rgb.WithAlpha(alpha);
}

}  // namespace Korv
