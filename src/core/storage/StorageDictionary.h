#pragma once
// Typed facade over one map node of the stored value tree. Every persistent
// model takes one in its constructor, reads each key with a default there and
// writes its keys back in Serialize(). The facade never copies the node: it
// is a handle, like a pointer, so its operations are const and writes
// through any copy are seen by the tree at once.
//
// Readers never widen or convert between kinds: a stored int does not
// satisfy a request for a long. A wrong kind raises InvalidOperationError
// "Found {0} at _storage[{1}]. Expecting {2}" with the kind names of
// KindName(); a null where a value is required raises
// "'null' cannot be stored for key '{0}'.".
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageErrors.h"
#include "core/storage/StoredValue.h"

namespace Korv {

class StorageDictionary;
// A model's table of stored keys (core/storage/StoredFields.h).
template <typename Model>
class StoredFields;
// Where a table's keys were when it last wrote a map (StoredFields::Write):
// that map's layout stamp and the position of the table's first key, the
// others after it in table order. Empty until a write finds them so.
struct StoredFieldsMemo {
    const void* table = nullptr;
    std::uint64_t layout = 0;
    std::size_t first = 0;
};
struct Currency;
class Currencies;

// The model contract: write the model's keys into a dictionary and return it.
class IStorable {
public:
    virtual ~IStorable() = default;
    virtual StorageDictionary Serialize() const = 0;
};

// Anything with a Serialize() giving a StorageDictionary: IStorable models
// and value models such as Currency.
template <typename M>
concept SerializableModel = requires(const M& m) {
    { m.Serialize() } -> std::convertible_to<StorageDictionary>;
};

namespace StorageDetail {

// How a model is held: by value, or through a pointer that may be null.
template <typename X>
struct ModelRef {
    static constexpr bool Valid = SerializableModel<X>;
    static constexpr bool Nullable = false;
    static bool IsNull(const X&) { return false; }
    static const X& Get(const X& x) { return x; }
};
template <typename M>
struct ModelRef<std::shared_ptr<M>> {
    static constexpr bool Valid = SerializableModel<M>;
    static constexpr bool Nullable = true;
    static bool IsNull(const std::shared_ptr<M>& x) { return !x; }
    static const M& Get(const std::shared_ptr<M>& x) { return *x; }
};
template <typename M>
struct ModelRef<M*> {
    static constexpr bool Valid = SerializableModel<M>;
    static constexpr bool Nullable = true;
    static bool IsNull(M* x) { return x == nullptr; }
    static const M& Get(M* x) { return *x; }
};
template <typename M>
struct ModelRef<std::optional<M>> {
    static constexpr bool Valid = SerializableModel<M>;
    static constexpr bool Nullable = true;
    static bool IsNull(const std::optional<M>& x) { return !x.has_value(); }
    static const M& Get(const std::optional<M>& x) { return *x; }
};

// The value type a C++ plain type is stored as.
template <typename T>
using PlainAlternative =
    std::conditional_t<StoredInteger<T>, typename Detail::IntegerAlternative<std::conditional_t<StoredInteger<T>, T, int>>::type, T>;

}  // namespace StorageDetail

// A model held by value or by a (possibly null) pointer.
template <typename X>
concept ModelLike = StorageDetail::ModelRef<std::remove_cvref_t<X>>::Valid;

// Element types of the list, set and map writers and readers.
template <typename T>
concept StoredElement = StoredPlain<T> || std::is_same_v<T, std::string>;

// Types a reader can return: plain values, text, containers and facades.
template <typename T>
concept StoredReadable = StoredElement<T> || std::is_same_v<T, MapPtr> || std::is_same_v<T, ListPtr> ||
                         std::is_same_v<T, ArrayPtr> || std::is_same_v<T, StorageDictionary>;

class StorageDictionary {
public:
    // Wraps a new empty map.
    StorageDictionary();
    // Wraps the given map without copying it. A null map raises ArgumentError.
    explicit StorageDictionary(MapPtr storage);

    // The wrapped map itself (live).
    const MapPtr& InternalDictionary() const noexcept { return _storage; }

    bool Contains(std::string_view key) const { return _storage->Contains(key); }
    // No error when absent.
    void Remove(std::string_view key) const { _storage->Remove(key); }
    // The nested map under key, wrapped (live); an absent key first gets a
    // new empty map stored under it.
    StorageDictionary GetStorageDict(std::string_view key) const;

