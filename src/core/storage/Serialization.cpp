#include "core/storage/Serialization.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/StringFormat.h"
#include "core/Utf.h"
#include "core/storage/StorageErrors.h"

namespace OBRIX::Storage {
namespace {

using Korv::StoredKind;
using Korv::StoredValue;

constexpr char TagNull = 'n';
constexpr char TagTrue = '1';
constexpr char TagFalse = '0';
constexpr char TagSByte = 'b';
constexpr char TagByte = 'B';
constexpr char TagShort = 's';
constexpr char TagUShort = 'S';
constexpr char TagChar = 'c';
constexpr char TagInt = 'i';
constexpr char TagUInt = 'I';
constexpr char TagLong = 'l';
constexpr char TagULong = 'L';
constexpr char TagFloat = 'f';
constexpr char TagDouble = 'd';
constexpr char TagDecimal = 'a';
constexpr char TagNewText = '$';
constexpr char TagTextRef = '#';
constexpr char TagMap = '{';
constexpr char TagList = '[';
constexpr char TagArray = ']';

// Text to string-table index, keyed by views into texts that stay put while
// it is used (the tree being written; the bytes being read). Open addressing.
class SaveTextTable {
public:
    SaveTextTable() { slots_.assign(1024, Slot{}); }

    // The index of the text, or the index it gets now (returned with false).
    // Inlined: the encoder asks once a text, and a call was a tenth of it.
    [[gnu::always_inline]] std::pair<std::uint32_t, bool> FindOrAdd(std::string_view text) {
        const std::size_t n = text.size();
        std::uint64_t a, b, h;
        if (n <= ShortText) {
            // Keys and most texts are this short: the text is its two words
            // and its size, so it is hashed and compared without a loop or
            // a call to memcmp (those were half of encoding's instructions).
            Words(text, a, b);
            h = Mix((a ^ (b * K)) + n);
        } else {
            h = Hash(text);
            a = h;
            b = reinterpret_cast<std::uintptr_t>(text.data());
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.index == Empty) {
                s = Slot{a, b, static_cast<std::uint32_t>(n), count_, h};
                std::uint32_t index = count_++;
                if (count_ * 2 > slots_.size()) Grow();
                return {index, false};
            }
            if (s.size != n || s.a != a) continue;
            if (n <= ShortText ? s.b == b
                               : std::memcmp(reinterpret_cast<const char*>(s.b), text.data(), n) == 0)
                return {s.index, true};
        }
    }

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;
    static constexpr std::size_t ShortText = 16;
    static constexpr std::uint64_t K = 0x9E3779B97F4A7C15ull;
    // A short text's two words (a, b); a longer text's hash (a) and where
    // its bytes are (b).
    struct Slot {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        std::uint32_t size = 0;
        std::uint32_t index = Empty;
        std::uint64_t hash = 0;
    };

    // A text of at most 16 bytes as two words: two fixed-size loads
    // (overlapping when fewer than 16 bytes), or three bytes below four.
    // With its size, they are the whole text. A copy of a variable length
    // was a tenth of encoding.
    [[gnu::always_inline]] static void Words(std::string_view text, std::uint64_t& a, std::uint64_t& b) noexcept {
        const char* p = text.data();
        const std::size_t n = text.size();
        if (n >= 8) {
            std::memcpy(&a, p, 8);
            std::memcpy(&b, p + n - 8, 8);
        } else if (n >= 4) {
            std::uint32_t x, y;
            std::memcpy(&x, p, 4);
            std::memcpy(&y, p + n - 4, 4);
            a = x | (static_cast<std::uint64_t>(y) << 32);
            b = 0;
        } else {
            a = n == 0 ? 0
                       : static_cast<std::uint8_t>(p[0]) |
                             (static_cast<std::uint64_t>(static_cast<std::uint8_t>(p[n / 2])) << 8) |
                             (static_cast<std::uint64_t>(static_cast<std::uint8_t>(p[n - 1])) << 16);
            b = 0;
        }
    }

    static std::uint64_t Mix(std::uint64_t h) noexcept {
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 32);
    }

    // Eight bytes a step, for texts past the short ones.
    static std::uint64_t Hash(std::string_view text) noexcept {
        std::uint64_t h = text.size() * K;
        const char* p = text.data();
        std::size_t n = text.size();
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            h = (h ^ w) * K;
            h ^= h >> 31;
        }
        if (n > 0) {
            std::uint64_t w, unused;
            Words(std::string_view(p, n), w, unused);
            h = (h ^ w) * K;
        }
        return Mix(h);
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot{});
        std::size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.index == Empty) continue;
            std::size_t i = s.hash & mask;
            while (slots_[i].index != Empty) i = (i + 1) & mask;
            slots_[i] = s;
        }
    }

    std::vector<Slot> slots_;
    std::uint32_t count_ = 0;
};

