#pragma once
// Insertion-ordered map: iteration yields the entries in the order they were
// first added (stored maps are written in this order), replacing a value
// keeps its place, and removal keeps the order of the rest. Lookups are O(1)
// on average; small maps (the common case in save trees) skip the index and
// scan. Removal is O(n).
//
// A model writes its keys in the same order every save, and that is the
// order its map holds them in, so each write first tries the entry after
// the one written last: a hit costs one key comparison, no hashing.
//
// Iterators give std::pair<K, V>&; change values through them, never keys.
//
// A writer that comes back to the same keys again and again can skip even
// that comparison: LayoutStamp() names the map's current order of keys, and
// any add or removal drops it, so a writer that remembers the stamp and the
// positions it wrote may write there directly while HasLayout(stamp) holds.
// Stamps are unique in the program and copies keep them: equal stamps mean
// the same keys at the same positions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/HugePages.h"

namespace Korv {

// A new stamp, never given before (thread-safe).
std::uint64_t NewOrderedMapLayoutStamp() noexcept;

namespace OrderedMapDetail {
// The stamp of a map's key order; 0 for none. A move leaves the source,
// whose entries are gone, without one.
struct Layout {
    std::uint64_t stamp = 0;
    Layout() = default;
    Layout(const Layout&) = default;
    Layout& operator=(const Layout&) = default;
    Layout(Layout&& other) noexcept : stamp(other.stamp) { other.stamp = 0; }
    Layout& operator=(Layout&& other) noexcept {
        stamp = other.stamp;
        other.stamp = 0;
        return *this;
    }
};
}  // namespace OrderedMapDetail

// Hashes string keys (std::string, std::u16string) through their views, so
// lookups by a view or a literal need no temporary string.
template <typename K>
struct OrderedMapHash {
    using is_transparent = void;
    template <typename Q>
    std::size_t operator()(const Q& key) const noexcept {
        if constexpr (requires { typename K::traits_type; typename K::value_type; }) {
            using View = std::basic_string_view<typename K::value_type, typename K::traits_type>;
            return std::hash<View>{}(View(key));
        } else {
            return std::hash<K>{}(key);
        }
    }
};

template <typename K, typename V, typename Hash = OrderedMapHash<K>, typename Equal = std::equal_to<>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using size_type = std::size_t;