    // The raw value under key, or null when absent.
    const StoredValue* Find(std::string_view key) const { return _storage->Find(key); }
    // Stores any stored value as it is.
    void SetValue(std::string_view key, StoredValue value) const { _storage->Set(key, std::move(value)); }

    // ---- Writers: each replaces whatever the key held. ----

    template <StoredPlain T>
    void Set(std::string_view key, T value) const {
        if (StoredValue* stored = _storage->FindForWrite(key)) {
            Overwrite(*stored, value);
            return;
        }
        _storage->Set(key, StoredValue(value));
    }
    // What Set(key, value) leaves in the value a key holds. A save rewrites
    // mostly the same keys with values of the same kind: those are
    // overwritten in place, without a new value to move in.
    template <StoredPlain T>
    static void Overwrite(StoredValue& stored, T value) {
        using A = StorageDetail::PlainAlternative<T>;
        if (A* same = stored.As<A>()) {
            *same = static_cast<A>(value);
        } else {
            stored = StoredValue(value);
        }
    }
    // What Set(key, map) leaves there: the map itself, shared. Storing the
    // map the key already holds changes nothing, so it costs nothing.
    static void Overwrite(StoredValue& stored, const MapPtr& map) {
        if (const MapPtr* same = stored.AsMap(); same != nullptr && *same == map) return;
        stored = StoredValue(map);
    }
    void Set(std::string_view key, std::string_view value) const { _storage->Set(key, StoredValue(value)); }
    // A null pointer fails with the "'null' cannot be stored" error.
    void Set(std::string_view key, const char* value) const;
    // Stored as a long in the packed date form.
    void Set(std::string_view key, DateTime value) const;
    // Stored as an int.
    template <typename E>
        requires std::is_enum_v<E>
    void Set(std::string_view key, E value) const {
        Set(key, static_cast<std::int32_t>(value));
    }

    // Lists, sets and maps of plain values or text become new containers.
    template <StoredElement P>
    void Set(std::string_view key, const std::vector<P>& values) const {
        SetList(key, values);
    }
    template <StoredElement P, typename H, typename Eq, typename A>
    void Set(std::string_view key, const std::unordered_set<P, H, Eq, A>& values) const {
        SetList(key, values);
    }
    template <StoredElement P, typename C, typename A>
    void Set(std::string_view key, const std::set<P, C, A>& values) const {
        SetList(key, values);
    }
    // A list of longs in the packed date form.
    void Set(std::string_view key, const std::vector<DateTime>& values) const;
    template <StoredElement P, typename C, typename A>
    void Set(std::string_view key, const std::map<std::string, P, C, A>& values) const {
        SetDictionary(key, values);
    }
    template <StoredElement P, typename H, typename Eq, typename A>
    void Set(std::string_view key, const std::unordered_map<std::string, P, H, Eq, A>& values) const {
        SetDictionary(key, values);
    }
    template <StoredElement P>
    void Set(std::string_view key, const OrderedMap<std::string, P>& values) const {
        SetDictionary(key, values);
    }

    // The other facade's map itself, shared.
    void Set(std::string_view key, const StorageDictionary& value) const { SetMap(key, value._storage); }