// The size of the last output past its first step, as a hint for the next:
// a save is about the size of the one before it.
std::atomic<std::size_t> lastLargeOutput{0};

// Appends to a string through a pointer into room made ahead, so each tag,
// length and text is a plain store instead of a checked string append.
class Output {
public:
    explicit Output(std::string& out)
        : out_(out), start_(out.size()), next_(out.data() + out.size()), end_(next_) {}
    ~Output() {
        const std::size_t used = Used();
        if (out_.size() - start_ > FirstStep) lastLargeOutput.store(used - start_, std::memory_order_relaxed);
        out_.resize(used);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Room for n more bytes; the pointer is valid until the next call.
    char* Room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - next_) < n) [[unlikely]]
            Grow(n);
        return next_;
    }
    void Advance(std::size_t n) { next_ += n; }
    void Byte(char c) {
        *Room(1) = c;
        ++next_;
    }
    void Append(const char* data, std::size_t n) {
        std::memcpy(Room(n), data, n);
        next_ += n;
    }

private:
    // Small outputs take one small step; past it, the output grows to the
    // last large one's size at once instead of doubling up to it (a copy
    // and fresh pages at every step).
    static constexpr std::size_t FirstStep = 4096;
    std::size_t Used() const { return static_cast<std::size_t>(next_ - out_.data()); }
    [[gnu::noinline]] void Grow(std::size_t n) {
        const std::size_t used = Used();
        std::size_t size = std::max(out_.size() * 2, used + n + FirstStep);
        if (used - start_ >= FirstStep) {
            const std::size_t hint = lastLargeOutput.load(std::memory_order_relaxed);
            size = std::max(size, start_ + hint + hint / 8);
        }
        out_.resize(size);
        next_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }

    std::string& out_;
    std::size_t start_;
    // The next byte and the end of the room, kept here rather than asked
    // of the string: each byte stored may alias the string's own fields,
    // which made every write reload them.
    char* next_;
    char* end_;
};

class Encoder {
public:
    explicit Encoder(std::string& out) : out_(out) {}

    // Inlined with Write into the loops over a container's items, so a
    // number or a text is written without a call; only containers call out
    // (Map, Sequence). Each value's call and return were a fifth of encoding.
    [[gnu::always_inline]] void Value(const StoredValue& value) {
        try {
            Write(value);
        } catch (const CaughtException&) {
            throw;
        } catch (...) {
            // Wrapped here, at the innermost value; the cause stays nested.
            throw CaughtException(Korv::Fmt("SerializeObject exception of object of type {0}", value.KindName()));
        }
    }

private:
    // A tag and a 7-bit-group length.
    void TagAndLength(char tag, std::uint32_t n) {
        char* p = out_.Room(6);
        std::size_t i = 0;
        p[i++] = tag;
        while (n >= 0x80) {
            p[i++] = static_cast<char>(n | 0x80);
            n >>= 7;
        }
        p[i++] = static_cast<char>(n);
        out_.Advance(i);
    }

    static std::uint32_t CheckedCount(std::size_t n) {
        if (n > 0xFFFFFFFFu) throw Korv::FormatError("Collection is too large to be stored.");
        return static_cast<std::uint32_t>(n);
    }

