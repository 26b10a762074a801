#pragma once
// The game's small query helpers: immediate, index-based loops over standard
// containers that allocate nothing beyond their result. Call them as free
// functions (LumiLinq::First(list, pred)). The operations that reorder or
// filter (Where, Concat, Shuffle, OrderBy) change the list in place and
// return it, as do both ForEach forms, so calls chain.
//
// "Indexable" means anything with size() and operator[] by position (vector,
// array, deque, span, string); "dictionary" means a map with key_type and
// mapped_type (unordered_map, map). A missing match answers the element
// type's zero value, T{}.
//
// Random choices draw from Korv::Random; the draw counts and orders below are
// relied upon by tests and by the weighted list.
#include <algorithm>
#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Random.h"

namespace Korv::LumiLinq {

template <class C>
concept Dictionary = requires {
    typename std::remove_cvref_t<C>::key_type;
    typename std::remove_cvref_t<C>::mapped_type;
};

template <class C>
concept Indexable = !Dictionary<C> && requires(const std::remove_cvref_t<C>& c, std::size_t i) {
    { c.size() } -> std::convertible_to<std::size_t>;
    c[i];
};

// A growable list, for the operations that change their receiver.
template <class C>
concept List = Indexable<C> && requires(std::remove_cvref_t<C>& c) {
    c.push_back(c[0]);
    c.erase(c.begin());
    c.resize(0);
};

template <class C>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const std::remove_cvref_t<C>&>()[0])>;

namespace detail {

template <class T>
inline constexpr bool isStdArray = false;
template <class T>
inline constexpr bool isStdFunction = false;
template <class S>
inline constexpr bool isStdFunction<std::function<S>> = true;

// Only function pointers and std::function can be "missing"; lambdas never are.
template <class F>
bool IsMissing(const F& f) {
    if constexpr (std::is_pointer_v<F> || isStdFunction<F>) return !f;
    else return false;
}
template <class T, std::size_t N>
inline constexpr bool isStdArray<std::array<T, N>> = true;

// Three-way comparison of keys: numbers by value, other types by <=> or <.
// Floating NaN sorts below every number and equal to itself, so sorting by
// a float key is always a strict weak order.
template <class K>
int Compare(const K& a, const K& b) {
    if constexpr (std::is_floating_point_v<K>) {
        const bool aNan = a != a, bNan = b != b;
        if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? -1 : 1);
        return a < b ? -1 : (b < a ? 1 : 0);
    } else if constexpr (std::three_way_comparable<K>) {
        const auto order = a <=> b;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

}  // namespace detail

// --- Queries over any indexable sequence ---------------------------------

template <Indexable C>
ElementOf<C> First(const C& c) {
    return c.size() == 0 ? ElementOf<C>{} : ElementOf<C>(c[0]);
}

template <Indexable C, class Pred>
ElementOf<C> First(const C& c, Pred&& pred) {
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i)
        if (std::invoke(pred, c[i])) return c[i];
    return ElementOf<C>{};
}

// Same as First with a predicate.
template <Indexable C, class Pred>
ElementOf<C> Find(const C& c, Pred&& pred) {
    return First(c, std::forward<Pred>(pred));
}

// Index of the lowest-index match, or -1.
template <Indexable C, class Pred>
int FindIndex(const C& c, Pred&& pred) {
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i)
        if (std::invoke(pred, c[i])) return static_cast<int>(i);
    return -1;
}

template <Indexable C>
ElementOf<C> Last(const C& c) {
    return c.size() == 0 ? ElementOf<C>{} : ElementOf<C>(c[c.size() - 1]);
}

// Scans from the end; the highest-index match wins.
template <Indexable C, class Pred>
ElementOf<C> Last(const C& c, Pred&& pred) {
    for (std::size_t i = c.size(); i-- > 0;)
        if (std::invoke(pred, c[i])) return c[i];
    return ElementOf<C>{};
}

template <Indexable C, class Pred>
bool Any(const C& c, Pred&& pred) {
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i)
        if (std::invoke(pred, c[i])) return true;
    return false;
}

template <Indexable C, class Pred>
bool All(const C& c, Pred&& pred) {
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i)
        if (!std::invoke(pred, c[i])) return false;
    return true;
}

template <Indexable C, class Pred>
int Count(const C& c, Pred&& pred) {
    int count = 0;
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i)
        if (std::invoke(pred, c[i])) ++count;
    return count;
}

