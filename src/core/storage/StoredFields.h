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
// every key is looked up once. A value of the wrong kind at a row's key
// reads as that default, the value kept beside it (KeptAside.h). Whatever a
// row cannot say (validation,
// values computed from several keys) stays hand-written next to the table.
//
// A model saved again and again can keep a StoredFieldsMemo per table and
// pass it to Write: while its map keeps the order of keys the last write
// left (the map's layout stamp), each row is written at the position it had
// then, with no key looked up or compared. Any key added or removed since,
// by anyone, drops the stamp, and the write looks every key up again.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/storage/KeptAside.h"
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

// A list of plain values or texts.
template <typename T>
struct IsElementVector : std::false_type {};
template <typename T, typename A>
struct IsElementVector<std::vector<T, A>> : std::bool_constant<StoredElement<T>> {};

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

// The list of plain values or texts Set would store for values, held
// already: rewriting it would allocate a new list with the same contents.
// Texts compare as stored (an ill-formed one never matches, so it is
// written and repaired); floats are left out, as -0 equals 0 but is stored
// apart.
template <typename P, typename A>
bool HoldsList(const StoredValue& stored, const std::vector<P, A>& values) {
    if constexpr (std::is_same_v<P, std::string> || StoredInteger<P> || std::is_same_v<P, bool>) {
        const ListPtr* list = stored.AsList();
        if (list == nullptr || (*list)->size() != values.size()) return false;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if constexpr (std::is_same_v<P, std::string>) {
                const StoredText* element = (**list)[i].AsText();
                if (element == nullptr || !(*element == values[i])) return false;
            } else {
                using E = StorageDetail::PlainAlternative<P>;
                const E* element = (**list)[i].template As<E>();
                if (element == nullptr || !(*element == static_cast<E>(values[i]))) return false;
            }
        }
        return true;
    } else {
        return false;
    }
}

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
        if constexpr (std::is_same_v<T, std::string> || IsElementVector<T>::value) {
            // Most texts (identifiers, names) and lists of them never change
            // once written: keeping the stored copy saves allocating a new
            // one each save. The key is looked up as the write would look it
            // up: as the entry after the one written last, before any hashing.
            if (StoredValue* stored = s.InternalDictionary()->FindForWrite(key)) {
                if (WriteAt(*stored, key, value)) return;
            }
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

    // Write for a key the map holds, given its value: what Write would
    // leave there. False, with nothing written, where only the keyed write
    // can do it (an empty optional is removed; containers built anew).
    static bool WriteAt(StoredValue& stored, std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (const StoredText* text = stored.AsText(); text == nullptr || !(*text == value)) stored = StoredValue(value);
            return true;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            StorageDictionary::Overwrite(stored, value.ToPackedBinary());
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            StorageDictionary::Overwrite(stored, static_cast<std::int32_t>(value));
            return true;
        } else if constexpr (StoredPlain<T>) {
            StorageDictionary::Overwrite(stored, value);
            return true;
        } else if constexpr (IsOptional<T>::value) {
            using V = typename T::value_type;
            constexpr bool plain = std::is_same_v<V, std::string> || std::is_same_v<V, std::int32_t> ||
                                   std::is_same_v<V, float> || std::is_same_v<V, double> || std::is_same_v<V, DateTime>;
            if constexpr (plain) {
                if (!value) return false;
                return Codec<V>::WriteAt(stored, key, *value);
            } else {
                return false;
            }
        } else if constexpr (IsVector<T>::value) {
            return HoldsList(stored, value);
        } else if constexpr (IsUniquePtr<T>::value || IsSharedPtr<T>::value) {
            if constexpr (SerializableModel<typename T::element_type>) {
                if (!value) StorageDictionary::ThrowNull(key);
                StorageDictionary::Overwrite(stored, StorageDictionary(value->Serialize()).InternalDictionary());
                return true;
            } else {
                return false;
            }
        } else if constexpr (NestedModel<T>) {
            StorageDictionary::Overwrite(stored, StorageDictionary(value.Serialize()).InternalDictionary());
            return true;
        } else {
            return false;
        }
    }
};

}  // namespace StoredFieldDetail

// One row of a table: how to read the key into a model and write it back,
// and (optional) how to write it over the value its key holds, as write
// would; writeAt answers false where only write can do it.
template <typename Model>
struct StoredField {
    std::string_view key;
    std::function<void(Model&, const StorageDictionary&)> read;
    std::function<void(const Model&, const StorageDictionary&)> write;
    std::function<bool(const Model&, StoredValue&)> writeAt = nullptr;
    // write always stores the key (it never removes it), so the entry
    // written last is the row's own.
    bool storesItsKey = false;
};

// A member stored under key; its default when the key is absent.
template <typename Model, typename T, typename D>
StoredField<Model> Stored(std::string_view key, T Model::*member, D defaultValue) {
    using C = StoredFieldDetail::Codec<T>;
    return {key,
            [key, member, defaultValue](Model& m, const StorageDictionary& s) {
                m.*member = C::Read(s, key, defaultValue, std::as_const(m));
            },
            [key, member](const Model& m, const StorageDictionary& s) { C::Write(s, key, m.*member); },
            [key, member](const Model& m, StoredValue& v) { return C::WriteAt(v, key, m.*member); },
            !StoredFieldDetail::IsOptional<T>::value};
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
            [key, member](const Model& m, const StorageDictionary& s) { s.Set(key, static_cast<S>(m.*member)); },
            [member](const Model& m, StoredValue& v) {
                StorageDictionary::Overwrite(v, static_cast<S>(m.*member));
                return true;
            },
            true};
}

// The rows of one model, read and written in table order.
template <typename Model>
class StoredFields {
public:
    StoredFields(std::initializer_list<StoredField<Model>> rows) : _rows(rows) {}

    // A value of the wrong kind reads as its row's default and is kept
    // aside in the same map (KeptAside); the other rows read as usual.
    void Read(Model& model, const StorageDictionary& storage) const {
        for (const auto& row : _rows)
            KeptAside::ReadOrKeepAside(storage, row.key, [&] { row.read(model, storage); });
    }
    void Write(const Model& model, const StorageDictionary& storage) const {
        for (const auto& row : _rows) row.write(model, storage);
    }
    // The same, through the memo of the model's last write (see above).
    void Write(const Model& model, const StorageDictionary& storage, StoredFieldsMemo& memo) const {
        StoredMap& map = *storage.InternalDictionary();
        if (memo.table == this && map.HasLayout(memo.layout)) {
            for (std::size_t i = 0; i < _rows.size(); ++i) {
                const StoredField<Model>& row = _rows[i];
                if (row.writeAt && row.writeAt(model, map.WriteAt(memo.first + i))) continue;
                row.write(model, storage);
                if (map.HasLayout(memo.layout)) continue;
                // The row took its key out: the rest are looked up.
                memo = {};
                for (++i; i < _rows.size(); ++i) _rows[i].write(model, storage);
                return;
            }
            return;
        }
        // Each row's key must be where its write left it, right after the
        // one before, for the positions to be remembered.
        bool found = !_rows.empty();
        std::size_t first = 0;
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            _rows[i].write(model, storage);
            if (!found) continue;
            const std::size_t next = map.NextWritePosition();
            if (i == 0) first = next - 1;
            found = next != 0 && next - 1 == first + i &&
                    (_rows[i].storesItsKey || map.EntryAt(next - 1).first == _rows[i].key);
        }
        memo = found ? StoredFieldsMemo{this, map.LayoutStamp(), first} : StoredFieldsMemo{};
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
