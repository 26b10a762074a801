#pragma once
// A stored value's text in 24 bytes, so that a stored value is 32 and a map
// entry (its key and its value) 64: the save tree is memory-bound, and a
// text up to 22 bytes long (most names and types) needs no allocation.
// Longer texts live on the heap. Always followed by a NUL.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Korv {

class StoredText {
public:
    StoredText() noexcept { SetInline(0); }
    explicit StoredText(std::string_view text) { Assign(text); }
    StoredText(const StoredText& other) { Assign(other.View()); }
    StoredText(StoredText&& other) noexcept {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        other.SetInline(0);
    }
    StoredText& operator=(const StoredText& other) {
        if (this != &other) {
            StoredText copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    StoredText& operator=(StoredText&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(raw_, other.raw_, sizeof raw_);
            other.SetInline(0);
        }
        return *this;
    }
    ~StoredText() { Release(); }

    const char* data() const noexcept { return IsInline() ? reinterpret_cast<const char*>(raw_) : HeapData(); }
    const char* c_str() const noexcept { return data(); }
    std::size_t size() const noexcept { return IsInline() ? raw_[Last] : HeapSize(); }
    bool empty() const noexcept { return size() == 0; }
    std::string_view View() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return View(); }
    std::string Str() const { return std::string(View()); }

    // Texts, strings and literals alike compare through the view.
    friend bool operator==(const StoredText& a, const StoredText& b) noexcept { return a.View() == b.View(); }
    friend bool operator==(const StoredText& a, std::string_view b) noexcept { return a.View() == b; }
    friend std::strong_ordering operator<=>(const StoredText& a, const StoredText& b) noexcept {
        return a.View() <=> b.View();
    }

private:
    static constexpr std::size_t InlineCapacity = 22;
    static constexpr std::size_t Last = 23;
    static constexpr unsigned char OnHeap = 0xFF;

    // Inline: the bytes, a NUL, and the size in the last byte. On the heap:
    // the pointer and the size in the first two words, OnHeap in the last byte.
    bool IsInline() const noexcept { return raw_[Last] != OnHeap; }
    const char* HeapData() const noexcept {
        const char* p;
        std::memcpy(&p, raw_, sizeof p);
        return p;
    }
    std::size_t HeapSize() const noexcept {
        std::size_t n;
        std::memcpy(&n, raw_ + 8, sizeof n);
        return n;
    }
    void SetInline(std::size_t n) noexcept {
        raw_[n] = 0;
        raw_[Last] = static_cast<unsigned char>(n);
    }
    void Assign(std::string_view text) {
        const std::size_t n = text.size();
        if (n <= InlineCapacity) {
            // A whole-buffer copy would read past a short text's end.
            std::memcpy(raw_, text.data(), n);
            SetInline(n);
            return;
        }
        char* p = new char[n + 1];
        std::memcpy(p, text.data(), n);
        p[n] = 0;
        std::memcpy(raw_, &p, sizeof p);
        std::memcpy(raw_ + 8, &n, sizeof n);
        raw_[Last] = OnHeap;
    }
    void Release() noexcept {
        if (!IsInline()) delete[] HeapData();
    }

    alignas(8) unsigned char raw_[24];
};

static_assert(sizeof(StoredText) == 24);

}  // namespace Korv