// Sum of the selector in the selector's own type, in index order. A 32-bit
// integer sum wraps on overflow instead of being undefined.
template <Indexable C, class Sel>
auto Sum(const C& c, Sel&& selector) {
    using R = std::remove_cvref_t<std::invoke_result_t<Sel&, const ElementOf<C>&>>;
    const std::size_t n = c.size();
    if constexpr (std::is_integral_v<R> && std::is_signed_v<R>) {
        std::make_unsigned_t<R> total = 0;
        for (std::size_t i = 0; i < n; ++i)
            total += static_cast<std::make_unsigned_t<R>>(std::invoke(selector, c[i]));
        return static_cast<R>(total);
    } else {
        R total{};
        for (std::size_t i = 0; i < n; ++i) total = total + std::invoke(selector, c[i]);
        return total;
    }
}

// The greatest selected value; an equal later value does not replace the
// earlier one. Empty: the zero value of the result.
template <Indexable C, class Sel>
auto Max(const C& c, Sel&& selector) {
    using R = std::remove_cvref_t<std::invoke_result_t<Sel&, const ElementOf<C>&>>;
    const std::size_t n = c.size();
    if (n == 0) return R{};
    R best = std::invoke(selector, c[0]);
    for (std::size_t i = 1; i < n; ++i) {
        R value = std::invoke(selector, c[i]);
        if (detail::Compare(value, best) >= 1) best = std::move(value);
    }
    return best;
}

// Selector of every element in index order. A std::array gives a std::array
// of the same length; everything else gives a vector.
template <Indexable C, class Sel>
auto Select(const C& c, Sel&& selector) {
    using R = std::remove_cvref_t<std::invoke_result_t<Sel&, const ElementOf<C>&>>;
    using Source = std::remove_cvref_t<C>;
    if constexpr (detail::isStdArray<Source>) {
        std::array<R, std::tuple_size_v<Source>> out{};
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::invoke(selector, c[i]);
        return out;
    } else {
        std::vector<R> out;
        const std::size_t n = c.size();
        for (std::size_t i = 0; i < n; ++i) out.push_back(std::invoke(selector, c[i]));
        return out;
    }
}

// Same result as Select, with the storage reserved up front.
template <Indexable C, class Conv>
auto ConvertAll(const C& c, Conv&& converter) {
    using R = std::remove_cvref_t<std::invoke_result_t<Conv&, const ElementOf<C>&>>;
    using Source = std::remove_cvref_t<C>;
    if constexpr (detail::isStdArray<Source>) {
        return Select(c, std::forward<Conv>(converter));
    } else {
        std::vector<R> out;
        const std::size_t n = c.size();
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) out.push_back(std::invoke(converter, c[i]));
        return out;
    }
}

template <Indexable C>
bool Contains(const C& c, const ElementOf<C>& value) {
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i)
        if (c[i] == value) return true;
    return false;
}

// --- Copies ----------------------------------------------------------------

// Every element of any range (a set, a list, a map's entries), in its order.
template <std::ranges::input_range R>
auto ToList(const R& range) {
    std::vector<std::ranges::range_value_t<R>> out;
    if constexpr (std::ranges::sized_range<R>) out.reserve(std::ranges::size(range));
    for (const auto& item : range) out.push_back(item);
    return out;
}

// A sized collection copied into a new array (a vector: the game's arrays).
template <std::ranges::sized_range R>
auto ToArray(const R& range) {
    return ToList(range);
}

// --- In place on a list --------------------------------------------------

// Removes every element the predicate rejects; the predicate sees the
// elements from last to first, once each, and the kept ones keep their
// order. A missing (empty) predicate keeps everything.
template <List L, class Pred>
L& Where(L& list, Pred&& pred) {
    if (detail::IsMissing(pred)) return list;
    // Kept elements collect, in order, in the tail [write, n); one pass, no
    // allocation. If the predicate throws, the rejections made so far stand.
    const std::size_t n = list.size();
    std::size_t write = n;
    std::size_t i = n;
    try {
        while (i-- > 0) {
            if (std::invoke(pred, std::as_const(list[i]))) {
                --write;
                if (write != i) list[write] = std::move(list[i]);
            }
        }
    } catch (...) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i + 1), list.begin() + static_cast<std::ptrdiff_t>(write));
        throw;
    }
    if (write != 0) {
        std::move(list.begin() + static_cast<std::ptrdiff_t>(write), list.end(), list.begin());
        list.resize(n - write);
    }
    return list;
}