    // Maps of up to this many entries scan their keys and keep no index:
    // a scan of that many is no slower than hashing the key, and the index
    // costs an allocation and a hash of every key when the map is filled.
    static constexpr size_type ScanLimit = 16;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        reserve(entries.size());
        for (const auto& e : entries) Set(e.first, e.second);
    }

    size_type size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    void clear() noexcept {
        entries_.clear();
        index_.clear();
        next_ = 0;
        layout_.stamp = 0;
    }
    void reserve(size_type n) {
        if (n > entries_.capacity()) {
            entries_.reserve(n);
            AdviseHugePages(entries_.data(), entries_.capacity() * sizeof(value_type));
        }
        if (n > ScanLimit) Rehash(n);
    }

    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const_iterator cbegin() const noexcept { return entries_.begin(); }
    const_iterator cend() const noexcept { return entries_.end(); }

    // The entry at a position in iteration order.
    value_type& EntryAt(size_type position) { return entries_.at(position); }
    const value_type& EntryAt(size_type position) const { return entries_.at(position); }

    // The stamp of the current order of keys (a new one when the order
    // changed since the last call), and whether the map still has it.
    std::uint64_t LayoutStamp() noexcept {
        if (layout_.stamp == 0) layout_.stamp = NewOrderedMapLayoutStamp();
        return layout_.stamp;
    }
    bool HasLayout(std::uint64_t stamp) const noexcept { return stamp != 0 && layout_.stamp == stamp; }
    // The value at a position, about to be written: that entry counts as
    // written (as FindForWrite). Unchecked: for positions a stamp vouches for.
    V& WriteAt(size_type position) noexcept {
        next_ = position + 1;
        return entries_[position].second;
    }
    // The position after the entry written last.
    size_type NextWritePosition() const noexcept { return next_; }

    // Position of a key in iteration order, or npos.
    static constexpr size_type npos = static_cast<size_type>(-1);
    template <typename Q>
    size_type IndexOf(const Q& key) const noexcept {
        return Locate(key);
    }

    // The same, trying the entry at position `near` first and then the one
    // before it: a reader going through the entries in order passes the
    // position after the last one it found, and a hit touches no index.
    template <typename Q>
    size_type IndexOfNear(const Q& key, size_type near) const noexcept {
        if (near < entries_.size() && equal_(entries_[near].first, key)) return near;
        if (near > 0 && near - 1 < entries_.size() && equal_(entries_[near - 1].first, key)) return near - 1;
        return Locate(key);
    }

    // A key's hash as the index keeps it, whatever the map's size: a
    // caller that looks up and then adds the same key (or many keys in a
    // batch) hashes it once and passes it to the two calls below. Stays
    // valid for that key while the map grows and gains its index.
    template <typename Q>
    std::uint32_t KeyHash(const Q& key) const noexcept {
        return static_cast<std::uint32_t>(hash_(key));
    }
    // IndexOf with the key's KeyHash.
    template <typename Q>
    size_type IndexOf(const Q& key, std::uint32_t keyHash) const noexcept {
        return Locate(key, keyHash);
    }
    // Asks the memory for the index slot a KeyHash starts its probe at, so
    // a batch of lookups in a large map waits for its misses together
    // rather than one after another. Only a hint; does nothing when small.
    void PrefetchSlot(std::uint32_t keyHash) const noexcept {
        if (index_.empty()) return;
        __builtin_prefetch(index_.data() + (keyHash & (index_.size() - 1)));
        // GCC 12 drops a prefetch under a branch unless something after it
        // stays; an empty statement that keeps it costs nothing.
        __asm__ volatile("" ::: "memory");
    }

    template <typename Q>
    bool Contains(const Q& key) const noexcept {
        return Locate(key) != npos;
    }

    // Null when absent.
    template <typename Q>
    V* Find(const Q& key) noexcept {
        size_type i = Locate(key);
        return i == npos ? nullptr : &entries_[i].second;
    }
    template <typename Q>
    const V* Find(const Q& key) const noexcept {
        size_type i = Locate(key);
        return i == npos ? nullptr : &entries_[i].second;
    }

    // std::out_of_range when absent.
    template <typename Q>
    V& At(const Q& key) {
        V* v = Find(key);
        if (!v) throw std::out_of_range("OrderedMap: key not found");
        return *v;
    }
    template <typename Q>
    const V& At(const Q& key) const {
        const V* v = Find(key);
        if (!v) throw std::out_of_range("OrderedMap: key not found");
        return *v;
    }

    // Adds at the end, or replaces the value in place. True when added.
    template <typename KArg, typename VArg>
    bool Set(KArg&& key, VArg&& value) {
        if (V* next = TakeNext(key)) {
            *next = std::forward<VArg>(value);
            return false;
        }
        const std::uint32_t hash = HashOf(key);
        size_type i = Locate(key, hash);
        if (i != npos) {
            next_ = i + 1;
            entries_[i].second = std::forward<VArg>(value);
            return false;
        }
        Append(std::forward<KArg>(key), std::forward<VArg>(value), hash);
        return true;
    }

    // Replaces the value under a key already present; false, with nothing
    // added and the value untouched, when the key is absent.
    template <typename Q, typename VArg>
    bool Assign(const Q& key, VArg&& value) {
        if (V* next = TakeNext(key)) {
            *next = std::forward<VArg>(value);
            return true;
        }
        size_type i = Locate(key, HashOf(key));
        if (i == npos) return false;
        next_ = i + 1;
        entries_[i].second = std::forward<VArg>(value);
        return true;
    }

    // The value under key, a default-constructed one appended when absent.
    template <typename KArg>
    V& operator[](KArg&& key) {
        if (V* next = TakeNext(key)) return *next;
        const std::uint32_t hash = HashOf(key);
        size_type i = Locate(key, hash);
        if (i != npos) {
            next_ = i + 1;
            return entries_[i].second;
        }
        Append(std::forward<KArg>(key), V(), hash);
        return entries_.back().second;
    }

    // Adds when absent and returns the value and whether it was added.
    template <typename KArg, typename... VArgs>
    std::pair<V*, bool> TryEmplace(KArg&& key, VArgs&&... args) {
        if (V* next = TakeNext(key)) return {next, false};
        const std::uint32_t hash = HashOf(key);
        size_type i = Locate(key, hash);
        if (i != npos) {
            next_ = i + 1;
            return {&entries_[i].second, false};
        }
        Append(std::forward<KArg>(key), V(std::forward<VArgs>(args)...), hash);
        return {&entries_.back().second, true};
    }

    // The value under key, about to be written: the entry after the one
    // last written is tried first, as Set does, and the entry found counts
    // as written. Null, with nothing added, when the key is absent.
    template <typename Q>
    V* FindForWrite(const Q& key) noexcept {
        if (V* next = TakeNext(key)) return next;
        size_type i = Locate(key, HashOf(key));
        if (i == npos) return nullptr;
        next_ = i + 1;
        return &entries_[i].second;
    }

    // The value under key when key is the entry after the one last written
    // (then that entry counts as written), else null without a lookup.
    template <typename Q>
    V* TakeNext(const Q& key) noexcept {
        // Past the last entry the next is the first: a model's next save
        // writes its first key again.
        if (next_ >= entries_.size()) next_ = 0;
        if (next_ >= entries_.size() || !equal_(entries_[next_].first, key)) return nullptr;
        return &entries_[next_++].second;
    }

    // Adds at the end a key its caller has just found absent (IndexOf gave
    // npos, and the map has not changed since): no second lookup. The key
    // may be anything K is made from (a view), made in place in the entry.
    // Returns the new entry's value.
    template <typename KArg, typename VArg>
    V& AppendNew(KArg&& key, VArg&& value) {
        const std::uint32_t hash = HashOf(key);
        Append(std::forward<KArg>(key), std::forward<VArg>(value), hash);
        return entries_.back().second;
    }
    // The same, with the key's KeyHash taken by the caller.
    template <typename KArg, typename VArg>
    V& AppendNew(KArg&& key, VArg&& value, std::uint32_t keyHash) {
        Append(std::forward<KArg>(key), std::forward<VArg>(value), keyHash);
        return entries_.back().second;
    }

    // True when the key was present.
    template <typename Q>
    bool Remove(const Q& key) {
        size_type i = Locate(key);
        if (i == npos) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        next_ = i;
        layout_.stamp = 0;
        if (!index_.empty()) {
            if (entries_.size() <= ScanLimit) {
                index_.clear();
            } else {
                Rehash(entries_.size());
            }
        }
        return true;
    }

    // Removes each entry whose position (in iteration order, before any
    // removal) removeAt accepts, keeping the order of the rest: one pass
    // over the entries, and the index rebuilt from the hashes it holds, so
    // removing many costs no more than removing one. The count removed.
    template <typename F>
    size_type RemoveWhere(F&& removeAt) {
        std::vector<std::uint32_t> moved(entries_.size());  // new position + 1; 0 when removed
        size_type kept = 0;
        for (size_type i = 0; i < entries_.size(); ++i) {
            if (!removeAt(i)) moved[i] = static_cast<std::uint32_t>(++kept);
        }
        const size_type removed = entries_.size() - kept;
        if (removed == 0) return 0;
        for (size_type i = 0; i < entries_.size(); ++i) {
            if (moved[i] != 0 && moved[i] - 1 != i) entries_[moved[i] - 1] = std::move(entries_[i]);
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
        next_ = 0;
        layout_.stamp = 0;
        if (!index_.empty()) {
            if (kept <= ScanLimit) {
                index_.clear();
            } else {
                std::vector<std::uint64_t> old = std::move(index_);
                index_.assign(CapacityFor(kept), Empty);
                for (std::uint64_t entry : old) {
                    if (entry == Empty) continue;
                    const std::uint32_t to = moved[static_cast<std::uint32_t>(entry) - 1];
                    if (to != 0) Insert(to - 1, static_cast<std::uint32_t>(entry >> 32));
                }
            }
        }
        return removed;
    }

    // Same keys with equal values; order does not matter.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        if (a.size() != b.size()) return false;
        for (const auto& [k, v] : a) {
            const V* other = b.Find(k);
            if (!other || !(*other == v)) return false;
        }
        return true;
    }

