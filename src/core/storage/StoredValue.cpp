/*
 * Builds, compares, prints and deep-copies the stored value tree. The work follows the value's
 * kind: containers recurse into their elements, and plain kinds are handled directly. Two
 * comparisons live side by side: operator== asks whether contents are equal, ignoring map order,
 * while IdenticalTo asks whether a value came back exactly, down to map order and float bits. The
 * container code dereferences its pointers unchecked, relying on the constructors, which turn a
 * null pointer into the null value.
 */
#include "core/storage/StoredValue.h"

#include <bit>
#include <charconv>
#include <cmath>

#include "core/Utf.h"

namespace Korv {

const char* KindName(StoredKind kind) noexcept {
    switch (kind) {
        case StoredKind::Null: return "null";
        case StoredKind::Map: return "map";
        case StoredKind::List: return "list";
        case StoredKind::Array: return "array";
        case StoredKind::Text: return "text";
        case StoredKind::Boolean: return "boolean";
        case StoredKind::Char: return "char";
        case StoredKind::SByte: return "sbyte";
        case StoredKind::Byte: return "byte";
        case StoredKind::Short: return "short";
        case StoredKind::UShort: return "ushort";
        case StoredKind::Int: return "int";
        case StoredKind::UInt: return "uint";
        case StoredKind::Long: return "long";
        case StoredKind::ULong: return "ulong";
        case StoredKind::Float: return "float";
        case StoredKind::Double: return "double";
        case StoredKind::Decimal: return "decimal";
    }
    // Reached only by a number outside the enum, since each enumerator returns above; a new kind
    // needs its own case or it prints as "unknown".
    return "unknown";
}

// A null pointer leaves value_ at its first alternative, so Kind() reports Null. A Map, List or
// Array value made by these three constructors thus holds a real node, which the double
// dereferences in the comparisons below need.
StoredValue::StoredValue(MapPtr map) noexcept {
    if (map) value_.emplace<MapPtr>(std::move(map));
}
StoredValue::StoredValue(ListPtr list) noexcept {
    if (list) value_.emplace<ListPtr>(std::move(list));
}
StoredValue::StoredValue(ArrayPtr array) noexcept {
    if (array) value_.emplace<ArrayPtr>(std::move(array));
}

namespace {

// Instantiated for lists and arrays; the element comparison leads back to the operator== for
// StoredValue below, so nested containers are compared to their full depth.
template <typename Seq>
bool SequenceEqual(const Seq& a, const Seq& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

template <typename Seq>
bool SequenceIdentical(const Seq& a, const Seq& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i].IdenticalTo(b[i])) return false;
    return true;
}

}  // namespace

bool operator==(const StoredValue& a, const StoredValue& b) {
    // Nothing converts between kinds, so an int 1 and a long 1 are unequal. The check also makes
    // the casts of b below valid, as both sides now hold the same alternative.
    if (a.Kind() != b.Kind()) return false;
    switch (a.Kind()) {
        case StoredKind::Map: {
            const auto& x = **a.AsMap();
            const auto& y = **b.AsMap();
            // The same node is equal to itself without a walk. A map holding NaN therefore equals
            // itself, but not a clone of itself, where the NaN elements are compared as numbers.
            if (&x == &y) return true;
            // With equal sizes and unique keys, finding each key of x in y is enough: y has no
            // room for an extra key.
            if (x.size() != y.size()) return false;
            for (const auto& [key, value] : x) {
                const StoredValue* other = y.Find(key);
                if (!other || !(value == *other)) return false;
            }
            return true;
        }
        case StoredKind::List: {
            const auto& x = **a.AsList();
            const auto& y = **b.AsList();
            return &x == &y || SequenceEqual(x, y);
        }
        case StoredKind::Array: {
            const auto& x = **a.AsArray();
            const auto& y = **b.AsArray();
            return &x == &y || SequenceEqual(x, y);
        }
        // The variant compares the plain kinds by their own ==, so 0.0 equals -0.0; two nulls are
        // equal.
        default: return a.Raw() == b.Raw();
    }
}

