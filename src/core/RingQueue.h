#pragma once
// A first-in first-out queue over one block that it reuses: unlike std::deque,
// which frees and allocates a chunk every few dozen pushes, taking from the
// front and giving back at the end allocates nothing once the queue has been
// as long as it gets.
#include <cstddef>
#include <utility>
#include <vector>

namespace Korv {

template <typename T>
class RingQueue {
public:
    bool empty() const { return _size == 0; }
    std::size_t size() const { return _size; }

    T& front() { return _items[_head]; }
    const T& front() const { return _items[_head]; }

    void push_back(T value) {
        if (_size == _items.size()) Grow();
        _items[(_head + _size) % _items.size()] = std::move(value);
        ++_size;
    }
    void pop_front() {
        _items[_head] = T{};
        _head = (_head + 1) % _items.size();
        --_size;
    }
    void clear() {
        for (std::size_t i = 0; i < _size; ++i) _items[(_head + i) % _items.size()] = T{};
        _head = _size = 0;
    }

    // Front to back.
    template <typename F>
    void ForEach(F&& f) const {
        for (std::size_t i = 0; i < _size; ++i) f(_items[(_head + i) % _items.size()]);
    }

private:
    void Grow() {
        std::vector<T> items;
        items.reserve(_items.empty() ? 8 : _items.size() * 2);
        for (std::size_t i = 0; i < _size; ++i) items.push_back(std::move(_items[(_head + i) % _items.size()]));
        items.resize(items.capacity());
        _items = std::move(items);
        _head = 0;
    }

    std::vector<T> _items;  // every slot is live; the queue is the _size from _head on, wrapping
    std::size_t _head = 0;
    std::size_t _size = 0;
};

}  // namespace Korv