    template <typename U>
    void Fixed(char tag, U bits) {
        char* p = out_.Room(1 + sizeof(U));
        p[0] = tag;
        // Big-endian in one store (a loop of byte stores stayed a loop).
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (sizeof(U) == 2) bits = __builtin_bswap16(bits);
            if constexpr (sizeof(U) == 4) bits = __builtin_bswap32(bits);
            if constexpr (sizeof(U) == 8) bits = __builtin_bswap64(bits);
        }
        std::memcpy(p + 1, &bits, sizeof(U));
        out_.Advance(1 + sizeof(U));
    }

    // Inlined for the usual case, a text met before; a new one is rare.
    [[gnu::always_inline]] void Text(std::string_view text) {
        auto [index, seen] = table_.FindOrAdd(text);
        if (seen) [[likely]]
            TagAndLength(TagTextRef, index);
        else
            NewText(text);
    }

    [[gnu::noinline]] void NewText(std::string_view text) {
        if (Korv::Utf::IsValidUtf8(text)) {
            TagAndLength(TagNewText, CheckedCount(text.size()));
            out_.Append(text.data(), text.size());
        } else {
            std::string clean = Korv::Utf::Sanitize(text);
            TagAndLength(TagNewText, CheckedCount(clean.size()));
            out_.Append(clean.data(), clean.size());
        }
    }

    struct DepthGuard {
        explicit DepthGuard(int& depth) : depth_(depth) {
            if (++depth_ > Serialization::MaxDepth)
                throw Korv::FormatError(
                    Korv::Fmt("Stored values are nested deeper than {0} levels.", Serialization::MaxDepth));
        }
        ~DepthGuard() { --depth_; }
        int& depth_;
    };

    [[gnu::noinline]] void Map(const Korv::StoredMap& map) {
        DepthGuard guard(depth_);
        TagAndLength(TagMap, CheckedCount(map.size()));
        for (const auto& [key, item] : map) {
            Text(key);
            Value(item);
        }
    }

    template <typename Seq>
    [[gnu::noinline]] void Sequence(char tag, const Seq& items) {
        DepthGuard guard(depth_);
        TagAndLength(tag, CheckedCount(items.size()));
        for (const auto& item : items) Value(item);
    }

    [[gnu::always_inline]] void Write(const StoredValue& value) {
        switch (value.Kind()) {
            case StoredKind::Null: out_.Byte(TagNull); return;
            case StoredKind::Map: Map(**value.AsMap()); return;
            case StoredKind::List: Sequence(TagList, **value.AsList()); return;
            case StoredKind::Array: Sequence(TagArray, **value.AsArray()); return;
            case StoredKind::Text: Text(*value.AsText()); return;
            case StoredKind::Boolean: out_.Byte(*value.As<bool>() ? TagTrue : TagFalse); return;
            case StoredKind::Char: Fixed(TagChar, static_cast<std::uint16_t>(*value.As<char16_t>())); return;
            case StoredKind::SByte: Fixed(TagSByte, static_cast<std::uint8_t>(*value.As<std::int8_t>())); return;
            case StoredKind::Byte: Fixed(TagByte, *value.As<std::uint8_t>()); return;
            case StoredKind::Short: Fixed(TagShort, static_cast<std::uint16_t>(*value.As<std::int16_t>())); return;
            case StoredKind::UShort: Fixed(TagUShort, *value.As<std::uint16_t>()); return;
            case StoredKind::Int: Fixed(TagInt, static_cast<std::uint32_t>(*value.As<std::int32_t>())); return;
            case StoredKind::UInt: Fixed(TagUInt, *value.As<std::uint32_t>()); return;
            case StoredKind::Long: Fixed(TagLong, static_cast<std::uint64_t>(*value.As<std::int64_t>())); return;
            case StoredKind::ULong: Fixed(TagULong, *value.As<std::uint64_t>()); return;
            case StoredKind::Float: Fixed(TagFloat, std::bit_cast<std::uint32_t>(*value.As<float>())); return;
            case StoredKind::Double: Fixed(TagDouble, std::bit_cast<std::uint64_t>(*value.As<double>())); return;
            case StoredKind::Decimal: {
                char buffer[1 + Korv::Decimal::ByteSize];
                buffer[0] = TagDecimal;
                value.As<Korv::Decimal>()->WriteBytes(reinterpret_cast<std::uint8_t*>(buffer + 1));
                out_.Append(buffer, sizeof buffer);
                return;
            }
        }
    }

    Output out_;
    SaveTextTable table_;
    int depth_ = 0;
};

class Decoder {
public:
    Decoder(const std::uint8_t* data, std::size_t size) : p_(data), begin_(data), end_(data + size) {}

    StoredValue Value() {
        StoredValue value;
        ReadIntoOutOfLine(Byte(), value);
        return value;
    }

    std::size_t Consumed() const { return static_cast<std::size_t>(p_ - begin_); }

private:
    [[noreturn]] static void EndOfStream() { throw Korv::FormatError("Unexpected end of stream."); }

    std::size_t Left() const { return static_cast<std::size_t>(end_ - p_); }

    std::uint8_t Byte() {
        if (p_ == end_) EndOfStream();
        return *p_++;
    }

    // Most counts, lengths and table indexes fit one group: that case is
    // inlined, the rest is a call.
    [[gnu::always_inline]] std::uint32_t Length() {
        if (p_ != end_ && *p_ < 0x80) [[likely]]
            return *p_++;
        return LongLength();
    }

