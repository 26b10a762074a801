#pragma once
// A model's stored keys, described once: one row {key, member, default} per
// key, in the order the keys are written. Reading and writing go through
// the ordinary StorageDictionary calls, so the kind-mismatch and null errors
// and the "absent means default" rule are the dictionary's own.
//
//   const StoredFields<LocalAbTest>& LocalAbTest::Fields() {
//       static const StoredFields<LocalAbTest> fields{
//           Stored(IdStorageKey, &LocalAbTest::_id, -1),
//           Stored(GroupStorageKey, &LocalAbTest::_group, std::string("?")),
//       };
//       return fields;
//   }
//   LocalAbTest::LocalAbTest(StorageDictionary s) : _storage(s) { Fields().Read(*this, _storage); }
//   StorageDictionary LocalAbTest::Serialize() const { Fields().Write(*this, _storage); return _storage; }
//
// How a member is stored follows from its type: plain values and text as
// themselves, enums as ints, DateTime in the packed date form, an optional
// value removed when empty, lists and maps of plain values, nested models
// (by value, unique_ptr or shared_ptr) as their own map, and lists or maps
// of shared models. StoredAs<S> keeps a member in another stored kind (a
// double play time stored as a float). A default may be a function, of
// nothing or of the model being read, called only when the key is absent;
// every key is looked up once. Whatever a row cannot say (validation,
// values computed from several keys) stays hand-written next to the table.
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/storage/StorageDictionary.h"

namespace Korv {

namespace StoredFieldDetail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOrderedMap : std::false_type {};
template <typename V>
struct IsOrderedMap<OrderedMap<std::string, V>> : std::true_type {};

template <typename T>
struct IsUniquePtr : std::false_type {};
template <typename T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A nested model read from its own map.
template <typename T>
concept NestedModel = !StoredReadable<T> && std::constructible_from<T, StorageDictionary> && SerializableModel<T>;

// The default of a row: a value, or a function giving one when the key is absent.
template <typename T, typename D>
T DefaultOf(const D& d) {
    if constexpr (std::is_invocable_r_v<T, const D&>) {
        return d();
    } else {
        return T(d);
    }
}
// The same for a row of Model: a function of the model being read may give
// it (a default that follows the model's balancing entry).
template <typename T, typename Model, typename D>
T DefaultOf(const D& d, const Model& model) {
    if constexpr (std::is_invocable_r_v<T, const D&, const Model&>) {
        return d(model);
    } else {
        return DefaultOf<T>(d);
    }
}

// Reads and writes one member of type T.
template <typename T>
struct Codec {
    template <typename Model, typename D>
    static T Read(const StorageDictionary& s, std::string_view key, const D& def, const Model& model) {
        // Each key is looked up once; the default is made only when it is absent.
        if constexpr (std::is_same_v<T, DateTime>) {
            if (auto value = s.GetDateTimeIfPresent(key)) return *value;
            return DefaultOf<T>(def, model);
        } else if constexpr (std::is_enum_v<T>) {
            if (auto value = s.GetEnumIfPresent<T>(key)) return *value;
            return DefaultOf<T>(def, model);
        } else if constexpr (StoredReadable<T>) {
            if (auto value = s.GetIfPresent<T>(key)) return std::move(*value);
            return DefaultOf<T>(def, model);
        } else if constexpr (IsOptional<T>::value) {
            using V = typename T::value_type;
            if (auto value = s.GetIfPresent<V>(key)) return value;
            return DefaultOf<T>(def, model);
        } else if constexpr (IsVector<T>::value) {
            if constexpr (StoredElement<typename T::value_type>) {
                return s.GetList<typename T::value_type>(key);
            } else {
                return s.GetModels<typename T::value_type>(key);
            }
        } else if constexpr (IsOrderedMap<T>::value) {
            if constexpr (StoredElement<typename T::mapped_type>) {
                return s.GetDictionary<typename T::mapped_type>(key);
            } else {
                return s.GetDictionaryModels<typename T::mapped_type>(key);
            }
        } else if constexpr (IsUniquePtr<T>::value) {
            return std::make_unique<typename T::element_type>(s.GetStorageDict(key));
        } else if constexpr (IsSharedPtr<T>::value) {
            return std::make_shared<typename T::element_type>(s.GetStorageDict(key));
        } else {
            static_assert(NestedModel<T>, "no stored form for this member type");
            return T(s.GetStorageDict(key));
        }
    }