bool StoredValue::IdenticalTo(const StoredValue& other) const {
    if (Kind() != other.Kind()) return false;
    switch (Kind()) {
        case StoredKind::Map: {
            const auto& x = **AsMap();
            const auto& y = **other.AsMap();
            if (&x == &y) return true;
            if (x.size() != y.size()) return false;
            // Walks both maps in step, so order counts: {a, b} and {b, a} are equal under
            // operator== but not identical. The size check above keeps this iterator from running
            // past the end of y.
            auto it = y.begin();
            for (const auto& [key, value] : x) {
                if (it->first != key || !value.IdenticalTo(it->second)) return false;
                ++it;
            }
            return true;
        }
        case StoredKind::List: return SequenceIdentical(**AsList(), **other.AsList());
        case StoredKind::Array: return SequenceIdentical(**AsArray(), **other.AsArray());
        // Comparing bits tells 0.0 from -0.0 and lets a NaN match a NaN with the same bits, both
        // unlike ==.
        case StoredKind::Float: return std::bit_cast<std::uint32_t>(*As<float>()) == std::bit_cast<std::uint32_t>(*other.As<float>());
        case StoredKind::Double:
            return std::bit_cast<std::uint64_t>(*As<double>()) == std::bit_cast<std::uint64_t>(*other.As<double>());
        case StoredKind::Decimal: return As<Decimal>()->IdenticalTo(*other.As<Decimal>());
        default: return value_ == other.value_;
    }
}

namespace {

template <typename F>
std::string FloatText(F v) {
    // Handled before to_chars, which would write these values as "nan" and "inf".
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back to the same value of
    // type F, so the float 0.1f prints as "0.1" and not with the digits of its double neighbour.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::string ToDisplayString(const StoredValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, MapPtr>) {
                return "map";
            } else if constexpr (std::is_same_v<T, ListPtr>) {
                return "list";
            } else if constexpr (std::is_same_v<T, ArrayPtr>) {
                return "array";
            } else if constexpr (std::is_same_v<T, StoredText>) {
                return v.Str();
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, char16_t>) {
                return Utf::ToUtf8(std::u16string_view(&v, 1));
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return FloatText(v);
            } else if constexpr (std::is_same_v<T, Decimal>) {
                return v.ToString();
            } else {
                // Only the eight integer kinds get here. The 8-bit ones are promoted to int, so a
                // byte of 65 prints as "65" and not as a letter.
                return std::to_string(v);
            }
        },
        value.Raw());
}

MapPtr CloneMap(const MapPtr& map) {
    if (!map) return nullptr;
    auto copy = std::make_shared<StoredMap>();
    copy->reserve(map->size());
    // Keys are set in the order of the source, so the copy keeps it. A node held in two places of
    // the source becomes two separate nodes in the copy, and a container that held itself would
    // recurse without end.
    for (const auto& [key, value] : *map) copy->Set(key, CloneValue(value));
    return copy;
}

ListPtr CloneList(const ListPtr& list) {
    if (!list) return nullptr;
    auto copy = std::make_shared<StoredList>();
    copy->reserve(list->size());
    for (const auto& value : *list) copy->push_back(CloneValue(value));
    return copy;
}

ArrayPtr CloneArray(const ArrayPtr& array) {
    if (!array) return nullptr;
    auto copy = std::make_shared<StoredArray>();
    copy->reserve(array->size());
    for (const auto& value : *array) copy->push_back(CloneValue(value));
    return copy;
}

// The container branches return a pointer, which the matching StoredValue constructor wraps again.
// Text, numbers and null take the last line, an ordinary copy.
StoredValue CloneValue(const StoredValue& value) {
    if (auto* m = value.AsMap()) return CloneMap(*m);
    if (auto* l = value.AsList()) return CloneList(*l);
    if (auto* a = value.AsArray()) return CloneArray(*a);
    return value;
}

}  // namespace Korv
