#pragma once
// An ordered list of items with weights, for random picks in proportion to
// the weights and for weighted reorderings (heavier items tend to come
// first). The ad-provider waterfall and the weather view use one. Weights are
// not normalised and may be 0; the same item may appear more than once.
#include <cstddef>
#include <utility>
#include <vector>

#include "core/LumiLinq.h"

namespace Korv {

template <class T>
class WeightedList {
public:
    using Pair = std::pair<T, float>;

    WeightedList() = default;

    void Add(T item, float weight) { _weightedList.emplace_back(std::move(item), weight); }

    int Count() const { return static_cast<int>(_weightedList.size()); }

    // The item at that index; out of range throws std::out_of_range.
    const T& operator[](int index) const { return _weightedList.at(static_cast<std::size_t>(index)).first; }

    bool Contains(const T& item) const {
        for (const Pair& pair : _weightedList)
            if (pair.first == item) return true;
        return false;
    }

    void RemoveAll(const T& item) {
        std::erase_if(_weightedList, [&](const Pair& pair) { return pair.first == item; });
    }

    void Clear() { _weightedList.clear(); }

    std::vector<T> GetAllKeys() const {
        return LumiLinq::ConvertAll(_weightedList, [](const Pair& pair) { return pair.first; });
    }

    template <class Sel>
    auto Select(Sel&& selector) const {
        return LumiLinq::ConvertAll(_weightedList, [&](const Pair& pair) { return selector(pair.first); });
    }

    // One float draw; empty: T{} and no draw.
    T PickRandom() const {
        if (_weightedList.empty()) return T{};
        return LumiLinq::PickWeightedRandom(_weightedList, [](const Pair& pair) { return pair.second; }).first;
    }

    // Weighted reordering without replacement: each position is drawn from
    // the pairs not placed yet, so a list of c pairs takes exactly c float
    // draws. Pairs of weight 0 can only win the exact-total fallback (the
    // last remaining pair), so they end up last, in reverse order.
    void Shuffle() {
        std::vector<Pair> remaining = std::move(_weightedList);
        _weightedList.clear();
        _weightedList.reserve(remaining.size());
        const std::size_t count = remaining.size();
        for (std::size_t n = 0; n < count; ++n) {
            const std::size_t chosen =
                *LumiLinq::PickWeightedRandomIndex(remaining, [](const Pair& pair) { return pair.second; });
            _weightedList.push_back(remaining[chosen]);
            // Equal pairs are interchangeable: take out the first one that
            // equals the chosen pair (the chosen one itself if a weight is NaN).
            std::size_t remove = chosen;
            for (std::size_t i = 0; i < remaining.size(); ++i) {
                if (remaining[i].first == remaining[chosen].first && remaining[i].second == remaining[chosen].second) {
                    remove = i;
                    break;
                }
            }
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(remove));
        }
    }

private:
    std::vector<Pair> _weightedList;
};

}  // namespace Korv
