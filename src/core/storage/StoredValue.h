#pragma once
// The stored value tree of the save: maps, lists and arrays of stored values
// and a closed set of plain kinds. A value keeps its exact kind through
// saving and loading (an int stays an int, never a long), so every kind is a
// distinct alternative here and nothing converts between them.
//
// Text is repaired to well-formed UTF-8 as it enters the tree (values and map
// keys alike): the file holds UTF-8, so two keys that differ only in
// ill-formed bytes would become one key on disk and the file would not load.
// Repairing at the door makes them one key in memory already.
//
// Containers are shared nodes: copying a StoredValue that holds a map copies
// the pointer, so a map stored in two places is one object and a write
// through either place is seen by both. Text is UTF-8, held as a StoredText
// so that a value is 32 bytes; char is one UTF-16 code unit.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Decimal.h"
#include "core/OrderedMap.h"
#include "core/Utf.h"
#include "core/storage/StoredText.h"

namespace Korv {

class StoredValue;
class StoredMap;
class StoredList;
class StoredArray;
using MapPtr = std::shared_ptr<StoredMap>;
using ListPtr = std::shared_ptr<StoredList>;
using ArrayPtr = std::shared_ptr<StoredArray>;

// In the order of the variant's alternatives.
enum class StoredKind : std::uint8_t {
    Null,
    Map,
    List,
    Array,
    Text,
    Boolean,
    Char,
    SByte,
    Byte,
    Short,
    UShort,
    Int,
    UInt,
    Long,
    ULong,
    Float,
    Double,
    Decimal,
};

// "null", "map", "list", "array", "text", "boolean", "char", "sbyte", "byte",
// "short", "ushort", "int", "uint", "long", "ulong", "float", "double", "decimal".
const char* KindName(StoredKind kind) noexcept;

namespace Detail {
// The integer alternative a C++ integer type is stored as: by size and
// signedness, so long and long long both land on long.
template <typename T>
struct IntegerAlternative;
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct IntegerAlternative<T> {
    using type = std::conditional_t<
        sizeof(T) == 1, std::conditional_t<std::is_signed_v<T>, std::int8_t, std::uint8_t>,
        std::conditional_t<
            sizeof(T) == 2, std::conditional_t<std::is_signed_v<T>, std::int16_t, std::uint16_t>,
            std::conditional_t<sizeof(T) == 4, std::conditional_t<std::is_signed_v<T>, std::int32_t, std::uint32_t>,
                               std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>>>;
};
}  // namespace Detail

// C++ integer types that store as one of the eight integer kinds. Plain
// char, wchar_t and the character types are excluded: char16_t is the char
// kind, and a plain char has no single obvious kind.
template <typename T>
concept StoredInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                        !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                        !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

// Plain values that have a kind of their own.
template <typename T>
concept StoredPlain = StoredInteger<T> || std::is_same_v<T, bool> || std::is_same_v<T, char16_t> ||
                      std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, Decimal>;

class StoredValue {
public:
    using Variant = std::variant<std::monostate, MapPtr, ListPtr, ArrayPtr, StoredText, bool, char16_t,
                                 std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                                 std::uint32_t, std::int64_t, std::uint64_t, float, double, Decimal>;

    StoredValue() noexcept = default;
    StoredValue(std::nullptr_t) noexcept {}
    // A null container pointer is the null value.
    StoredValue(MapPtr map) noexcept;
    StoredValue(ListPtr list) noexcept;
    StoredValue(ArrayPtr array) noexcept;
    StoredValue(const std::string& text) : StoredValue(std::string_view(text)) {}
    StoredValue(std::string_view text)
        : value_(std::in_place_type<StoredText>, Utf::IsValidUtf8(text) ? StoredText(text) : StoredText(Utf::Sanitize(text))) {}
    StoredValue(const char* text) : StoredValue(std::string_view(text)) {}
    StoredValue(bool v) noexcept : value_(std::in_place_type<bool>, v) {}
    StoredValue(char16_t v) noexcept : value_(std::in_place_type<char16_t>, v) {}
    template <StoredInteger T>
    StoredValue(T v) noexcept
        : value_(std::in_place_type<typename Detail::IntegerAlternative<T>::type>,
                 static_cast<typename Detail::IntegerAlternative<T>::type>(v)) {}
    StoredValue(float v) noexcept : value_(std::in_place_type<float>, v) {}
    StoredValue(double v) noexcept : value_(std::in_place_type<double>, v) {}
    StoredValue(const Decimal& v) noexcept : value_(std::in_place_type<Decimal>, v) {}

    StoredKind Kind() const noexcept { return static_cast<StoredKind>(value_.index()); }
    const char* KindName() const noexcept { return Korv::KindName(Kind()); }
    bool IsNull() const noexcept { return value_.index() == 0; }

    // Exact-kind access: null unless the value holds a T (one of the
    // variant's alternatives).
    template <typename T>
    const T* As() const noexcept {
        return std::get_if<T>(&value_);
    }
    template <typename T>
    T* As() noexcept {
        return std::get_if<T>(&value_);
    }
    template <typename T>
    bool Is() const noexcept {
        return std::holds_alternative<T>(value_);
    }

    const MapPtr* AsMap() const noexcept { return As<MapPtr>(); }
    const ListPtr* AsList() const noexcept { return As<ListPtr>(); }
    const ArrayPtr* AsArray() const noexcept { return As<ArrayPtr>(); }
    const StoredText* AsText() const noexcept { return As<StoredText>(); }

    const Variant& Raw() const noexcept { return value_; }
    Variant& Raw() noexcept { return value_; }

