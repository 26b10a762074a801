#pragma once
// UTF-8 <-> UTF-16 conversion. Game text is UTF-8 in std::string; stored
// texts and the platform's text measurements count UTF-16 code units.
// Malformed UTF-8 and unpaired surrogates become U+FFFD (one per maximal
// ill-formed subsequence, as the game's runtime decoded them).
#include <cstddef>
#include <string>
#include <string_view>

namespace Korv::Utf {

inline constexpr char32_t Replacement = 0xFFFD;

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
// The same, appended to out (a reused buffer then allocates nothing).
void AppendAsUtf16(std::u16string& out, std::string_view utf8);
void AppendAsUtf8(std::string& out, std::u16string_view utf16);

// UTF-16 code units that ToUtf16(utf8) would produce.
std::size_t Utf16Length(std::string_view utf8) noexcept;

// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text) noexcept;
// The text with every malformed sequence replaced by U+FFFD.
std::string Sanitize(std::string_view text);

// Decodes the code point at position and moves position past it; malformed
// input yields U+FFFD and moves past the ill-formed part. Position must be
// below text.size().
char32_t DecodeNext(std::string_view text, std::size_t& position) noexcept;
// Appends a code point as UTF-8 (surrogates and values beyond U+10FFFF as U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);
// Appends a code point as UTF-16 (one or two units; invalid ones as U+FFFD).
void AppendUtf16(std::u16string& out, char32_t codePoint);

// Iterates the code points of UTF-8 text: for (char32_t c : CodePoints(s)).
class CodePoints {
public:
    explicit CodePoints(std::string_view text) noexcept : text_(text) {}

    class iterator {
    public:
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(std::string_view text, std::size_t position) noexcept : text_(text), position_(position) {
            Load();
        }
        char32_t operator*() const noexcept { return current_; }
        iterator& operator++() noexcept {
            position_ = next_;
            Load();
            return *this;
        }
        iterator operator++(int) noexcept {
            iterator old = *this;
            ++*this;
            return old;
        }
        // Byte offset of the current code point.
        std::size_t Offset() const noexcept { return position_; }
        friend bool operator==(const iterator& a, const iterator& b) noexcept {
            return a.position_ == b.position_;
        }

    private:
        void Load() noexcept {
            if (position_ < text_.size()) {
                next_ = position_;
                current_ = DecodeNext(text_, next_);
            } else {
                position_ = next_ = text_.size();
                current_ = 0;
            }
        }
        std::string_view text_;
        std::size_t position_ = 0;
        std::size_t next_ = 0;
        char32_t current_ = 0;
    };

    iterator begin() const noexcept { return iterator(text_, 0); }
    iterator end() const noexcept { return iterator(text_, text_.size()); }

private:
    std::string_view text_;
};

}  // namespace Korv::Utf