private:
    static constexpr std::uint64_t Empty = 0;

    // Only the index needs a hash; small maps scan and skip hashing.
    template <typename Q>
    std::uint32_t HashOf(const Q& key) const noexcept {
        return index_.empty() && entries_.size() < ScanLimit ? 0u : static_cast<std::uint32_t>(hash_(key));
    }

    template <typename Q>
    size_type Locate(const Q& key) const noexcept {
        return Locate(key, HashOf(key));
    }

    template <typename Q>
    size_type Locate(const Q& key, std::uint32_t hash) const noexcept {
        if (index_.empty()) {
            for (size_type i = 0; i < entries_.size(); ++i) {
                if (equal_(entries_[i].first, key)) return i;
            }
            return npos;
        }
        const size_type mask = index_.size() - 1;
        for (size_type slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint64_t entry = index_[slot];
            if (entry == Empty) return npos;
            // The stored hash rules out almost every other key without
            // reading its text.
            if (static_cast<std::uint32_t>(entry >> 32) != hash) continue;
            const size_type pos = static_cast<std::uint32_t>(entry) - 1;
            if (equal_(entries_[pos].first, key)) return pos;
        }
    }

    // hash is HashOf(key) as computed before the append.
    template <typename KArg, typename VArg>
    void Append(KArg&& key, VArg&& value, std::uint32_t hash) {
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<KArg>(key)),
                              std::forward_as_tuple(std::forward<VArg>(value)));
        next_ = entries_.size();
        layout_.stamp = 0;
        if (index_.empty()) {
            if (entries_.size() > ScanLimit) Rehash(entries_.size());
        } else if (entries_.size() * 2 > index_.size()) {
            Grow(entries_.size(), hash);
        } else {
            Insert(entries_.size() - 1, hash);
        }
    }

    static size_type CapacityFor(size_type count) {
        size_type capacity = 16;
        while (capacity < count * 2 + 2) capacity *= 2;
        return capacity;
    }

    // Builds the index from the keys (after a removal shifted positions).
    void Rehash(size_type count) {
        NewIndex(count);
        for (size_type i = 0; i < entries_.size(); ++i)
            Insert(i, static_cast<std::uint32_t>(hash_(entries_[i].first)));
    }

    // A larger index from the hashes the old one holds; only the newest
    // entry, not yet indexed, is hashed.
    void Grow(size_type count, std::uint32_t newestHash) {
        std::vector<std::uint64_t> old = std::move(index_);
        NewIndex(count);
        const size_type mask = index_.size() - 1;
        for (std::uint64_t entry : old) {
            if (entry == Empty) continue;
            size_type slot = static_cast<std::uint32_t>(entry >> 32) & mask;
            while (index_[slot] != Empty) slot = (slot + 1) & mask;
            index_[slot] = entry;
        }
        Insert(entries_.size() - 1, newestHash);
    }

    // An empty index for count keys; a large one on huge pages.
    void NewIndex(size_type count) {
        const size_type slots = CapacityFor(count);
        if (slots > index_.capacity()) {
            index_ = {};
            index_.reserve(slots);
            AdviseHugePages(index_.data(), slots * sizeof(std::uint64_t));
        }
        index_.assign(slots, Empty);
    }

    void Insert(size_type position, std::uint32_t hash) {
        const size_type mask = index_.size() - 1;
        size_type slot = hash & mask;
        while (index_[slot] != Empty) slot = (slot + 1) & mask;
        index_[slot] = (static_cast<std::uint64_t>(hash) << 32) | static_cast<std::uint32_t>(position + 1);
    }

    std::vector<value_type> entries_;
    // Open addressing: per slot the key's hash (high 32 bits) and its
    // position + 1 (low 32 bits), 0 when free; empty for small maps.
    std::vector<std::uint64_t> index_;
    // The position after the entry last written.
    size_type next_ = 0;
    OrderedMapDetail::Layout layout_;
    [[no_unique_address]] Hash hash_;
    [[no_unique_address]] Equal equal_;
};

}  // namespace Korv