    // The map of model.Serialize(); a null model fails.
    template <typename X>
        requires ModelLike<X>
    void Set(std::string_view key, const X& model) const {
        using R = StorageDetail::ModelRef<X>;
        if (R::IsNull(model)) ThrowNull(key);
        SetMap(key, R::Get(model).Serialize()._storage);
    }
    // The map of serialize(value).
    template <typename T, typename F>
        requires std::is_invocable_r_v<StorageDictionary, F&, const T&>
    void Set(std::string_view key, const T& value, F serialize) const {
        _storage->Set(key, StoredValue(StorageDictionary(serialize(value))._storage));
    }
    // A new list of the maps of each model; the models must not be null.
    template <typename X>
        requires ModelLike<X>
    void Set(std::string_view key, const std::vector<X>& models) const {
        SetModelList(key, models, false);
    }
    // A new list of the maps of serialize(element).
    template <typename T, typename F>
        requires std::is_invocable_r_v<StorageDictionary, F&, const T&>
    void Set(std::string_view key, const std::vector<T>& values, F serialize) const {
        auto list = MakeList();
        list->reserve(values.size());
        for (const auto& v : values) list->emplace_back(StorageDictionary(serialize(v))._storage);
        _storage->Set(key, StoredValue(std::move(list)));
    }
    // A new map from each key to the map of that model; no null models.
    template <typename X>
        requires ModelLike<X>
    void Set(std::string_view key, const OrderedMap<std::string, X>& models) const {
        SetModelMap(key, models, false);
    }
    template <typename X, typename C, typename A>
        requires ModelLike<X>
    void Set(std::string_view key, const std::map<std::string, X, C, A>& models) const {
        SetModelMap(key, models, false);
    }
    template <typename X, typename H, typename Eq, typename A>
        requires ModelLike<X>
    void Set(std::string_view key, const std::unordered_map<std::string, X, H, Eq, A>& models) const {
        SetModelMap(key, models, false);
    }
    // As the model list and map writers, a null model stored as null.
    template <typename X>
        requires ModelLike<X>
    void SetWithNulls(std::string_view key, const std::vector<X>& models) const {
        SetModelList(key, models, true);
    }
    template <typename X>
        requires ModelLike<X>
    void SetWithNulls(std::string_view key, const OrderedMap<std::string, X>& models) const {
        SetModelMap(key, models, true);
    }
    template <typename X, typename C, typename A>
        requires ModelLike<X>
    void SetWithNulls(std::string_view key, const std::map<std::string, X, C, A>& models) const {
        SetModelMap(key, models, true);
    }

    // The value, or the key removed when there is none.
    void SetOrRemove(std::string_view key, const std::optional<std::string>& value) const;
    void SetOrRemove(std::string_view key, const char* value) const;
    void SetOrRemove(std::string_view key, std::optional<std::int32_t> value) const;
    void SetOrRemove(std::string_view key, std::optional<float> value) const;
    void SetOrRemove(std::string_view key, std::optional<double> value) const;
    void SetOrRemove(std::string_view key, std::optional<DateTime> value) const;
    // The map of the model, or removal when it is null.
    template <typename X>
        requires(ModelLike<X> && StorageDetail::ModelRef<X>::Nullable)
    void SetOrRemove(std::string_view key, const X& model) const {
        if (StorageDetail::ModelRef<X>::IsNull(model)) {
            Remove(key);
        } else {
            Set(key, model);
        }
    }
    // remove true: the key removed; otherwise Set(key, value).
    template <typename X>
        requires ModelLike<X>
    void SetOrRemoveStorable(std::string_view key, const X& value, bool remove) const {
        if (remove) {
            Remove(key);
        } else {
            Set(key, value);
        }
    }

    // ---- Readers ----

    // The value when it is of kind T; defaultValue when the key is absent
    // (nothing is stored). A value of another kind, null included, fails.
    template <StoredReadable T>
    T Get(std::string_view key, T defaultValue) const {
        const StoredValue* v = _storage->Find(key);
        if (!v) return defaultValue;
        return Read<T>(*v, key);
    }
    // An optional T reads a value of the underlying kind.
    template <StoredReadable T>
    std::optional<T> Get(std::string_view key, std::optional<T> defaultValue) const {
        const StoredValue* v = _storage->Find(key);
        if (!v) return defaultValue;
        return Read<T>(*v, key);
    }
    // The value read as T, or none when the key is absent: one lookup
    // where Contains and then Get make two, and no default to build. A
    // value of another kind, null included, fails as Get does.
    template <StoredReadable T>
    std::optional<T> GetIfPresent(std::string_view key) const {
        const StoredValue* v = _storage->Find(key);
        if (!v) return std::nullopt;
        return Read<T>(*v, key);
    }
    // As GetIfPresent, for a long in the packed date form.
    std::optional<DateTime> GetDateTimeIfPresent(std::string_view key) const;
    // As GetIfPresent, for an int converted to the enumeration.
    template <typename E>
        requires std::is_enum_v<E>
    std::optional<E> GetEnumIfPresent(std::string_view key) const {
        if (auto value = GetIfPresent<std::int32_t>(key)) return static_cast<E>(*value);
        return std::nullopt;
    }
    std::string Get(std::string_view key, const char* defaultValue) const {
        return Get<std::string>(key, std::string(defaultValue ? defaultValue : ""));
    }
    // Absent: the factory applied to a new empty map stored under the key
    // (defaultValue is not used); present: the factory on the nested map.
    template <typename T, typename F>
        requires std::is_invocable_r_v<T, F&, StorageDictionary>
    T Get(std::string_view key, const T& /*defaultValue*/, F factoryMethod) const {
        return factoryMethod(GetStorageDict(key));
    }

