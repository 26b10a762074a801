#pragma once
// A rectangular block of cells named by its far corner: the covered cell with
// the largest u and v. It covers Index - Size + 1 up to Index on both axes;
// placement, neighbours, overlap, projection and save data all count so.
#include <cstdint>
#include <string>

#include "island/GridIndex.h"
#include "island/GridPoint.h"
#include "island/GridSize.h"

namespace Korv {

struct GridArea {
    GridIndex Index;
    GridSize Size;

    constexpr GridArea() = default;
    constexpr GridArea(std::int32_t u, std::int32_t v, std::int32_t w, std::int32_t h) : Index(u, v), Size(w, h) {}
    constexpr GridArea(GridIndex index, GridSize size) : Index(index), Size(size) {}

    constexpr GridPoint Center() const {
        return {static_cast<float>(Index.u) - static_cast<float>(Size.u) * 0.5f,
                static_cast<float>(Index.v) - static_cast<float>(Size.v) * 0.5f};
    }
    // The opposite, upper corner.
    constexpr GridPoint Top() const {
        return {static_cast<float>(Index.u - Size.u), static_cast<float>(Index.v - Size.v)};
    }

    // The covered cells, v in the outer loop and u in the inner one, both
    // ascending; an empty size covers nothing. A range-for walks it without allocating.
    class IndexRange {
    public:
        class iterator {
        public:
            using value_type = GridIndex;
            using difference_type = std::ptrdiff_t;
            constexpr iterator() = default;
            constexpr iterator(std::int32_t u, std::int32_t v, std::int32_t uFirst, std::int32_t uLast)
                : _u(u), _v(v), _uFirst(uFirst), _uLast(uLast) {}
            constexpr GridIndex operator*() const { return {_u, _v}; }
            constexpr iterator& operator++() {
                if (++_u > _uLast) {
                    _u = _uFirst;
                    ++_v;
                }
                return *this;
            }
            constexpr iterator operator++(int) {
                iterator before = *this;
                ++*this;
                return before;
            }
            constexpr bool operator==(const iterator& other) const { return _u == other._u && _v == other._v; }

        private:
            std::int32_t _u = 0, _v = 0, _uFirst = 0, _uLast = 0;
        };

        constexpr explicit IndexRange(const GridArea& area)
            : _uFirst(area.Index.u - area.Size.u + 1),
              _uLast(area.Index.u),
              _vFirst(area.Index.v - area.Size.v + 1),
              _vLast(area.Index.v),
              _empty(area.Size.u <= 0 || area.Size.v <= 0) {}
        constexpr iterator begin() const { return _empty ? end() : iterator(_uFirst, _vFirst, _uFirst, _uLast); }
        constexpr iterator end() const { return iterator(_uFirst, _vLast + 1, _uFirst, _uLast); }
        constexpr bool empty() const { return _empty; }

    private:
        std::int32_t _uFirst, _uLast, _vFirst, _vLast;
        bool _empty;
    };
    constexpr IndexRange Indices() const { return IndexRange(*this); }

    // Both axes' half-open spans [Index - Size, Index) must overlap.
    constexpr bool IsOverlapping(std::int32_t u, std::int32_t v, std::int32_t w, std::int32_t h) const {
        return Overlaps(Index.u - Size.u, Index.u, u - w, u) && Overlaps(Index.v - Size.v, Index.v, v - h, v);
    }
    constexpr bool IsOverlapping(std::int32_t u, std::int32_t v) const { return IsOverlapping(u, v, 1, 1); }
    constexpr bool IsOverlapping(const GridIndex& index) const {
        return !index.IsInvalid() && IsOverlapping(index.u, index.v);
    }
    bool IsOverlapping(const GridPoint& point) const { return IsOverlapping(GridIndex(point)); }
    constexpr bool IsOverlapping(const GridArea& other) const {
        return IsOverlapping(other.Index.u, other.Index.v, other.Size.u, other.Size.v);
    }

    constexpr std::int32_t GetHashCode() const { return (Index.v + Size.v) * 1000 + (Index.u + Size.u); }
    // "((12,7);(2x2))".
    std::string ToString() const;

    constexpr bool operator==(const GridArea&) const = default;

private:
    static constexpr bool Overlaps(std::int32_t start, std::int32_t end, std::int32_t otherStart,
                                   std::int32_t otherEnd) {
        return (start >= otherStart && start < otherEnd) || (otherStart >= start && otherStart < end);
    }
};

}  // namespace Korv
