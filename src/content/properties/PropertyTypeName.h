/*
 * Picks a type's log name at compile time through one if constexpr chain, which calls itself for
 * the elements of a vector and leaves types it does not list to PlainTypeName.
 */
#pragma once
// The names balancing log lines give value types: "int", "long", "float",
// "List<int>", an enumeration's or class's own name and so on.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Decimal.h"
#include "core/TypeName.h"
#include "economy/money/Currency.h"

namespace Korv {

namespace PropertyTypeNameDetail {
template <typename T>
struct IsVector : std::false_type {};
// Matches a vector with any allocator, so the allocator does not show in the name.
template <typename U, typename A>
struct IsVector<std::vector<U, A>> : std::true_type {};
}  // namespace PropertyTypeNameDetail

template <typename T>
std::string PropertyTypeName() {
    if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 4) {
        // Chosen by size and sign, not by exact type, so every signed four-byte integer type
        // shares this name.
        return "int";
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) {
        return "long";
    } else if constexpr (std::is_same_v<T, double>) {
        return "double";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return "decimal";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<T, CurrenciesPtr>) {
        return "Currencies";
    } else if constexpr (PropertyTypeNameDetail::IsVector<T>::value) {
        // Nesting unwinds from the inside: a vector of vectors of int32_t gives "List<List<int>>".
        return "List<" + PropertyTypeName<typename T::value_type>() + ">";
    } else {
        // Enumerations, classes, and unsigned or narrower integers end here.
        return PlainTypeName<T>();
    }
}

}  // namespace Korv