    // Reads an int and converts it to the enumeration (any number is accepted).
    template <typename E>
        requires std::is_enum_v<E>
    E GetEnum(std::string_view key, E defaultValue) const {
        return static_cast<E>(Get<std::int32_t>(key, static_cast<std::int32_t>(defaultValue)));
    }

    // The value must be a long in the packed date form.
    DateTime GetDateTime(std::string_view key, DateTime defaultValue) const;
    // Absent: a new empty list, nothing stored. Present: a list of longs.
    std::vector<DateTime> GetDateTimeList(std::string_view key) const;

    // Absent: a new empty list is stored first. The value must be a list of
    // T (no nulls); the result is a new list.
    template <StoredReadable T>
    std::vector<T> GetList(std::string_view key) const {
        const StoredList& list = ListAt(key);
        std::vector<T> out;
        out.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) out.push_back(ReadElement<T>(list[i], key, i));
        return out;
    }
    // As GetList, into a set (repeated elements collapse).
    template <StoredReadable T>
    std::unordered_set<T> GetHashSet(std::string_view key) const {
        const StoredList& list = ListAt(key);
        std::unordered_set<T> out;
        out.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) out.insert(ReadElement<T>(list[i], key, i));
        return out;
    }
    // Absent: a new empty map is stored first. Every value must be of kind
    // T; a wrong one fails naming the map itself and the requested kind.
    template <StoredReadable T>
    OrderedMap<std::string, T> GetDictionary(std::string_view key) const {
        const StoredMap& map = MapAt(key);
        OrderedMap<std::string, T> out;
        out.reserve(map.size());
        for (const auto& [k, v] : map) {
            std::optional<T> value = TryRead<T>(v);
            if (!value) ThrowMismatch(KindName(StoredKind::Map), key, ExpectedName<T>());
            out.Set(k, std::move(*value));
        }
        return out;
    }

    // Absent: defaultFactory(), or the empty value of T without one.
    // Present: factoryMethod(GetStorageDict(key)).
    template <typename T, typename F>
        requires std::is_invocable_r_v<T, F&, StorageDictionary>
    T GetModel(std::string_view key, F factoryMethod) const {
        if (!Contains(key)) return T{};
        return factoryMethod(GetStorageDict(key));
    }
    template <typename T, typename F, typename D>
        requires(std::is_invocable_r_v<T, F&, StorageDictionary> && std::is_invocable_r_v<T, D&>)
    T GetModel(std::string_view key, F factoryMethod, D defaultFactory) const {
        if (!Contains(key)) return defaultFactory();
        return factoryMethod(GetStorageDict(key));
    }
    // With T's constructor from a StorageDictionary as the factory (for
    // shared_ptr<M>, make_shared<M>).
    template <typename T>
    T GetModel(std::string_view key) const {
        return GetModel<T>(key, DefaultFactory<T>);
    }

    // One model per map of the stored list, in order (absent: an empty list
    // is stored and the result is empty).
    template <typename T, typename F>
        requires std::is_invocable_r_v<T, F&, StorageDictionary>
    std::vector<T> GetModels(std::string_view key, F factoryMethod) const {
        std::vector<MapPtr> maps = GetList<MapPtr>(key);
        std::vector<T> out;
        out.reserve(maps.size());
        for (auto& m : maps) out.push_back(factoryMethod(StorageDictionary(std::move(m))));
        return out;
    }
    template <typename T>
    std::vector<T> GetModels(std::string_view key) const {
        return GetModels<T>(key, DefaultFactory<T>);
    }
    // As GetModels, leaving out null results.
    template <typename T, typename F>
        requires std::is_invocable_r_v<T, F&, StorageDictionary>
    std::vector<T> GetModelsWithoutNulls(std::string_view key, F factoryMethod) const {
        std::vector<MapPtr> maps = GetList<MapPtr>(key);
        std::vector<T> out;
        out.reserve(maps.size());
        for (auto& m : maps) {
            T model = factoryMethod(StorageDictionary(std::move(m)));
            if (!IsNullModel(model)) out.push_back(std::move(model));
        }
        return out;
    }
    // The key must be present and hold a list; a null element gives a null
    // result, a map the factory's model, anything else fails.
    template <typename T, typename F>
        requires std::is_invocable_r_v<T, F&, StorageDictionary>
    std::vector<T> GetModelsWithNulls(std::string_view key, F factoryMethod) const {
        const StoredValue* v = _storage->Find(key);
        if (!v) ThrowAbsent(key);
        const ListPtr* list = v->AsList();
        if (!list) ThrowMismatch(v->KindName(), key, KindName(StoredKind::List));
        std::vector<T> out;
        out.reserve((*list)->size());
        for (std::size_t i = 0; i < (*list)->size(); ++i) {
            const StoredValue& e = (**list)[i];
            if (e.IsNull()) {
                out.push_back(T{});
            } else if (const MapPtr* m = e.AsMap()) {
                out.push_back(factoryMethod(StorageDictionary(*m)));
            } else {
                ThrowElementMismatch(e.KindName(), key, i, KindName(StoredKind::Map));
            }
        }
        return out;
    }
    // A new map from each key to the factory's model of its map.
    template <typename T, typename F>
        requires std::is_invocable_r_v<T, F&, StorageDictionary>
    OrderedMap<std::string, T> GetDictionaryModels(std::string_view key, F factoryMethod) const {
        OrderedMap<std::string, MapPtr> maps = GetDictionary<MapPtr>(key);
        OrderedMap<std::string, T> out;
        out.reserve(maps.size());
        for (auto& [k, m] : maps) out.Set(k, factoryMethod(StorageDictionary(m)));
        return out;
    }
    template <typename T>
    OrderedMap<std::string, T> GetDictionaryModels(std::string_view key) const {
        return GetDictionaryModels<T>(key, DefaultFactory<T>);
    }
    // Absent: a new empty map is stored first. A null value gives a null
    // entry, a map the factory's model, anything else fails.
    template <typename T, typename F>
        requires std::is_invocable_r_v<T, F&, StorageDictionary>
    OrderedMap<std::string, T> GetDictionaryModelsWithNulls(std::string_view key, F factoryMethod) const {
        const StoredMap& map = MapAt(key);
        OrderedMap<std::string, T> out;
        out.reserve(map.size());
        for (const auto& [k, v] : map) {
            if (v.IsNull()) {
                out.Set(k, T{});
            } else if (const MapPtr* m = v.AsMap()) {
                out.Set(k, factoryMethod(StorageDictionary(*m)));
            } else {
                ThrowMismatch(KindName(StoredKind::Map), key, KindName(StoredKind::Map));
            }
        }
        return out;
    }

    // Absent: a new empty set; present: the set read from the nested map.
    std::shared_ptr<Currencies> GetCurrencies(std::string_view key) const;
    // Absent: Currency::Invalid; present: the currency of the nested map.
    Currency GetCurrency(std::string_view key) const;

    // Two facades are equal when they wrap the same map.
    friend bool operator==(const StorageDictionary& a, const StorageDictionary& b) noexcept {
        return a._storage == b._storage;
    }

    // The text of the messages, for callers that raise the same errors.
    [[noreturn]] static void ThrowNull(std::string_view key);
    // Raise StoredKindError naming this map.
    [[noreturn]] void ThrowMismatch(std::string_view found, std::string_view key, std::string_view expected) const;
    [[noreturn]] void ThrowElementMismatch(std::string_view found, std::string_view key, std::size_t index,
                                           std::string_view expected) const;

    // The kind name a reader of T expects.
    template <StoredReadable T>
    static const char* ExpectedName() noexcept {
        if constexpr (std::is_same_v<T, MapPtr> || std::is_same_v<T, StorageDictionary>) {
            return KindName(StoredKind::Map);
        } else if constexpr (std::is_same_v<T, ListPtr>) {
            return KindName(StoredKind::List);
        } else if constexpr (std::is_same_v<T, ArrayPtr>) {
            return KindName(StoredKind::Array);
        } else {
            using A = StorageDetail::PlainAlternative<T>;
            return StoredValue(A{}).KindName();
        }
    }

    // The value as a T when it is of that kind exactly.
    template <StoredReadable T>
    static std::optional<T> TryRead(const StoredValue& v) {
        if constexpr (std::is_same_v<T, StorageDictionary>) {
            if (const MapPtr* m = v.AsMap()) return StorageDictionary(*m);
            return std::nullopt;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (const StoredText* x = v.AsText()) return x->Str();
            return std::nullopt;
        } else if constexpr (std::is_same_v<T, MapPtr> || std::is_same_v<T, ListPtr> || std::is_same_v<T, ArrayPtr>) {
            if (const T* x = v.As<T>()) return *x;
            return std::nullopt;
        } else {
            using A = StorageDetail::PlainAlternative<T>;
            if (const A* x = v.As<A>()) return static_cast<T>(*x);
            return std::nullopt;
        }
    }