    [[gnu::noinline]] std::uint32_t LongLength() {
        std::uint32_t result = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = Byte();
            result |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) return result;
        }
        std::uint8_t last = Byte();
        if (last & 0x80) throw Korv::FormatError("Invalid length.");
        return result | (static_cast<std::uint32_t>(last) << 28);  // bits above 31 drop out
    }

    template <typename U>
    U Fixed() {
        if (Left() < sizeof(U)) EndOfStream();
        // Big-endian: one load and a byte swap (a loop of shifts was not
        // folded into one).
        U v;
        std::memcpy(&v, p_, sizeof(U));
        p_ += sizeof(U);
        if constexpr (std::endian::native == std::endian::big || sizeof(U) == 1) {
            return v;
        } else if constexpr (sizeof(U) == 2) {
            return __builtin_bswap16(v);
        } else if constexpr (sizeof(U) == 4) {
            return __builtin_bswap32(v);
        } else {
            static_assert(sizeof(U) == 8);
            return __builtin_bswap64(v);
        }
    }

    // A text of the table, and the index of the first entry with the same
    // text: two keys are the same exactly when their ids are.
    struct TableText {
        std::string_view text;
        std::uint32_t id = 0;
    };

    // The text of a '$' or '#' whose tag was read, well-formed: a new text
    // is checked (and repaired) once, and references reuse it as it is.
    // References, nearly every text of a save, take the inlined path.
    TableText Text(std::uint8_t tag) {
        if (tag != TagTextRef) return NewText();
        std::uint32_t index = Length();
        if (index >= table_.size()) IndexOutOfBounds();
        return table_[index];
    }

    [[noreturn, gnu::noinline]] static void IndexOutOfBounds() {
        throw Korv::FormatError("String table index out of bounds.");
    }

    [[gnu::noinline]] TableText NewText() {
        std::uint32_t size = Length();
        if (Left() < size) EndOfStream();
        std::string_view text(reinterpret_cast<const char*>(p_), size);
        p_ += size;
        if (!Korv::Utf::IsValidUtf8(text)) {
            owned_.push_back(Korv::Utf::Sanitize(text));
            text = owned_.back();
        }
        // A writer gives each text one entry, but a file may repeat one (or
        // two ill-formed texts may repair to one).
        table_.push_back({text, distinct_.FindOrAdd(text).first});
        keyMarks_.push_back(0);
        return table_.back();
    }

    struct DepthGuard {
        explicit DepthGuard(int& depth) : depth_(depth) {
            if (++depth_ > Serialization::MaxDepth)
                throw Korv::FormatError(
                    Korv::Fmt("Stored values are nested deeper than {0} levels.", Serialization::MaxDepth));
        }
        ~DepthGuard() { --depth_; }
        int& depth_;
    };

    [[gnu::noinline]] Korv::MapPtr Map() {
        DepthGuard guard(depth_);
        std::uint32_t count = Length();
        auto map = Korv::MakeMap();
        // An entry takes at least three bytes: key tag, index, value tag.
        map->reserve(std::min<std::size_t>(count, Left() / 3));
        // Each key's id is marked with the map that used it last. Maps are
        // read depth first, so a mark from a map begun later is from one
        // inside this map: only then are this map's keys searched.
        const std::size_t serial = ++maps_;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint8_t tag = Byte();
            if (tag != TagNewText && tag != TagTextRef) {
                StoredValue key;
                ReadIntoOutOfLine(tag, key);
                if (key.IsNull()) throw Korv::ArgumentError("Value cannot be null.", "key");
                throw Korv::InvalidCastError(
                    Korv::Fmt("Unable to cast object of type '{0}' to type 'text'.", key.KindName()));
            }
            const TableText key = Text(tag);
            std::size_t& mark = keyMarks_[key.id];
            const bool repeated = mark == serial || (mark > serial && map->ContainsWellFormed(key.text));
            mark = serial;
            if (repeated)
                throw Korv::ArgumentError(
                    Korv::Fmt("An item with the same key has already been added. Key: {0}", key.text));
            // The value is read into its entry: no move of it and no
            // destruction of a moved-from value, each a jump on its kind; the
            // entry starts as a plain null, not moved from a temporary one.
            // Only this reader holds the map, and the entry is used before
            // the next one is added.
            ReadInto(Byte(), map->AppendNew(key.text, nullptr));
        }
        return map;
    }

    template <typename Seq>
    [[gnu::noinline]] std::shared_ptr<Seq> Sequence() {
        DepthGuard guard(depth_);
        std::uint32_t count = Length();
        auto seq = std::make_shared<Seq>();
        seq->reserve(std::min<std::size_t>(count, Left()));  // a value takes at least one byte
        for (std::uint32_t i = 0; i < count; ++i) ReadInto(Byte(), seq->emplace_back());
        return seq;
    }

    // The value of a tag into `out`, which is null. Each kind that cannot
    // throw as it is made is built straight over the null (nothing to
    // destroy there): emplace would first dispatch on the old kind to
    // destroy it, a jump through a table for every value read.
    template <typename T, typename... Args>
    static void Put(StoredValue& out, Args&&... args) noexcept {
        static_assert(std::is_nothrow_constructible_v<T, Args...>);
        std::construct_at(&out.Raw(), std::in_place_type<T>, std::forward<Args>(args)...);
    }

    // Inlined into the loops over a container's items, so a number or a
    // text is read without a call; only containers call out (Map,
    // Sequence), as in the encoder.
    [[gnu::always_inline]] void ReadInto(std::uint8_t tag, StoredValue& out) {
        switch (tag) {
            case TagNull: return;
            case TagTrue: Put<bool>(out, true); return;
            case TagFalse: Put<bool>(out, false); return;
            case TagSByte: Put<std::int8_t>(out, static_cast<std::int8_t>(Fixed<std::uint8_t>())); return;
            case TagByte: Put<std::uint8_t>(out, Fixed<std::uint8_t>()); return;
            case TagShort: Put<std::int16_t>(out, static_cast<std::int16_t>(Fixed<std::uint16_t>())); return;
            case TagUShort: Put<std::uint16_t>(out, Fixed<std::uint16_t>()); return;
            case TagChar: Put<char16_t>(out, static_cast<char16_t>(Fixed<std::uint16_t>())); return;
            case TagInt: Put<std::int32_t>(out, static_cast<std::int32_t>(Fixed<std::uint32_t>())); return;
            case TagUInt: Put<std::uint32_t>(out, Fixed<std::uint32_t>()); return;
            case TagLong: Put<std::int64_t>(out, static_cast<std::int64_t>(Fixed<std::uint64_t>())); return;
            case TagULong: Put<std::uint64_t>(out, Fixed<std::uint64_t>()); return;
            case TagFloat: Put<float>(out, std::bit_cast<float>(Fixed<std::uint32_t>())); return;
            case TagDouble: Put<double>(out, std::bit_cast<double>(Fixed<std::uint64_t>())); return;
            case TagDecimal: {
                if (Left() < Korv::Decimal::ByteSize) EndOfStream();
                Korv::Decimal d = Korv::Decimal::FromBytes(p_);
                p_ += Korv::Decimal::ByteSize;
                Put<Korv::Decimal>(out, d);
                return;
            }
            // Texts are checked once, where they first appear (Text). The
            // copy is made in place (a move of a short text is a copy of
            // it again); should it throw, `out` is made the null it was.
            case TagNewText:
            case TagTextRef: {
                const std::string_view text = Text(tag).text;
                try {
                    std::construct_at(&out.Raw(), std::in_place_type<Korv::StoredText>, text);
                } catch (...) {
                    std::construct_at(&out.Raw());
                    throw;
                }
                return;
            }
            case TagMap: Put<Korv::MapPtr>(out, Map()); return;
            case TagList: Put<Korv::ListPtr>(out, Sequence<Korv::StoredList>()); return;
            case TagArray: Put<Korv::ArrayPtr>(out, Sequence<Korv::StoredArray>()); return;
            default: UnknownType(tag);
        }
    }

    [[gnu::noinline]] void ReadIntoOutOfLine(std::uint8_t tag, StoredValue& out) { ReadInto(tag, out); }

    [[noreturn, gnu::noinline]] static void UnknownType(std::uint8_t tag) {
        std::string name;
        Korv::Utf::AppendUtf8(name, static_cast<char32_t>(tag));
        throw Korv::FormatError("Unknown type (" + name + ") encountered.");
    }

    const std::uint8_t* p_;
    const std::uint8_t* begin_;
    const std::uint8_t* end_;
    std::vector<TableText> table_;
    std::deque<std::string> owned_;  // repaired texts the table points into
    SaveTextTable distinct_;         // each distinct text's id
    std::vector<std::size_t> keyMarks_;  // by id: the last map it keyed (Map)
    std::size_t maps_ = 0;               // maps begun
    int depth_ = 0;
};

}  // namespace

void Serialization::Encode(const StoredValue& value, std::string& out) {
    Encoder encoder(out);
    encoder.Value(value);
}

std::string Serialization::Encode(const StoredValue& value) {
    std::string out;
    Encode(value, out);
    return out;
}

StoredValue Serialization::Decode(std::string_view bytes, std::size_t* consumed) {
    Decoder decoder(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    StoredValue value = decoder.Value();
    if (consumed) *consumed = decoder.Consumed();
    return value;
}

}  // namespace OBRIX::Storage
