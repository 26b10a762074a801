#pragma once
// Field-table rows for the economy's stored members that the general rows
// cannot say: tracked properties (stored as their value) and currency sets
// (stored as their nested map). An absent key is read as the default
// without storing anything, so a new save writes its keys in table order.
#include <memory>
#include <string_view>

#include "core/storage/StoredFields.h"
#include "economy/money/Currency.h"
#include "economy/TrackedProperty.h"

namespace Korv {

// A tracked int, long or decimal, stored as its value.
template <typename Model, typename P, typename D>
StoredField<Model> StoredTracked(std::string_view key, P Model::*member, D defaultValue) {
    using V = std::remove_cvref_t<decltype(std::declval<P&>().Value())>;
    return {key,
            [key, member, defaultValue](Model& m, const StorageDictionary& s) {
                (m.*member).UpdateValue(s.Get<V>(key, V(defaultValue)));
            },
            [key, member](const Model& m, const StorageDictionary& s) { s.Set(key, (m.*member).Value()); }};
}

inline CurrenciesPtr ReadStoredCurrencies(const StorageDictionary& s, std::string_view key) {
    if (!s.Contains(key)) return std::make_shared<Currencies>();
    return std::make_shared<Currencies>(s.GetStorageDict(key));
}

// A currency set (never null once read), stored as its nested map.
template <typename Model>
StoredField<Model> StoredCurrencies(std::string_view key, CurrenciesPtr Model::*member) {
    return {key, [key, member](Model& m, const StorageDictionary& s) { m.*member = ReadStoredCurrencies(s, key); },
            [key, member](const Model& m, const StorageDictionary& s) { s.Set(key, m.*member); }};
}

template <typename Model>
StoredField<Model> StoredCurrencies(std::string_view key, TrackedCurrenciesProperty Model::*member) {
    return {key,
            [key, member](Model& m, const StorageDictionary& s) { (m.*member).UpdateValue(ReadStoredCurrencies(s, key)); },
            [key, member](const Model& m, const StorageDictionary& s) { s.Set(key, (m.*member).Value()); }};
}

// A tracked map, stored as a map of string to int.
template <typename Model>
StoredField<Model> StoredTracked(std::string_view key, TrackedDictionaryIntProperty Model::*member) {
    return {key,
            [key, member](Model& m, const StorageDictionary& s) {
                m.*member = s.Contains(key) ? TrackedDictionaryIntProperty(s.GetDictionary<std::int32_t>(key))
                                            : TrackedDictionaryIntProperty();
            },
            [key, member](const Model& m, const StorageDictionary& s) { s.Set(key, (m.*member).ToDictionary()); }};
}

}  // namespace Korv