    static void Write(const StorageDictionary& s, std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            // Most texts (identifiers, names) never change once written:
            // keeping the stored copy saves allocating a new one each save.
            // The key is looked up as the write would look it up: as the
            // entry after the one written last, before any hashing.
            StoredValue* stored = s.InternalDictionary()->FindForWrite(key);
            if (stored != nullptr && stored->AsText() != nullptr && *stored->AsText() == value) return;
            s.Set(key, value);
        } else if constexpr (IsOptional<T>::value) {
            s.SetOrRemove(key, value);
        } else if constexpr (IsUniquePtr<T>::value) {
            if (!value) StorageDictionary::ThrowNull(key);
            s.Set(key, value->Serialize());
        } else {
            s.Set(key, value);
        }
    }
};

}  // namespace StoredFieldDetail

// One row of a table: how to read the key into a model and write it back.
template <typename Model>
struct StoredField {
    std::string_view key;
    std::function<void(Model&, const StorageDictionary&)> read;
    std::function<void(const Model&, const StorageDictionary&)> write;
};

// A member stored under key; its default when the key is absent.
template <typename Model, typename T, typename D>
StoredField<Model> Stored(std::string_view key, T Model::*member, D defaultValue) {
    using C = StoredFieldDetail::Codec<T>;
    return {key,
            [key, member, defaultValue](Model& m, const StorageDictionary& s) {
                m.*member = C::Read(s, key, defaultValue, std::as_const(m));
            },
            [key, member](const Model& m, const StorageDictionary& s) { C::Write(s, key, m.*member); }};
}

// A container or nested model: absence reads as empty (the dictionary
// stores the new empty container or map), so there is no default to give.
template <typename Model, typename T>
StoredField<Model> Stored(std::string_view key, T Model::*member) {
    return Stored(key, member, 0);
}

// A member kept as T in memory and stored as the plain kind S.
template <typename S, typename Model, typename T, typename D>
StoredField<Model> StoredAs(std::string_view key, T Model::*member, D defaultValue) {
    static_assert(StoredPlain<S>, "StoredAs needs a plain stored kind");
    return {key,
            [key, member, defaultValue](Model& m, const StorageDictionary& s) {
                const std::optional<S> stored = s.GetIfPresent<S>(key);
                m.*member = stored ? static_cast<T>(*stored) : StoredFieldDetail::DefaultOf<T>(defaultValue, std::as_const(m));
            },
            [key, member](const Model& m, const StorageDictionary& s) { s.Set(key, static_cast<S>(m.*member)); }};
}

// The rows of one model, read and written in table order.
template <typename Model>
class StoredFields {
public:
    StoredFields(std::initializer_list<StoredField<Model>> rows) : _rows(rows) {}

    void Read(Model& model, const StorageDictionary& storage) const {
        for (const auto& row : _rows) row.read(model, storage);
    }
    void Write(const Model& model, const StorageDictionary& storage) const {
        for (const auto& row : _rows) row.write(model, storage);
    }
    // A new dictionary holding the model's keys (value models without a
    // dictionary of their own).
    StorageDictionary Write(const Model& model) const {
        StorageDictionary storage;
        Write(model, storage);
        return storage;
    }

    const std::vector<StoredField<Model>>& Rows() const { return _rows; }

private:
    std::vector<StoredField<Model>> _rows;
};

}  // namespace Korv