    // Deep equality: same kind and equal contents; maps hold the same keys
    // with equal values in any order. Floats compare as numbers (NaN is
    // unequal to itself), decimals by value.
    friend bool operator==(const StoredValue& a, const StoredValue& b);

    // Deep identity for round trips: same kinds, same map order, same float
    // bits, same decimal bits.
    bool IdenticalTo(const StoredValue& other) const;

private:
    Variant value_;
};

// Every operation that takes a key repairs an ill-formed one first, so a
// key is found under the same text it was stored with.
class StoredMap : public OrderedMap<std::string, StoredValue> {
    using Base = OrderedMap<std::string, StoredValue>;

public:
    StoredMap() = default;
    StoredMap(std::initializer_list<value_type> entries) {
        reserve(entries.size());
        for (const auto& e : entries) Set(e.first, e.second);
    }

    template <typename KArg, typename VArg>
    bool Set(KArg&& key, VArg&& value) {
        // A key equal to a stored one is well-formed already: only new keys
        // are checked (saves rewrite the same keys again and again).
        if (Base::Assign(std::string_view(key), std::forward<VArg>(value))) return false;
        if (Utf::IsValidUtf8(std::string_view(key))) return Base::Set(std::forward<KArg>(key), std::forward<VArg>(value));
        return Base::Set(Utf::Sanitize(std::string_view(key)), std::forward<VArg>(value));
    }
    template <typename KArg>
    StoredValue& operator[](KArg&& key) {
        if (Utf::IsValidUtf8(std::string_view(key))) return Base::operator[](std::forward<KArg>(key));
        return Base::operator[](Utf::Sanitize(std::string_view(key)));
    }
    template <typename KArg, typename... VArgs>
    std::pair<StoredValue*, bool> TryEmplace(KArg&& key, VArgs&&... args) {
        if (Utf::IsValidUtf8(std::string_view(key)))
            return Base::TryEmplace(std::forward<KArg>(key), std::forward<VArgs>(args)...);
        return Base::TryEmplace(Utf::Sanitize(std::string_view(key)), std::forward<VArgs>(args)...);
    }

    // For a reader that has already found its keys well-formed (the save
    // decoder checks each text once): whether a key is present, with no
    // check or repair of it.
    bool ContainsWellFormed(std::string_view key) const noexcept { return Base::IndexOf(key) != npos; }

    // Base::FindForWrite with the key as given: null also for an ill-formed
    // key, which Set then repairs.
    template <typename Q>
    StoredValue* FindForWrite(const Q& key) noexcept {
        return Base::FindForWrite(std::string_view(key));
    }

    // Lookups try the key as given first: stored keys are well-formed, so
    // only a key that misses needs checking (and repairing).
    template <typename Q>
    StoredValue* Find(const Q& key) noexcept {
        if (StoredValue* found = Base::Find(std::string_view(key))) return found;
        if (Utf::IsValidUtf8(std::string_view(key))) return nullptr;
        return Base::Find(std::string_view(Repaired(key)));
    }
    template <typename Q>
    const StoredValue* Find(const Q& key) const noexcept {
        if (const StoredValue* found = Base::Find(std::string_view(key))) return found;
        if (Utf::IsValidUtf8(std::string_view(key))) return nullptr;
        return Base::Find(std::string_view(Repaired(key)));
    }
    template <typename Q>
    StoredValue& At(const Q& key) {
        if (StoredValue* found = Base::Find(std::string_view(key))) return *found;
        return Base::At(std::string_view(Repaired(key)));
    }
    template <typename Q>
    const StoredValue& At(const Q& key) const {
        if (const StoredValue* found = Base::Find(std::string_view(key))) return *found;
        return Base::At(std::string_view(Repaired(key)));
    }
    template <typename Q>
    bool Contains(const Q& key) const noexcept {
        return Find(key) != nullptr;
    }
    template <typename Q>
    size_type IndexOf(const Q& key) const noexcept {
        return Base::IndexOf(std::string_view(Repaired(key)));
    }
    template <typename Q>
    bool Remove(const Q& key) {
        if (Base::Remove(std::string_view(key))) return true;
        if (Utf::IsValidUtf8(std::string_view(key))) return false;
        return Base::Remove(std::string_view(Repaired(key)));
    }

private:
    // The key itself when well-formed (no copy), else its repaired text.
    struct RepairedKey {
        std::string_view view;
        std::string owned;
        operator std::string_view() const noexcept { return owned.empty() ? view : std::string_view(owned); }
    };
    template <typename Q>
    static RepairedKey Repaired(const Q& key) {
        std::string_view view(key);
        if (Utf::IsValidUtf8(view)) return {view, {}};
        return {view, Utf::Sanitize(view)};
    }
};

class StoredList : public std::vector<StoredValue> {
public:
    using vector::vector;
};

// Fixed length; only the file reader makes them.
class StoredArray : public std::vector<StoredValue> {
public:
    using vector::vector;
};

inline MapPtr MakeMap() { return std::make_shared<StoredMap>(); }
inline ListPtr MakeList() { return std::make_shared<StoredList>(); }
inline ArrayPtr MakeArray(std::size_t size = 0) { return std::make_shared<StoredArray>(size); }

// Text of a value for messages: numbers in invariant digits, booleans as
// "True"/"False", text as is, null as "", containers by kind name.
std::string ToDisplayString(const StoredValue& value);

// Deep copies: maps, lists and arrays are copied, plain values shared.
MapPtr CloneMap(const MapPtr& map);
ListPtr CloneList(const ListPtr& list);
ArrayPtr CloneArray(const ArrayPtr& array);
StoredValue CloneValue(const StoredValue& value);

}  // namespace Korv