private:
    template <StoredReadable T>
    T Read(const StoredValue& v, std::string_view key) const {
        std::optional<T> value = TryRead<T>(v);
        if (!value) ThrowMismatch(v.KindName(), key, ExpectedName<T>());
        return std::move(*value);
    }
    template <StoredReadable T>
    T ReadElement(const StoredValue& v, std::string_view key, std::size_t index) const {
        std::optional<T> value = TryRead<T>(v);
        if (!value) ThrowElementMismatch(v.KindName(), key, index, ExpectedName<T>());
        return std::move(*value);
    }

    template <typename T>
    static T DefaultFactory(StorageDictionary storage) {
        if constexpr (requires { typename T::element_type; }) {
            return std::make_shared<typename T::element_type>(std::move(storage));
        } else {
            return T(std::move(storage));
        }
    }

    template <typename T>
    static bool IsNullModel(const T& model) {
        if constexpr (requires { model == nullptr; }) {
            return model == nullptr;
        } else if constexpr (requires { model.has_value(); }) {
            return !model.has_value();
        } else {
            return false;
        }
    }

    // The list under key, a new empty one stored when absent.
    const StoredList& ListAt(std::string_view key) const;
    // The map under key, a new empty one stored when absent.
    const StoredMap& MapAt(std::string_view key) const;
    [[noreturn]] static void ThrowAbsent(std::string_view key);

    template <typename P>
    static StoredValue ElementValue(const P& p) {
        if constexpr (std::is_same_v<P, std::string>) {
            return StoredValue(p);
        } else {
            return StoredValue(p);
        }
    }

    // Most models keep their own map and give it again each save.
    void SetMap(std::string_view key, const MapPtr& map) const {
        if (StoredValue* stored = _storage->FindForWrite(key)) {
            Overwrite(*stored, map);
            return;
        }
        _storage->Set(key, StoredValue(map));
    }

    template <typename Range>
    void SetList(std::string_view key, const Range& values) const {
        auto list = MakeList();
        list->reserve(values.size());
        for (const auto& v : values) list->push_back(ElementValue(v));
        _storage->Set(key, StoredValue(std::move(list)));
    }
    template <typename Range>
    void SetDictionary(std::string_view key, const Range& values) const {
        auto map = MakeMap();
        map->reserve(values.size());
        for (const auto& [k, v] : values) map->Set(k, ElementValue(v));
        _storage->Set(key, StoredValue(std::move(map)));
    }
    template <typename Range>
    void SetModelList(std::string_view key, const Range& models, bool allowNulls) const {
        using X = std::remove_cvref_t<decltype(*std::begin(models))>;
        using R = StorageDetail::ModelRef<X>;
        auto list = MakeList();
        list->reserve(models.size());
        for (const auto& m : models) {
            if (R::IsNull(m)) {
                if (!allowNulls) ThrowNull(key);
                list->emplace_back();
            } else {
                list->emplace_back(R::Get(m).Serialize()._storage);
            }
        }
        _storage->Set(key, StoredValue(std::move(list)));
    }
    template <typename Range>
    void SetModelMap(std::string_view key, const Range& models, bool allowNulls) const {
        auto map = MakeMap();
        map->reserve(models.size());
        for (const auto& [k, m] : models) {
            using X = std::remove_cvref_t<decltype(m)>;
            using R = StorageDetail::ModelRef<X>;
            if (R::IsNull(m)) {
                if (!allowNulls) ThrowNull(key);
                map->Set(k, StoredValue());
            } else {
                map->Set(k, StoredValue(R::Get(m).Serialize()._storage));
            }
        }
        _storage->Set(key, StoredValue(std::move(map)));
    }

    MapPtr _storage;
};

// Vectors of the scene are stored as three floats.
struct Vector3;
class StorageUtils {
public:
    static constexpr const char* Vector3XKey = "X";
    static constexpr const char* Vector3YKey = "Y";
    static constexpr const char* Vector3ZKey = "Z";

    static StorageDictionary SerializeVector3(const Vector3& vector);
    static Vector3 DeserializeVector3(const StorageDictionary& storage);
};

}  // namespace Korv