// Appends every element of `second`, in order; `second` may be `first` itself
// (its count is taken before appending).
template <List L, Indexable C>
L& Concat(L& first, const C& second) {
    const std::size_t n = second.size();
    if constexpr (requires { first.reserve(n); }) first.reserve(first.size() + n);
    for (std::size_t i = 0; i < n; ++i) first.push_back(second[i]);
    return first;
}

// Calls the action on every element in index order, for the count taken
// before the first call. An action that shrinks the list raises out_of_range.
template <class C, class Action>
    requires Indexable<C>
C& ForEach(C& c, Action&& action) {
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= c.size()) throw std::out_of_range("LumiLinq::ForEach: the list shrank during the loop");
        std::invoke(action, c[i]);
    }
    return c;
}

// Fisher-Yates from the end: count - 1 integer draws, over [0, count),
// [0, count - 1), ... [0, 2), in that order; none for 0 or 1 element.
template <List L>
L& Shuffle(L& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = Random::Range(0, n);
        --n;
        using std::swap;
        swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
    return list;
}

// Ascending by key, unstable; the key selector runs on both sides of every
// comparison.
template <List L, class KeySel>
L& OrderBy(L& list, KeySel&& keySelector) {
    std::sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return detail::Compare(std::invoke(keySelector, a), std::invoke(keySelector, b)) < 0;
    });
    return list;
}

// --- Random picks -----------------------------------------------------------

// The element at one integer draw over [0, count); empty: T{} and no draw.
template <Indexable C>
ElementOf<C> PickRandom(const C& c) {
    const std::size_t n = c.size();
    if (n == 0) return ElementOf<C>{};
    return c[static_cast<std::size_t>(Random::Range(0, static_cast<int>(n)))];
}

// Weighted choice by index: one float draw over [0, total of the weights].
// The weight selector runs once per element to total, then again in index
// order until the choice is made. When the draw reaches the total exactly (or
// every weight is 0) the last element is chosen. Empty: nullopt and no draw.
template <Indexable C, class WeightSel>
std::optional<std::size_t> PickWeightedRandomIndex(const C& c, WeightSel&& weight) {
    const std::size_t n = c.size();
    if (n < 1) return std::nullopt;
    float total = 0.0f;
    for (std::size_t i = 0; i < n; ++i) total += static_cast<float>(std::invoke(weight, c[i]));
    const float draw = Random::Range(0.0f, total);
    float running = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        running += static_cast<float>(std::invoke(weight, c[i]));
        if (draw < running) return i;
    }
    return n - 1;
}

template <Indexable C, class WeightSel>
ElementOf<C> PickWeightedRandom(const C& c, WeightSel&& weight) {
    const std::optional<std::size_t> index = PickWeightedRandomIndex(c, std::forward<WeightSel>(weight));
    return index ? ElementOf<C>(c[*index]) : ElementOf<C>{};
}

// --- Dictionaries --------------------------------------------------------------

// Entries for which pred(key, value) holds, each visited once.
template <Dictionary D, class Pred>
int Count(const D& dict, Pred&& pred) {
    int count = 0;
    for (const auto& [key, value] : dict)
        if (std::invoke(pred, key, value)) ++count;
    return count;
}

// Removes every entry for which pred(key, value) holds. The keys are
// collected first, so the dictionary never changes while it is walked.
template <Dictionary D, class Pred>
D& RemoveAll(D& dict, Pred&& pred) {
    std::vector<typename D::key_type> doomed;
    doomed.reserve(dict.size());
    for (const auto& [key, value] : std::as_const(dict))
        if (std::invoke(pred, key, value)) doomed.push_back(key);
    for (const auto& key : doomed) dict.erase(key);
    return dict;
}

// One selector result per entry, in the dictionary's order.
template <Dictionary D, class Sel>
auto Select(const D& dict, Sel&& selector) {
    using R = std::remove_cvref_t<
        std::invoke_result_t<Sel&, const typename D::key_type&, const typename D::mapped_type&>>;
    std::vector<R> out;
    out.reserve(dict.size());
    for (const auto& [key, value] : dict) out.push_back(std::invoke(selector, key, value));
    return out;
}

}  // namespace Korv::LumiLinq
