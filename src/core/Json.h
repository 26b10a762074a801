#pragma once
// JSON text to a tree of plain values and back. The live-ops event list and
// the downloadable-asset manifest arrive as JSON from our servers.
//
// The reader is lenient about separators (commas may be missing, doubled or
// trailing) and strict about structure (a missing colon, a non-string key or
// a stray closing character fails the whole parse). Whether a number is an
// integer or a double follows how it is written: with '.', 'e' or 'E' it is a
// double, otherwise a 64-bit integer (one beyond the 64-bit range becomes a
// double rather than a wrong value). Text after the first complete value is
// ignored. A failed parse gives a null value; the reader does not say why,
// except for text nested deeper than MaxDepth, which it refuses with a
// warning.
//
// Strings are UTF-8. A "\u" escape gives one UTF-16 code unit; escaped
// surrogate pairs join into one character, and a lone surrogate becomes
// U+FFFD, since UTF-8 cannot hold it.
#include <cstddef>
#include <cstdint>
#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Korv {

class JsonValue;
using JsonArray = std::vector<JsonValue>;

// A JSON object: members in the order they first appeared, keys unique.
class JsonObject {
public:
    using Member = std::pair<std::string, JsonValue>;
    using const_iterator = std::vector<Member>::const_iterator;
    using iterator = std::vector<Member>::iterator;

    // Defined below JsonValue, which they need complete.
    std::size_t size() const;
    bool empty() const;
    const_iterator begin() const;
    const_iterator end() const;
    iterator begin();
    iterator end();

    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // A repeated key keeps its first position and takes the new value.
    void Set(std::string key, JsonValue value);
    // The value under key, appended as null when absent.
    JsonValue& operator[](std::string_view key);
    bool Remove(std::string_view key);
    // Appends a member without looking for its key: for readers that keep
    // their own index of a large object's keys.
    void AppendNew(std::string key, JsonValue value);

    bool operator==(const JsonObject& other) const;

private:
    friend class JsonReader;
    std::vector<Member> members_;
};

class JsonValue {
public:
    enum class Kind { Null, Bool, Integer, Double, String, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : data_(value) {}
    // A single character is written as a one-character string.
    JsonValue(char value) : data_(std::string(1, value)) {}
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    JsonValue(I value) {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(int64_t)) {
            if (value > static_cast<uint64_t>(INT64_MAX)) {
                data_ = static_cast<double>(value);
                return;
            }
        }
        data_ = static_cast<int64_t>(value);
    }
    // Floats remember their precision so the writer gives their own shortest
    // form ("0.1", not the widened double's digits).
    JsonValue(float value) : data_(static_cast<double>(value)), single_(true) {}
    JsonValue(double value) : data_(value) {}
    JsonValue(const char* value) : data_(std::string(value)) {}
    JsonValue(std::string_view value) : data_(std::string(value)) {}
    JsonValue(std::string value) : data_(std::move(value)) {}
    JsonValue(JsonArray value) : data_(std::move(value)) {}
    JsonValue(JsonObject value) : data_(std::move(value)) {}

    Kind GetKind() const { return static_cast<Kind>(data_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    // The value when it holds a T (bool, int64_t, double, std::string,
    // JsonArray, JsonObject), else nullptr. An integer is not a double.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&data_);
    }
    template <class T>
    T* Get() {
        return std::get_if<T>(&data_);
    }

    // The reader's name for the kind, as error texts show it: "Int64",
    // "Double", "String", "Boolean", "List`1", "Dictionary`2"; "null".
    const char* TypeName() const;

    // True when the value came from a float and is written in float precision.
    bool IsSinglePrecision() const { return single_ && GetKind() == Kind::Double; }

    bool operator==(const JsonValue& other) const { return data_ == other.data_; }

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, JsonArray, JsonObject> data_;
    bool single_ = false;
};

inline std::size_t JsonObject::size() const { return members_.size(); }
inline bool JsonObject::empty() const { return members_.empty(); }
inline JsonObject::const_iterator JsonObject::begin() const { return members_.begin(); }
inline JsonObject::const_iterator JsonObject::end() const { return members_.end(); }
inline JsonObject::iterator JsonObject::begin() { return members_.begin(); }
inline JsonObject::iterator JsonObject::end() { return members_.end(); }

class Json {
public:
    // Deeper nesting than this is refused; server input must not exhaust the stack.
    static constexpr int MaxDepth = 256;

    // The value tree, or null for no text, malformed text or the text "null".
    static JsonValue Deserialize(std::string_view json);
    // Compact JSON text: no whitespace; strings escaped to printable ASCII.
    static std::string Serialize(const JsonValue& value);
    // Appends the text as a JSON string: quotes, backslash escapes for the
    // usual controls, printable ASCII as it is, everything else as
    // lower-case "\u" escapes of its UTF-16 units.
    static void WriteString(std::string& out, std::string_view text);
    // Serialize, appended to out; for writers that build a text piece by piece.
    static void SerializeTo(std::string& out, const JsonValue& value);
};

}  // namespace Korv
